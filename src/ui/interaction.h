#pragma once
// The one interface through which commands talk to the user. Commands never call a toolkit:
// the desktop front end implements this with Qt, the batch front end and the tests with a
// scripted implementation that takes its answers from a script and records every prompt.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/colour.h"

namespace orvel {

struct Drawing;

enum class MenuItemState { Normal, Greyed, Checked, Disabled };

// Scan codes of the keyboard commands of the main window.
namespace scan {
inline constexpr int esc = 0x01;
inline constexpr int f1 = 0x3B, f2 = 0x3C, f3 = 0x3D, f4 = 0x3E, f5 = 0x3F, f6 = 0x40, f7 = 0x41, f8 = 0x42,
                     f9 = 0x43;
}  // namespace scan

// What the main loop waits for: a menu selection, a key, or the end of the session.
struct UiEvent {
    enum class Kind { Menu, Key, End };
    Kind kind = Kind::End;
    int entry = 0;     // Menu: 0-based entry number in menuText
    int scanCode = 0;  // Key
};

// A modal dialog described by its controls. Geometry is in pixels of the dialog's client area.
struct FormControl {
    enum class Kind { Label, TextField, CheckBox, RadioButton, Button, ToggleButton, Calendar };
    std::string name;
    Kind kind = Kind::Label;
    std::string caption;  // labels, buttons, check boxes and radio buttons
    std::string text;     // text fields
    bool checked = false; // check boxes, radio buttons, toggle buttons
    bool enabled = true;
    bool visible = true;
    int x = 0, y = 0, width = 0, height = 0;
    std::optional<Rgb> colour;  // text colour, where a control has its own
    bool multiLine = false;     // text fields
    std::string group;          // radio buttons: only those of the same group exclude each other
    std::string toolTip;
};

// Controls as the forms build them.
FormControl label(const std::string& name, const std::string& caption, int x, int y, int width, int height);
FormControl textField(const std::string& name, const std::string& text, int x, int y, int width, int height);
FormControl checkBox(const std::string& name, const std::string& caption, bool checked, int x, int y, int width,
                     int height);
FormControl radioButton(const std::string& name, const std::string& caption, bool checked, int x, int y, int width,
                        int height);
FormControl button(const std::string& name, const std::string& caption, int x, int y, int width, int height);

struct Form {
    std::string name;     // the form's name, as the trace shows it ("askDate", "selectionDialog")
    std::string caption;  // window caption; empty for a dialog without caption
    int width = 0, height = 0;
    std::string font;     // font family of the controls; empty for the toolkit's default
    int fontSize = 0;
    bool overtype = false;   // text fields start in overtype mode, caret on the first character
    std::string focus;       // control that has the focus when the dialog opens
    std::string okButton;    // the button an answer presses unless it names another
    std::string cancelButton;  // the button that cancels; empty when closing the window is the only way
    std::vector<FormControl> controls;

    FormControl* find(const std::string& controlName);
    const FormControl* find(const std::string& controlName) const;
    FormControl& control(const std::string& controlName);  // throws std::out_of_range
    // The first text field, which a plain answer types into.
    FormControl* mainField();
};

// A dialog answered by its "cmdOK" button and cancelled by its "cmdQuit" button; controls follow.
Form okCancelForm(const std::string& name, const std::string& caption, const std::string& focus, int width,
                  int height);

// Why the form's handler is called.
enum class FormEvent { Click, Toggle, Close };
// Called for a button click, a toggled check box, radio or toggle button, and the window's close
// box; returns true when the form is finished. It may change the form's controls, which the
// implementation shows again, and may put further prompts (message boxes) on the screen.
using FormHandler = std::function<bool(Form&, const std::string& control, FormEvent)>;

// A row of a list view: its cells, column by column.
using ListRow = std::vector<std::string>;

// A list view (the chart database list, the tabular reports).
struct ListView {
    std::string name;  // "lv", "elements", "SV1".."SV8"
    std::vector<std::string> columns;
    std::vector<ListRow> rows;
};

// What the user did in the report window while a screen waits.
struct ReportInput {
    enum class Kind { Key, Popup, Closed };
    Kind kind = Kind::Closed;
    char key = 0;   // Key: the character, upper-cased; 27 for Esc, 13 for Enter, ' ' for the space bar
    int entry = 0;  // Popup: 1-based entry number
};

// What the user did while a drawing is shown: a key, a mouse button at a point of the drawing, a move
// of the pointer over the drawing (a drawing may then be shown again with what it shows of that
// point), the "legend" button, or a change of the drawing area's size (the drawing is then made again
// at the new size).
struct DrawingInput {
    enum class Kind { Key, Click, PointerMoved, Legend, Resized, Closed };
    Kind kind = Kind::Closed;
    char key = 0;            // Key: as in ReportInput
    double x = 0, y = 0;     // Click, PointerMoved: the pointer in the drawing's coordinates
    int button = 1;          // Click: 1 the left button, 2 the right one
};

// The size of the area drawings are shown in.
struct DrawingSize {
    int width = 800, height = 600;  // pixels
};

// The report window's buttons.
enum class ReportButton { ToFile, Cancel, Continue, Options, Stop, Legend };

class Interaction {
public:
    virtual ~Interaction() = default;

