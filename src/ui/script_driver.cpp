#include "ui/script_driver.h"

#include <map>
#include <regex>
#include <utility>

#include "ui/menu_entries.h"

namespace orvel {

namespace {

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

std::string formLine(const Form& form) {
    std::string line = "form " + form.name;
    if (!form.caption.empty()) line += " caption " + quoted(form.caption);
    for (const auto& c : form.controls) {
        if (c.kind == FormControl::Kind::TextField) line += " " + c.name + "=" + quoted(c.text);
        if (c.kind == FormControl::Kind::Label && !c.caption.empty()) line += " " + c.name + ":" + quoted(c.caption);
    }
    return line;
}

// The last radio button of each group.
std::vector<std::string> lastRadios(const Form& form) {
    std::map<std::string, std::string> lastOfGroup;
    for (const auto& c : form.controls)
        if (c.kind == FormControl::Kind::RadioButton) lastOfGroup[c.group] = c.name;
    std::vector<std::string> names;
    for (const auto& entry : lastOfGroup) names.push_back(entry.second);
    return names;
}

bool okButtonEnabled(const Form& form) {
    const FormControl* ok = form.okButton.empty() ? nullptr : form.find(form.okButton);
    return ok && ok->enabled;
}

// The low and high ends of the first "N-M" range a text prompt names.
std::optional<std::pair<std::string, std::string>> promptRange(const std::string& prompt) {
    static const std::regex range(R"((\d+)\s*-\s*(\d+))");
    std::smatch m;
    if (!std::regex_search(prompt, m, range)) return std::nullopt;
    return std::pair{m[1].str(), m[2].str()};
}

ScriptAction answerAction(std::string text) {
    ScriptAction action;
    action.kind = ScriptAction::Kind::Answer;
    action.text = std::move(text);
    return action;
}

}  // namespace

void ScriptDriver::answerUnscripted(UnscriptedAnswer mode, int choices) {
    unscripted_ = mode;
    choicesLeft_ = choices;
}

bool ScriptDriver::unscriptedChoice() {
    if (unscripted_ == UnscriptedAnswer::Cancel || choicesLeft_ <= 0) return false;
    --choicesLeft_;
    return true;
}

char ScriptDriver::unscriptedKey() {
    constexpr char enter = 13, esc = 27;
    return unscripted_ == UnscriptedAnswer::Last && unscriptedChoice() ? esc : enter;
}

bool ScriptDriver::chooseInForm(Form& form, const FormHandler& handler) {
    // A form of toggle buttons (a choice of planets): the first or the last of them is chosen.
    std::vector<std::string> toggles;
    for (const auto& c : form.controls)
        if (c.kind == FormControl::Kind::ToggleButton && c.enabled && c.visible) toggles.push_back(c.name);
    if (!toggles.empty()) {
        const std::string& name = unscripted_ == UnscriptedAnswer::First ? toggles.front() : toggles.back();
        if (!form.control(name).checked && applyFormAnswer(form, handler, answerAction(";" + name + "=1;press=")))
            return true;
    }
    if (unscripted_ == UnscriptedAnswer::Last) {
        // A radio button may enable or disable others: each is selected only while it can be.
        for (const std::string& name : lastRadios(form)) {
            const FormControl* radio = form.find(name);
            if (!radio || !radio->enabled || !radio->visible || radio->checked) continue;
            if (applyFormAnswer(form, handler, answerAction(";" + name + "=1;press="))) return true;
        }
    }
    return okButtonEnabled(form) && handler(form, form.okButton, FormEvent::Click);
}

void ScriptDriver::record(const std::string& line) {
    trace_.push_back(line);
    if (traceSink_) traceSink_(line);
}

void ScriptDriver::prompt() {
    if (promptHook_) promptHook_(script_);
}

std::optional<ScriptAction> ScriptDriver::answer() {
    prompt();
    return script_.takeAnswer();
}

UiEvent ScriptDriver::nextEvent(const std::vector<std::string>& menuText,
                                const std::function<MenuItemState(int entry)>& stateOf) {
    for (;;) {
        prompt();
        if (script_.empty()) return {UiEvent::Kind::End, 0, 0};
        ScriptAction action = script_.take();
        switch (action.kind) {
            case ScriptAction::Kind::Answer:
                throw ScriptError{action.line, "an answer where no prompt is waiting"};
            case ScriptAction::Kind::Click:
                throw ScriptError{action.line, "a click where no list is shown"};
            case ScriptAction::Kind::Save:
                throw ScriptError{action.line, "a save where no drawing is shown"};
            case ScriptAction::Kind::Mouse:
                throw ScriptError{action.line, "a mouse line where no drawing is shown"};
            case ScriptAction::Kind::Key:
                return {UiEvent::Kind::Key, 0, scanCodeOfKey(action.text)};
            case ScriptAction::Kind::Menu:
                break;
        }
        int entry = menuEntryOfName(menuText, action.text);
        if (entry == 0) throw ScriptError{action.line, "no menu entry \"" + action.text + "\""};
        MenuItemState state = stateOf(entry);
        if (state == MenuItemState::Greyed || state == MenuItemState::Disabled) {
            record("greyed " + quoted(menuText[static_cast<std::size_t>(entry - 1)]));
            continue;
        }
        return {UiEvent::Kind::Menu, entry - 1, 0};
    }
}

int ScriptDriver::messageBox(const std::string& text, const std::string& captions, int defaultButton,
                             const std::string& title) {
    std::string line = "message " + quoted(text) + " buttons " + quoted(captions) + " default " +
                       std::to_string(defaultButton);
    if (!title.empty()) line += " title " + quoted(title);
    record(line);
    auto reply = answer();
    if (!reply && unscriptedChoice()) return unscripted_ == UnscriptedAnswer::First ? 1 : lastChoiceButton(captions);
    if (!reply) return cancelLikeButton(captions, defaultButton);
    return messageBoxAnswer(*reply, static_cast<int>(splitBar(captions).size()), defaultButton);
}

void ScriptDriver::runForm(Form& form, const FormHandler& handler, const std::function<void()>& shown) {
    for (;;) {
        record(formLine(form));
        auto reply = answer();
        if (!reply && okButtonEnabled(form) && unscriptedChoice()) {
            if (chooseInForm(form, handler)) return;
            if (shown) shown();
            continue;
        }
        if (!reply) {
            if (handler(form, {}, FormEvent::Close)) return;
            if (!form.cancelButton.empty() && handler(form, form.cancelButton, FormEvent::Click)) return;
            throw ScriptError{0, "the script ended in form " + form.name};
        }
        if (applyFormAnswer(form, handler, *reply)) return;
        if (shown) shown();
    }
}

std::optional<int> ScriptDriver::pickFromList(const ListView& view) {
    record("list " + view.name + " rows " + std::to_string(view.rows.size()));
    auto reply = answer();
    if (!reply && !view.rows.empty() && unscriptedChoice())
        return unscripted_ == UnscriptedAnswer::First ? 0 : static_cast<int>(view.rows.size()) - 1;
    if (!reply) return std::nullopt;
    return listAnswer(*reply, view);
}

void ScriptDriver::clickList(const ListView& view, const std::function<void(int row)>& activate) {
    while (script_.peek() && script_.peek()->kind == ScriptAction::Kind::Click) {
        prompt();
        ScriptAction click = script_.take();
        if (!activate) throw ScriptError{click.line, "the list " + view.name + " takes no double click"};
        record("click " + quoted(click.text));
        if (std::optional<int> row = listAnswer(click, view)) activate(*row);
    }
}

ReportInput ScriptDriver::reportInput() {
    record("screen");
    prompt();
    const ScriptAction* next = script_.peek();
    if (next && next->kind == ScriptAction::Kind::Key) {
        if (char c = reportCharOfKey(next->text); c != 0) {
            script_.take();
            return {ReportInput::Kind::Key, c, 0};
        }
    }
    return {ReportInput::Kind::Key, unscriptedKey(), 0};
}

bool ScriptDriver::stopRequested() {
    const ScriptAction* next = script_.peek();
    if (!next || next->kind != ScriptAction::Kind::Key) return false;
    char c = reportCharOfKey(next->text);
    if (c != 27 && c != ' ') return false;
    script_.take();
    record("stop");
    return true;
}

std::optional<std::string> ScriptDriver::reportText(const std::string& promptText) {
    record("text " + quoted(promptText));
    auto reply = answer();
    if (!reply && unscriptedChoice()) {
        auto range = promptRange(promptText);
        if (!range) return std::string();
        return unscripted_ == UnscriptedAnswer::First ? range->first : range->second;
    }
    if (!reply) return std::nullopt;
    return reply->text;
}

DrawingInput ScriptDriver::drawingInput(const Drawing& drawing) {
    record("drawing " + std::to_string(drawing.width) + "x" + std::to_string(drawing.height) + " shapes " +
           std::to_string(drawing.shapes.size()));
    while (script_.peek() && script_.peek()->kind == ScriptAction::Kind::Save) {
        ScriptAction save = script_.take();
        if (!renderer_) throw ScriptError{save.line, "this build cannot save drawings (it was built without Qt)"};
        if (auto error = renderer_(drawing, save.text)) throw ScriptError{save.line, *error};
        record("saved " + quoted(save.text));
    }
    prompt();
    const ScriptAction* next = script_.peek();
    if (next && next->kind == ScriptAction::Kind::Mouse) {
        ScriptAction mouse = script_.take();
        record("mouse " + mouse.text);
        return mouse.pointer;
    }
    if (next && next->kind == ScriptAction::Kind::Key) {
        if (char c = reportCharOfKey(next->text); c != 0) {
            script_.take();
            return {DrawingInput::Kind::Key, c};
        }
    }
    return {DrawingInput::Kind::Key, unscriptedKey()};
}

std::optional<std::string> ScriptDriver::saveFile(const std::string& pattern, const std::string& proposed) {
    record("savefile " + quoted(pattern) + " " + quoted(proposed));
    auto reply = answer();
    if (!reply || reply->text.empty()) return std::nullopt;
    return reply->text;
}

std::optional<std::string> ScriptDriver::printerFile() {
    record("printer");
    auto reply = answer();
    if (!reply || reply->text.empty()) return std::nullopt;
    return reply->text;
}

}  // namespace orvel
