// The batch script on any text: parsed into actions or refused with a script error, and then played
// against every kind of prompt (menu and keys, message boxes, dialogs of text fields, check boxes,
// radio buttons and toggle buttons, lists and their double clicks, report screens and texts, drawings,
// file choices) until it runs out or stops with a script error.
#include <sstream>

#include "app/menu.h"
#include "app/program_state.h"
#include "support/fuzz_support.h"
#include "ui/script_driver.h"

using namespace orvel;
using orvel::fuzz::require;

namespace {

const std::vector<std::string>& menuText() {
    static const std::vector<std::string> text = [] {
        ProgramState state;
        loadMenu(fuzz::installDir() + "menu.txt", state);
        return state.menuText;
    }();
    return text;
}

// The date dialog's controls, one of them disabled.
Form entryForm() {
    Form form;
    form.name = "askDate";
    form.okButton = "cmdOK";
    form.cancelButton = "cmdQuit";
    form.controls = {textField("textf", "01 01 2000", 16, 36, 150, 26),
                     button("cmdOK", "OK", 200, 20, 100, 28),
                     button("cmdQuit", "Cancel", 200, 54, 100, 28),
                     button("database", "DATABASE", 16, 72, 140, 28),
                     radioButton("oldstyle", "old style (Julian)", false, 170, 92, 160, 22),
                     radioButton("newstyle", "new style (Gregorian)", true, 170, 116, 160, 22),
                     checkBox("BCE", "BCE - Before Christ (BC)", false, 16, 148, 300, 22),
                     label("guia1", "dd mm yyyy", 16, 14, 150, 20)};
    FormControl locked = textField("locked", "", 16, 180, 150, 26);
    locked.enabled = false;
    form.controls.push_back(locked);
    return form;
}

// A selection dialog: toggle buttons "1".."6" and no text field; "6" is disabled.
Form toggleForm() {
    Form form;
    form.name = "selectionDialog";
    form.okButton = "cmdok";
    form.cancelButton = "cmdQuit";
    for (int n = 1; n <= 6; ++n) {
        FormControl b;
        b.name = std::to_string(n);
        b.kind = FormControl::Kind::ToggleButton;
        b.enabled = n != 6;
        form.controls.push_back(b);
    }
    form.controls.push_back(button("cmdok", "OK", 8, 200, 90, 30));
    form.controls.push_back(button("cmdQuit", "Cancel", 108, 200, 90, 30));
    return form;
}

ListView chartList() {
    ListView view;
    view.name = "lv";
    view.columns = {"name", "day", "latitude", "longitude"};
    view.rows = {{"Greenwich", "730456", "51n29", "0w00"}, {" Paris ", "730457", "48n51", "2e21"}, {}};
    return view;
}

// Stops the form on OK, Cancel and the close box; other buttons leave it open.
bool formHandler(Form&, const std::string& control, FormEvent event) {
    return event == FormEvent::Close || control == "cmdOK" || control == "cmdok" || control == "cmdQuit";
}

void playPrompts(ScriptDriver& driver) {
    const ListView list = chartList();
    Drawing drawing;
    drawing.width = 800;
    drawing.height = 600;
    for (;;) {
        const UiEvent event = driver.nextEvent(menuText(), [](int) { return MenuItemState::Normal; });
        if (event.kind == UiEvent::Kind::End) return;
        if (event.kind == UiEvent::Kind::Menu)
            require(event.entry >= 0 && event.entry < static_cast<int>(menuText().size()), "a menu entry outside the menu");
        const int button = driver.messageBox("|Which of the 2 radicals?", "   radix   |   same   |  other  ", 2, {});
        require(button >= 1 && button <= 3, "a message box answer outside its buttons");
        Form entry = entryForm();
        driver.runForm(entry, formHandler);
        Form toggles = toggleForm();
        driver.runForm(toggles, formHandler);
        require(!toggles.control("6").checked, "a disabled toggle button was pressed");
        if (std::optional<int> row = driver.pickFromList(list))
            require(*row >= 0 && *row < static_cast<int>(list.rows.size()), "a list answer outside the list");
        driver.clickList(list, [&](int row) {
            require(row >= 0 && row < static_cast<int>(list.rows.size()), "a click outside the list");
        });
        driver.reportInput();
        driver.stopRequested();
        driver.reportText("number of years:");
        driver.drawingInput(drawing);
        driver.saveFile("text files|*.txt", "orveldat.txt");
        driver.printerFile();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(fuzz::textOf(data, size));
    try {
        ScriptDriver driver{Script(in)};
        playPrompts(driver);
    } catch (const ScriptError& e) {
        require(e.line >= 0, "a script error with a negative line");
    }
    return 0;
}