    // Main window.
    virtual void setWindowTitle(const std::string& title) = 0;
    virtual void installMenu(const std::vector<std::string>& menuText) = 0;
    virtual void setMenuItemState(int entry, MenuItemState state) = 0;  // entry: 1-based menuText number
    virtual UiEvent waitEvent() = 0;

    // A message box: lines separated by "|", captions separated by "|"; returns the 1-based button.
    virtual int messageBox(const std::string& text, const std::string& captions, int defaultButton,
                           const std::string& title = {}) = 0;

    // Runs a modal form until its handler reports it finished.
    virtual void runForm(Form& form, const FormHandler& handler) = 0;

    // The list view lets the user pick a row (Enter or double click): its 0-based number, or nothing
    // when cancelled (Esc, space, right click).
    virtual std::optional<int> pickFromList(const ListView& view) = 0;
    // A tabular report in a sortable list view, shown until hideList; a double click on a row calls
    // `activate` with its 0-based number.
    virtual void showList(const ListView& view, const std::function<void(int row)>& activate = {}) = 0;
    virtual void hideList() = 0;

    // The report screen: character cells drawn at pixel positions.
    virtual void setScreenMetrics(int lineHeight, int charWidth) = 0;
    virtual void clearScreen() = 0;
    virtual void drawText(int x, int y, const std::string& oemText, Rgb colour, std::optional<Rgb> background) = 0;
    virtual void showTextBox(const std::string& text) = 0;  // `tb`, scrollable copy of a report
    virtual void hideTextBox() = 0;
    virtual void showReportButton(ReportButton button, bool shown) = 0;
    virtual void setProgress(int minimum, int maximum, int value) = 0;
    virtual void hideProgress() = 0;
    // Processes pending input; true once the user has asked a running listing to stop.
    virtual bool stopRequested() = 0;
    // Waits at the end of a screen for a key or a popup entry (popup entries separated by "|").
    virtual ReportInput waitReportInput(const std::string& popupEntries) = 0;
    // A line typed on the report screen after a prompt printed there; nothing when the user cancels.
    virtual std::optional<std::string> askReportText(const std::string& prompt) = 0;

    // Shows a drawing on the main window and waits for the user's key, mouse button or pointer move.
    virtual DrawingInput showDrawing(const Drawing& drawing) = 0;
    // The size of the drawing area now: a drawing made for it fills it.
    virtual DrawingSize drawingSize() const = 0;
    // The popup of a right click on a drawing (entries separated by "|"): the 1-based entry chosen, or
    // 0 when the popup was dismissed.
    virtual int popupMenu(const std::string& entries) = 0;
    // Writes a drawing to a picture file, BMP, SVG or PNG by the name's ending (PDF for ".pdf"); false
    // when it could not be written.
    virtual bool saveDrawing(const Drawing& drawing, const std::string& fileName) = 0;
    // Prints a drawing at the top left corner of a page of the printer choosePrinter chose, and ends
    // the print job; false when nothing could be printed.
    virtual bool printDrawing(const Drawing& drawing) = 0;

    // Window size.
    virtual int screenHeight() const = 0;  // height of the desktop in pixels
    virtual void setWindowHeight(int pixels) = 0;

    // Clipboard and pictures.
    virtual bool setClipboardText(const std::string& text) = 0;
    virtual void copyWindowPicture() = 0;
    virtual bool saveWindowPicture(const std::string& fileName) = 0;

    // File choice: a save dialog with a pattern such as "*.txt" and a proposed name.
    virtual std::optional<std::string> chooseSaveFile(const std::string& pattern, const std::string& proposed) = 0;

    // Printing. choosePrinter shows the printer selection dialog; the report lines are then sent
    // with printText and printNewLine until endPrintJob prints the document.
    virtual bool choosePrinter() = 0;
    virtual void printText(int column, const std::string& text, const std::string& font, int pointSize, bool bold) = 0;
    virtual void printNewLine() = 0;
    virtual void endPrintJob() = 0;

    // The desktop's opener: a text file in the user's editor, or any document or address.
    virtual bool openDocument(const std::string& pathOrUrl, bool textFile) = 0;
};

// The button that closing a message box stands for: a "no" or "cancel" button when there is one,
// else the default.
int cancelLikeButton(const std::string& captions, int defaultButton);
// The last button that is not a "no" or "cancel" button (the last one when all are).
int lastChoiceButton(const std::string& captions);

// Splits "a|b|c" into its parts.
std::vector<std::string> splitBar(const std::string& text);

}  // namespace orvel
