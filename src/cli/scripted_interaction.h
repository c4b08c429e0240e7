#pragma once
// The scripted implementation of the interaction: answers come from a script, every prompt is recorded
// in a trace, and the report screen is printed as text. The batch front end and the tests use it.
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "ui/interaction.h"
#include "ui/script_driver.h"

namespace orvel {

class ScriptedInteraction : public Interaction {
public:
    // Report lines go to `out`; with `traceToOut`, every prompt is written there too, on a line of its
    // own starting with "? ". Drawings are written to picture files by `renderer` (none: a `save` line
    // is a script error, and a drawing saved or printed by a command is only recorded). Drawings are
    // made for an area of 800 × 600 pixels.
    ScriptedInteraction(Script script, std::ostream& out, bool traceToOut,
                        ScriptDriver::DrawingRenderer renderer = {});

    // How prompts without a scripted answer are answered (see ScriptDriver::answerUnscripted).
    void answerUnscripted(UnscriptedAnswer mode, int choices) { driver_.answerUnscripted(mode, choices); }
    void extendScript(Script more) { driver_.extendScript(std::move(more)); }

    // What the session recorded.
    const std::vector<std::string>& trace() const { return driver_.trace(); }
    MenuItemState itemState(int entry) const;
    const std::string& windowTitle() const { return windowTitle_; }
    const std::string& clipboard() const { return clipboard_; }
    bool scriptFinished() const { return driver_.finished(); }
    // The drawings shown, in order.
    const std::vector<Drawing>& drawings() const { return drawings_; }
    // Writes the screen rows not printed yet.
    void flushScreen();

    void setWindowTitle(const std::string& title) override;
    void installMenu(const std::vector<std::string>& menuText) override;
    void setMenuItemState(int entry, MenuItemState state) override;
    UiEvent waitEvent() override;
    int messageBox(const std::string& text, const std::string& captions, int defaultButton,
                   const std::string& title) override;
    void runForm(Form& form, const FormHandler& handler) override;
    std::optional<int> pickFromList(const ListView& view) override;
    void showList(const ListView& view, const std::function<void(int row)>& activate) override;
    void hideList() override {}
    void setScreenMetrics(int lineHeight, int charWidth) override;
    void clearScreen() override;
    void drawText(int x, int y, const std::string& text, Rgb colour, std::optional<Rgb> background) override;
    void showTextBox(const std::string& text) override;
    void hideTextBox() override {}
    void showReportButton(ReportButton button, bool shown) override;
    void setProgress(int, int, int) override {}
    void hideProgress() override {}
    bool stopRequested() override;
    ReportInput waitReportInput(const std::string& popupEntries) override;
    std::optional<std::string> askReportText(const std::string& prompt) override;
    DrawingInput showDrawing(const Drawing& drawing) override;
    DrawingSize drawingSize() const override { return {}; }
    int popupMenu(const std::string& entries) override;
    bool saveDrawing(const Drawing& drawing, const std::string& fileName) override;
    bool printDrawing(const Drawing& drawing) override;
    int screenHeight() const override { return 768; }
    void setWindowHeight(int) override {}
    bool setClipboardText(const std::string& text) override;
    void copyWindowPicture() override;
    bool saveWindowPicture(const std::string& fileName) override;
    std::optional<std::string> chooseSaveFile(const std::string& pattern, const std::string& proposed) override;
    bool choosePrinter() override;
    void printText(int column, const std::string& text, const std::string& font, int pointSize, bool bold) override;
    void printNewLine() override;
    void endPrintJob() override;
    bool openDocument(const std::string& pathOrUrl, bool textFile) override;

private:
    ScriptDriver driver_;
    ScriptDriver::DrawingRenderer renderer_;
    std::ostream& out_;
    std::vector<std::string> menuText_;
    std::map<int, MenuItemState> itemStates_;
    std::string windowTitle_;
    std::string clipboard_;
    int lineHeight_ = 18, charWidth_ = 10;
    std::map<int, std::u32string> rows_;  // the screen's text rows
    int printedRows_ = 0;                 // rows below this one have been written
    std::string printFile_;
    std::u32string printLine_;
    std::vector<Drawing> drawings_;
};

}  // namespace orvel
