#include "ui/script.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <utility>
#include <vector>

#include "io/csv.h"
#include "io/text.h"

namespace orvel {

namespace {

constexpr std::string_view scriptBlanks = " \t\r";

// Splits at ";" not preceded by a backslash; "\;" becomes ";".
std::vector<std::string> splitAnswer(const std::string& text) {
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == ';') {
            parts.back() += ';';
            ++i;
        } else if (text[i] == ';') {
            parts.emplace_back();
        } else {
            parts.back() += text[i];
        }
    }
    return parts;
}

void setToggle(Form& form, const FormHandler& handler, FormControl& control, bool checked, bool& finished) {
    if (control.checked == checked) return;
    control.checked = checked;
    finished = handler(form, control.name, FormEvent::Toggle) || finished;
}

void selectRadio(Form& form, const FormHandler& handler, FormControl& chosen, bool& finished) {
    for (auto& c : form.controls)
        if (c.kind == FormControl::Kind::RadioButton && c.group == chosen.group) c.checked = false;
    chosen.checked = true;
    finished = handler(form, chosen.name, FormEvent::Toggle) || finished;
}

void applyToggleList(Form& form, const FormHandler& handler, const ScriptAction& answer, bool& finished) {
    std::vector<std::string> names;
    try {
        names = splitCsvLine(answer.text);
    } catch (const CsvError& e) {
        throw ScriptError{answer.line, e.what + " in the button list \"" + answer.text + "\""};
    }
    for (auto& c : form.controls)
        if (c.kind == FormControl::Kind::ToggleButton && c.checked) setToggle(form, handler, c, false, finished);
    for (const auto& name : names) {
        FormControl* c = form.find(trimmed(name, scriptBlanks));
        if (!c || c->kind != FormControl::Kind::ToggleButton)
            throw ScriptError{answer.line, "no button \"" + name + "\" in " + form.name};
        if (!c->enabled) throw ScriptError{answer.line, "button \"" + name + "\" is disabled"};
        setToggle(form, handler, *c, true, finished);
    }
}

// "X Y [left|right|move]": a click of a button, or a move of the pointer, at pixel (X, Y).
DrawingInput pointerOfMouseLine(const std::string& text, int line) {
    std::istringstream words(text);
    std::string xText, yText, what, extra;
    words >> xText >> yText >> what >> extra;
    std::optional<double> x = parseNumber(xText), y = parseNumber(yText);
    if (!x || !y || !extra.empty())
        throw ScriptError{line, "mouse takes the pixel X Y and then left, right or move"};
    what = lowerCased(what);
    DrawingInput input;
    input.x = *x;
    input.y = *y;
    if (what.empty() || what == "left") {
        input.kind = DrawingInput::Kind::Click;
        input.button = 1;
    } else if (what == "right") {
        input.kind = DrawingInput::Kind::Click;
        input.button = 2;
    } else if (what == "move") {
        input.kind = DrawingInput::Kind::PointerMoved;
    } else {
        throw ScriptError{line, "mouse takes left, right or move, not \"" + what + "\""};
    }
    return input;
}

}  // namespace

Script::Script(std::istream& in) {
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string t = trimmed(line, scriptBlanks);
        if (t.empty() || t[0] == '#') continue;
        auto first = line.find_first_not_of(" \t");
        auto space = line.find(' ', first);
        std::string verb = line.substr(first, space == std::string::npos ? std::string::npos : space - first);
        std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
        ScriptAction action;
        action.line = number;
        if (verb == "menu") {
            action.kind = ScriptAction::Kind::Menu;
            action.text = trimmed(rest, scriptBlanks);
        } else if (verb == "key") {
            action.kind = ScriptAction::Kind::Key;
            action.text = trimmed(rest, scriptBlanks);
            if (scanCodeOfKey(action.text) == 0) throw ScriptError{number, "unknown key \"" + action.text + "\""};
        } else if (verb == "answer") {
            action.kind = ScriptAction::Kind::Answer;
            action.text = rest;
        } else if (verb == "click") {
            action.kind = ScriptAction::Kind::Click;
            action.text = trimmed(rest, scriptBlanks);
        } else if (verb == "save") {
            action.kind = ScriptAction::Kind::Save;
            action.text = trimmed(rest, scriptBlanks);
            if (action.text.empty()) throw ScriptError{number, "save needs a file name"};
        } else if (verb == "mouse") {
            action.kind = ScriptAction::Kind::Mouse;
            action.text = trimmed(rest, scriptBlanks);
            action.pointer = pointerOfMouseLine(action.text, number);
        } else {
            throw ScriptError{number, "unknown action \"" + verb + "\""};
        }
        actions_.push_back(std::move(action));
    }
}

ScriptAction Script::take() {
    ScriptAction a = std::move(actions_.front());
    actions_.pop_front();
    return a;
}

