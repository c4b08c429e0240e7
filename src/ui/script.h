#pragma once
// Scripts of the batch front end and of the screenshot mode: one action per line.
//   menu N | menu TEXT     choose a menu item by menu index or by entry text (trimmed)
//   key NAME               F1..F9, Esc, Enter, Space, or a letter
//   answer TEXT            the answer to the next prompt
//   click ROW              double-click a row of the list on show (row number from 1, or the text
//                          of its first column); the list takes the clicks that follow its showing
//   save FILE              write the drawing on show to a picture file (.png or .svg)
//   mouse X Y [left|right|move]
//                          a click of the left (the default) or right button, or a move of the
//                          pointer, at pixel X, Y of the drawing on show
// Blank lines and lines starting with "#" are ignored.
#include <deque>
#include <istream>
#include <optional>
#include <string>

#include "ui/interaction.h"

namespace orvel {

struct ScriptAction {
    enum class Kind { Menu, Key, Answer, Click, Save, Mouse };
    Kind kind = Kind::Answer;
    std::string text;
    int line = 0;
    DrawingInput pointer;  // Mouse: the click or the pointer's move
};

// A malformed script, or an answer that does not fit its prompt.
struct ScriptError {
    int line = 0;
    std::string what;
};

class Script {
public:
    Script() = default;
    explicit Script(std::istream& in);  // throws ScriptError

    bool empty() const { return actions_.empty(); }
    const ScriptAction* peek() const { return actions_.empty() ? nullptr : &actions_.front(); }
    ScriptAction take();
    // Puts the actions of `more` after those still waiting.
    void append(Script more);
    // Takes the next action when it is an answer.
    std::optional<ScriptAction> takeAnswer();

private:
    std::deque<ScriptAction> actions_;
};

// The scan code of a key name ("F1", "Esc", "Enter", "Space", a letter); 0 for an unknown name.
int scanCodeOfKey(const std::string& name);
// The character a key name types in the report window (Esc 27, Enter 13, Space ' ', letters upper-cased);
// 0 for keys that type nothing there (F1..F9).
char reportCharOfKey(const std::string& name);

// Applies an answer to a form: "TEXT;CONTROL=VALUE;...". TEXT (when not empty) is typed into the
// form's first text field; in a form of toggle buttons without a text field, TEXT lists the names of
// the buttons to leave selected, comma-separated. CONTROL=VALUE sets a text field's text, a check box
// or toggle button (1 or 0), or selects a radio button (1); "press=BUTTON" names the button to click
// (the form's OK button otherwise; "press=" clicks none and leaves the form waiting). "\;" stands for a semicolon inside a value. Toggles and the click
// go through the handler; returns whether the handler finished the form. Throws ScriptError.
bool applyFormAnswer(Form& form, const FormHandler& handler, const ScriptAction& answer);

// The 1-based button a message-box answer names; an empty answer takes the default. Throws ScriptError.
int messageBoxAnswer(const ScriptAction& answer, int buttonCount, int defaultButton);

// The 0-based row a list answer names (a row number from 1, or the text of the row's first column),
// or nothing for "0" or "Esc". Throws ScriptError.
std::optional<int> listAnswer(const ScriptAction& answer, const ListView& view);

}  // namespace orvel
