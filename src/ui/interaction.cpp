#include "ui/interaction.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace orvel {

FormControl* Form::find(const std::string& controlName) {
    for (auto& c : controls)
        if (c.name == controlName) return &c;
    return nullptr;
}

const FormControl* Form::find(const std::string& controlName) const {
    for (const auto& c : controls)
        if (c.name == controlName) return &c;
    return nullptr;
}

FormControl& Form::control(const std::string& controlName) {
    if (FormControl* c = find(controlName)) return *c;
    throw std::out_of_range("no control " + controlName + " in form " + name);
}

FormControl* Form::mainField() {
    for (auto& c : controls)
        if (c.kind == FormControl::Kind::TextField) return &c;
    return nullptr;
}

namespace {
FormControl makeControl(FormControl::Kind kind, const std::string& name, int x, int y, int width, int height) {
    FormControl c;
    c.kind = kind;
    c.name = name;
    c.x = x;
    c.y = y;
    c.width = width;
    c.height = height;
    return c;
}
}  // namespace

FormControl label(const std::string& name, const std::string& caption, int x, int y, int width, int height) {
    FormControl c = makeControl(FormControl::Kind::Label, name, x, y, width, height);
    c.caption = caption;
    return c;
}

FormControl textField(const std::string& name, const std::string& text, int x, int y, int width, int height) {
    FormControl c = makeControl(FormControl::Kind::TextField, name, x, y, width, height);
    c.text = text;
    return c;
}

FormControl checkBox(const std::string& name, const std::string& caption, bool checked, int x, int y, int width,
                     int height) {
    FormControl c = makeControl(FormControl::Kind::CheckBox, name, x, y, width, height);
    c.caption = caption;
    c.checked = checked;
    return c;
}

FormControl radioButton(const std::string& name, const std::string& caption, bool checked, int x, int y, int width,
                        int height) {
    FormControl c = makeControl(FormControl::Kind::RadioButton, name, x, y, width, height);
    c.caption = caption;
    c.checked = checked;
    return c;
}

FormControl button(const std::string& name, const std::string& caption, int x, int y, int width, int height) {
    FormControl c = makeControl(FormControl::Kind::Button, name, x, y, width, height);
    c.caption = caption;
    return c;
}

Form okCancelForm(const std::string& name, const std::string& caption, const std::string& focus, int width,
                  int height) {
    Form form;
    form.name = name;
    form.caption = caption;
    form.okButton = "cmdOK";
    form.cancelButton = "cmdQuit";
    form.focus = focus;
    form.width = width;
    form.height = height;
    return form;
}

std::vector<std::string> splitBar(const std::string& text) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == '|')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

namespace {

bool isCancelCaption(const std::string& caption) {
    std::string c;
    for (char ch : caption)
        if (std::isalpha(static_cast<unsigned char>(ch))) c += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return c == "no" || c == "cancel";
}

}  // namespace

int cancelLikeButton(const std::string& captions, int defaultButton) {
    auto buttons = splitBar(captions);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (isCancelCaption(buttons[i])) return static_cast<int>(i) + 1;
    return defaultButton;
}

int lastChoiceButton(const std::string& captions) {
    auto buttons = splitBar(captions);
    for (auto i = buttons.size(); i > 0; --i)
        if (!isCancelCaption(buttons[i - 1])) return static_cast<int>(i);
    return static_cast<int>(buttons.size());
}

}  // namespace orvel