void Script::append(Script more) {
    for (ScriptAction& action : more.actions_) actions_.push_back(std::move(action));
}

std::optional<ScriptAction> Script::takeAnswer() {
    if (actions_.empty() || actions_.front().kind != ScriptAction::Kind::Answer) return std::nullopt;
    return take();
}

int scanCodeOfKey(const std::string& name) {
    std::string k = lowerCased(name);
    if (k == "esc" || k == "escape") return 0x01;
    if (k == "enter" || k == "return") return 0x1C;
    if (k == "space") return 0x39;
    if (k.size() >= 2 && k[0] == 'f' && std::all_of(k.begin() + 1, k.end(), ::isdigit)) {
        std::optional<int> n = parseWholeNumber(k.substr(1), 1, 9);
        return n ? 0x3A + *n : 0;
    }
    if (k.size() == 1 && std::isalpha(static_cast<unsigned char>(k[0]))) return 0x100 + std::toupper(k[0]);
    return 0;
}

char reportCharOfKey(const std::string& name) {
    std::string k = lowerCased(name);
    if (k == "esc" || k == "escape") return 27;
    if (k == "enter" || k == "return") return 13;
    if (k == "space") return ' ';
    if (k.size() == 1) return static_cast<char>(std::toupper(static_cast<unsigned char>(k[0])));
    return 0;
}

bool applyFormAnswer(Form& form, const FormHandler& handler, const ScriptAction& answer) {
    auto parts = splitAnswer(answer.text);
    bool finished = false;
    std::string press = form.okButton;
    if (!parts[0].empty()) {
        if (FormControl* field = form.mainField()) {
            field->text = parts[0];
        } else {
            ScriptAction list = answer;
            list.text = parts[0];
            applyToggleList(form, handler, list, finished);
        }
    }
    for (std::size_t i = 1; i < parts.size(); ++i) {
        auto eq = parts[i].find('=');
        if (eq == std::string::npos) throw ScriptError{answer.line, "expected CONTROL=VALUE in \"" + parts[i] + "\""};
        std::string name = trimmed(parts[i].substr(0, eq), scriptBlanks);
        std::string value = parts[i].substr(eq + 1);
        if (name == "press") {
            press = trimmed(value, scriptBlanks);
            continue;
        }
        FormControl* c = form.find(name);
        if (!c) throw ScriptError{answer.line, "no control \"" + name + "\" in " + form.name};
        if (!c->enabled) throw ScriptError{answer.line, "control \"" + name + "\" is disabled"};
        switch (c->kind) {
            case FormControl::Kind::TextField:
                c->text = value;
                break;
            case FormControl::Kind::CheckBox:
            case FormControl::Kind::ToggleButton:
                setToggle(form, handler, *c, trimmed(value, scriptBlanks) != "0", finished);
                break;
            case FormControl::Kind::RadioButton:
                if (trimmed(value, scriptBlanks) != "0") selectRadio(form, handler, *c, finished);
                break;
            default:
                throw ScriptError{answer.line, "control \"" + name + "\" takes no value"};
        }
    }
    if (finished) return true;
    if (press.empty()) return false;  // "press=" sets the controls and leaves the form open
    FormControl* button = form.find(press);
    if (!button || button->kind != FormControl::Kind::Button)
        throw ScriptError{answer.line, "no button \"" + press + "\" in " + form.name};
    if (!button->enabled) throw ScriptError{answer.line, "button \"" + press + "\" is disabled"};
    return handler(form, press, FormEvent::Click);
}

int messageBoxAnswer(const ScriptAction& answer, int buttonCount, int defaultButton) {
    if (trimmed(answer.text, scriptBlanks).empty()) return defaultButton;
    std::optional<int> n = parseWholeNumber(answer.text, 1, buttonCount);
    if (!n)
        throw ScriptError{answer.line, "a message box answer is a button number from 1 to " + std::to_string(buttonCount)};
    return *n;
}

std::optional<int> listAnswer(const ScriptAction& answer, const ListView& view) {
    std::string t = trimmed(answer.text, scriptBlanks);
    if (t == "0" || lowerCased(t) == "esc") return std::nullopt;
    if (parseNumber(t)) {
        std::optional<int> row = parseWholeNumber(t, 1, static_cast<int>(view.rows.size()));
        if (!row) throw ScriptError{answer.line, "no row " + t + " in " + view.name};
        return *row - 1;
    }
    for (std::size_t i = 0; i < view.rows.size(); ++i)
        if (!view.rows[i].empty() && trimmed(view.rows[i][0], scriptBlanks) == t) return static_cast<int>(i);
    throw ScriptError{answer.line, "no row \"" + t + "\" in " + view.name};
}

}  // namespace orvel
