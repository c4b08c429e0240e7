#pragma once
// The desktop implementation of the interaction, with Qt Widgets. With a script (the screenshot
// mode) it shows every prompt, answers it from the script, and when the script runs out saves a
// picture of the main window and of the open dialog.
#include <QPointer>
#include <memory>
#include <optional>
#include <string>

#include "ui/interaction.h"
#include "ui/script_driver.h"

class QDialog;
class QPainter;
class QPrinter;

namespace orvel {

class ListKeyFilter;
class MainWindow;

// Thrown when the screenshot has been saved: the program ends.
struct ScreenshotTaken {
    bool saved = false;
};

class QtInteraction : public Interaction {
public:
    QtInteraction();
    ~QtInteraction() override;

    // Screenshot mode: answers come from `script`; the picture is saved to `pictureFile`.
    void playScript(Script script, const std::string& pictureFile);
    // Saves the picture of the main window and the open dialog; true when written.
    bool saveScreenshot();

    MainWindow& window() { return *window_; }

    void setWindowTitle(const std::string& title) override;
    void installMenu(const std::vector<std::string>& menuText) override;
    void setMenuItemState(int entry, MenuItemState state) override;
    UiEvent waitEvent() override;
    int messageBox(const std::string& text, const std::string& captions, int defaultButton,
                   const std::string& title) override;
    void runForm(Form& form, const FormHandler& handler) override;
    std::optional<int> pickFromList(const ListView& view) override;
    void showList(const ListView& view, const std::function<void(int row)>& activate) override;
    void hideList() override;
    void setScreenMetrics(int lineHeight, int charWidth) override;
    void clearScreen() override;
    void drawText(int x, int y, const std::string& text, Rgb colour, std::optional<Rgb> background) override;
    void showTextBox(const std::string& text) override;
    void hideTextBox() override;
    void showReportButton(ReportButton button, bool shown) override;
    void setProgress(int minimum, int maximum, int value) override;
    void hideProgress() override;
    bool stopRequested() override;
    ReportInput waitReportInput(const std::string& popupEntries) override;
    std::optional<std::string> askReportText(const std::string& prompt) override;
    DrawingInput showDrawing(const Drawing& drawing) override;
    DrawingSize drawingSize() const override;
    int popupMenu(const std::string& entries) override;
    bool saveDrawing(const Drawing& drawing, const std::string& fileName) override;
    bool printDrawing(const Drawing& drawing) override;
    int screenHeight() const override;
    void setWindowHeight(int pixels) override;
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
    enum class Waiting { Nothing, Event, Report, List, Drawing };
    bool scripted() const { return driver_.has_value(); }
    [[noreturn]] void endWithScreenshot();
    void settle();
    QPixmap windowPicture();

    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<ListKeyFilter> listKeys_;
    std::optional<ScriptDriver> driver_;
    std::string pictureFile_;
    std::vector<std::string> menuText_;
    std::vector<MenuItemState> entryStates_;
    QPointer<QDialog> openDialog_;

    Waiting waiting_ = Waiting::Nothing;
    std::optional<UiEvent> pendingEvent_;
    std::optional<ReportInput> pendingReport_;
    std::optional<DrawingInput> pendingDrawing_;
    std::optional<int> pendingRow_;
    std::function<void(int row)> activateRow_;
    bool listCancelled_ = false;
    bool closeRequested_ = false;
    bool stopFlag_ = false;
    std::string popupEntries_;

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> printPainter_;
    int printY_ = 0;
    int printLineHeight_ = 0;
};

}  // namespace orvel
