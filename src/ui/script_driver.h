#pragma once
// The flow of every prompt under a script, in one place for the batch front end and the desktop
// program's screenshot mode: which script line answers a prompt, the cancel path when none does, and
// the trace line that records it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/drawing.h"
#include "ui/interaction.h"
#include "ui/script.h"

namespace orvel {

// What a prompt gets when the script holds no answer for it: the cancel path (a message box's "No" or
// "Cancel", a form closed, a list or text prompt cancelled, Enter at a screen or drawing), or the
// prompt's first or last choice: the first button, or the last that is not "No" or "Cancel"; the first
// or last list row; the form's OK, after turning on its first or last toggle button and, for the last
// choice, selecting the last radio button of each group; the low or high end of a text prompt's "N-M" range, else an empty text; Enter or Esc at a
// screen or drawing. File choosers are always cancelled.
enum class UnscriptedAnswer { Cancel, First, Last };

class ScriptDriver {
public:
    // Called before each prompt takes its answer (the desktop program settles its window there and,
    // when the script has run out, ends the session with its screenshot).
    using PromptHook = std::function<void(const Script& remaining)>;
    // Writes a drawing to a picture file (PNG or SVG by the name's ending); an error text when it could not.
    using DrawingRenderer = std::function<std::optional<std::string>(const Drawing&, const std::string& file)>;

    explicit ScriptDriver(Script script) : script_(std::move(script)) {}

    void setPromptHook(PromptHook hook) { promptHook_ = std::move(hook); }
    void setRenderer(DrawingRenderer renderer) { renderer_ = std::move(renderer); }
    // Every recorded prompt is passed on as well (the batch front end's --trace).
    void setTraceSink(std::function<void(const std::string&)> sink) { traceSink_ = std::move(sink); }

    // Answers unscripted prompts by `mode`, for at most `choices` of them; the prompts after those take
    // the cancel path, so that a prompt that keeps coming back ends.
    void answerUnscripted(UnscriptedAnswer mode, int choices);
    // Lines given to a running session after those it holds (a test feeding a program step by step).
    void extendScript(Script more) { script_.append(std::move(more)); }

    const std::vector<std::string>& trace() const { return trace_; }
    bool finished() const { return script_.empty(); }
    void record(const std::string& line);

    // The next menu choice or key of the script (greyed items are recorded and skipped); End when the
    // script has run out. `stateOf` gives the state of a menu entry (1-based).
    UiEvent nextEvent(const std::vector<std::string>& menuText, const std::function<MenuItemState(int entry)>& stateOf);

    int messageBox(const std::string& text, const std::string& captions, int defaultButton, const std::string& title);

    // Answers the form until its handler finishes it; `shown` is called after each answer that leaves
    // the form open.
    void runForm(Form& form, const FormHandler& handler, const std::function<void()>& shown = {});

    std::optional<int> pickFromList(const ListView& view);
    // The double clicks the script holds next go to the list on show.
    void clickList(const ListView& view, const std::function<void(int row)>& activate);

    // The key of the script for a screen's end (Enter when the next line is not a key).
    ReportInput reportInput();
    // A running listing stops at an Escape or a space that the script holds next.
    bool stopRequested();
    std::optional<std::string> reportText(const std::string& prompt);

    // Renders the drawing for each `save` line that follows, then takes the next mouse line or key
    // (Enter when none).
    DrawingInput drawingInput(const Drawing& drawing);

    std::optional<std::string> saveFile(const std::string& pattern, const std::string& proposed);
    std::optional<std::string> printerFile();

private:
    std::optional<ScriptAction> answer();
    void prompt();
    // Spends one of the unscripted choices; false in the cancel mode or when none is left.
    bool unscriptedChoice();
    // Answers a form with its first or last choice; true when that finished it.
    bool chooseInForm(Form& form, const FormHandler& handler);
    // Esc in the last-choice mode, else Enter: a screen's or drawing's key when the script holds none.
    char unscriptedKey();

    Script script_;
    PromptHook promptHook_;
    DrawingRenderer renderer_;
    std::function<void(const std::string&)> traceSink_;
    std::vector<std::string> trace_;
    UnscriptedAnswer unscripted_ = UnscriptedAnswer::Cancel;
    int choicesLeft_ = 0;
};

}  // namespace orvel
