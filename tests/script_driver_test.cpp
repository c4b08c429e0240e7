// The flow of prompts under a script: drawings saved and answered, typed report texts, and the
// end of the script.
#include <gtest/gtest.h>

#include <sstream>

#include "support/command.h"
#include "support/test_data.h"
#include "ui/script_driver.h"

namespace orvel {
namespace {

Script scriptOf(const std::string& text) {
    std::istringstream in(text);
    return Script(in);
}

Drawing smallDrawing() {
    Drawing d;
    d.width = 10;
    d.height = 10;
    d.dot({1, 1}, Rgb{1, 2, 3});
    return d;
}

TEST(ScriptDriver, DrawingTakesItsSavesThenAKey) {
    ScriptDriver driver(scriptOf("save a.png\nsave b.svg\nkey Esc\n"));
    std::vector<std::string> saved;
    driver.setRenderer([&saved](const Drawing& d, const std::string& file) -> std::optional<std::string> {
        saved.push_back(file + " " + std::to_string(d.shapes.size()));
        return std::nullopt;
    });
    DrawingInput input = driver.drawingInput(smallDrawing());
    EXPECT_EQ(input.kind, DrawingInput::Kind::Key);
    EXPECT_EQ(input.key, 27);
    EXPECT_EQ(saved, (std::vector<std::string>{"a.png 1", "b.svg 1"}));
    EXPECT_EQ(driver.trace().front(), "drawing 10x10 shapes 1");
    EXPECT_TRUE(driver.finished());
}

TEST(ScriptDriver, SavingWithoutARendererOrIntoABadFileIsAScriptError) {
    ScriptDriver plain(scriptOf("save a.png\n"));
    try {
        plain.drawingInput(smallDrawing());
        FAIL() << "no error";
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.line, 1);
        EXPECT_NE(e.what.find("without Qt"), std::string::npos);
    }
    ScriptDriver failing(scriptOf("\nsave /nonexistent/a.png\n"));
    failing.setRenderer([](const Drawing&, const std::string&) { return std::optional<std::string>("cannot write"); });
    try {
        failing.drawingInput(smallDrawing());
        FAIL() << "no error";
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.line, 2);
        EXPECT_EQ(e.what, "cannot write");
    }
}

TEST(ScriptDriver, SaveOutsideADrawingIsAScriptError) {
    ScriptDriver driver(scriptOf("save a.png\n"));
    EXPECT_THROW(driver.nextEvent({}, [](int) { return MenuItemState::Normal; }), ScriptError);
}

// "mouse X Y [left|right|move]" answers a drawing with a click of either button or a pointer move, after
// the drawing's saves; a mouse line elsewhere, or a malformed one, is a script error.
TEST(ScriptDriver, MouseLinesAnswerDrawings) {
    ScriptDriver driver(scriptOf("mouse 12.5 40\nmouse 3 4 right\nmouse 100 200 MOVE\nkey Space\n"));
    DrawingInput left = driver.drawingInput(smallDrawing());
    EXPECT_EQ(left.kind, DrawingInput::Kind::Click);
    EXPECT_EQ(left.button, 1);
    EXPECT_DOUBLE_EQ(left.x, 12.5);
    EXPECT_DOUBLE_EQ(left.y, 40);
    DrawingInput right = driver.drawingInput(smallDrawing());
    EXPECT_EQ(right.kind, DrawingInput::Kind::Click);
    EXPECT_EQ(right.button, 2);
    DrawingInput move = driver.drawingInput(smallDrawing());
    EXPECT_EQ(move.kind, DrawingInput::Kind::PointerMoved);
    EXPECT_DOUBLE_EQ(move.x, 100);
    EXPECT_DOUBLE_EQ(move.y, 200);
    EXPECT_EQ(driver.drawingInput(smallDrawing()).key, ' ');
    EXPECT_EQ(driver.trace()[1], "mouse 12.5 40");

    for (const char* bad : {"mouse\n", "mouse 1\n", "mouse 1 2 middle\n", "mouse x 2\n", "mouse 1 2 left 3\n"}) {
        try {
            scriptOf(bad);
            ADD_FAILURE() << bad << " was taken";
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.line, 1) << bad;
        }
    }
    ScriptDriver atMainWindow(scriptOf("mouse 1 2\n"));
    EXPECT_THROW(atMainWindow.nextEvent({}, [](int) { return MenuItemState::Normal; }), ScriptError);
}

TEST(ScriptDriver, ReportTextIsTheAnswerOrNothing) {
    ScriptDriver driver(scriptOf("answer 2.5\n"));
    EXPECT_EQ(driver.reportText("Harmonic 1-999 ==> ('0'=exit) "), "2.5");
    EXPECT_EQ(driver.reportText("Harmonic 1-999 ==> ('0'=exit) "), std::nullopt);
    EXPECT_EQ(driver.trace().front(), "text \"Harmonic 1-999 ==> ('0'=exit) \"");
}

TEST(ScriptDriver, PromptsWithoutAnswerTakeTheirCancelPath) {
    ScriptDriver driver(scriptOf(""));
    EXPECT_EQ(driver.messageBox("Sure?", "Yes|No!", 1, ""), 2);
    EXPECT_EQ(driver.drawingInput(smallDrawing()).key, 13);
    EXPECT_EQ(driver.saveFile("*.bmp", ""), std::nullopt);
}

// Unscripted prompts answered with their first or last choice, a bounded number of times; then, and
// in the cancel mode, they take their cancel path.
TEST(ScriptDriver, UnscriptedPromptsTakeTheirFirstOrLastChoice) {
    ListView view{"lv", {"name"}, {{"a"}, {"b"}, {"c"}}};
    struct Case {
        UnscriptedAnswer mode;
        int button;
        std::optional<int> row;
        std::optional<std::string> text;
        char key;
        std::string radio;
        std::string toggle;
    };
    const Case cases[] = {{UnscriptedAnswer::First, 1, 0, "1", 13, "r1", "sun"},
                          {UnscriptedAnswer::Last, 2, 2, "999", 27, "r3", "pluto"},
                          {UnscriptedAnswer::Cancel, 3, std::nullopt, std::nullopt, 13, "closed", ""}};
    for (const Case& c : cases) {
        ScriptDriver driver(scriptOf(""));
        driver.answerUnscripted(c.mode, 9);
        EXPECT_EQ(driver.messageBox("Sure?", "Yes|Maybe|Cancel", 1, ""), c.button);
        EXPECT_EQ(driver.pickFromList(view), c.row);
        EXPECT_EQ(driver.reportText("Harmonic 1-999 ==> "), c.text);
        EXPECT_EQ(driver.reportInput().key, c.key);
        EXPECT_EQ(driver.drawingInput(smallDrawing()).key, c.key);
        EXPECT_EQ(driver.saveFile("*.bmp", "a.bmp"), std::nullopt);

        Form form;
        form.name = "choice";
        form.okButton = "ok";
        form.controls = {radioButton("r1", "one", true, 0, 0, 1, 1), radioButton("r2", "two", false, 0, 0, 1, 1),
                         radioButton("r3", "three", false, 0, 0, 1, 1), button("ok", "OK", 0, 0, 1, 1)};
        std::string outcome;
        driver.runForm(form, [&](Form& f, const std::string& control, FormEvent event) {
            if (event == FormEvent::Close) outcome = "closed";
            if (control == "ok")
                for (const auto& radio : f.controls)
                    if (radio.checked) outcome = radio.name;
            return event == FormEvent::Close || control == "ok";
        });
        EXPECT_EQ(outcome, c.radio);

        Form planets;
        planets.name = "planets";
        planets.okButton = "ok";
        FormControl sun = checkBox("sun", "Sun", false, 0, 0, 1, 1), moon = sun, pluto = sun;
        sun.kind = moon.kind = pluto.kind = FormControl::Kind::ToggleButton;
        moon.name = "moon";
        pluto.name = "pluto";
        planets.controls = {sun, moon, pluto, button("ok", "OK", 0, 0, 1, 1)};
        std::string chosen;
        driver.runForm(planets, [&](Form& f, const std::string& control, FormEvent event) {
            if (control == "ok")
                for (const auto& toggle : f.controls)
                    if (toggle.checked) chosen += toggle.name;
            return event == FormEvent::Close || control == "ok";
        });
        EXPECT_EQ(chosen, c.toggle);
    }
    ScriptDriver spent(scriptOf(""));
    spent.answerUnscripted(UnscriptedAnswer::Last, 1);
    EXPECT_EQ(spent.pickFromList(view), 2);
    EXPECT_EQ(spent.pickFromList(view), std::nullopt);
    EXPECT_EQ(spent.messageBox("Sure?", "Yes|No|Maybe", 1, ""), 2);  // the cancel path
}

// Numbers too large for any menu, button or row are script errors that name their line (exit 2), in
// the batch front end as in the driver.
TEST(ScriptDriver, HugeNumbersAreScriptErrorsNamingTheLine) {
    const std::string huge = "99999999999999999999";
    for (const std::string& script : {"menu " + huge + "\n", "menu about... \nanswer " + huge + "\n",
                                      "menu sample database\nanswer " + huge + "\n", "\nkey F" + huge + "\n"}) {
        const test::CommandResult r = test::runCommand("printf '" + script + "' | " + std::string(ORVEL_BINARY) +
                                                           " batch --data-dir " + test::sourceDataDir() + " -",
                                                       true);
        EXPECT_EQ(r.status, 2) << script;
        EXPECT_NE(r.errors.find("orvel: script line "), std::string::npos) << script << r.errors;
    }
}

// A broken quotation in the list of toggle buttons to select is a script error naming its line, not
// an escaping reader error that ends the batch program without a message.
TEST(ScriptDriver, BrokenQuotationInAButtonListIsAScriptError) {
    ScriptDriver driver(scriptOf("\nanswer 1,\"2\n"));
    Form form;
    form.name = "selectionDialog";
    form.okButton = "cmdok";
    for (const char* name : {"1", "2"}) {
        FormControl b;
        b.name = name;
        b.kind = FormControl::Kind::ToggleButton;
        form.controls.push_back(b);
    }
    form.controls.push_back(button("cmdok", "OK", 0, 0, 90, 30));
    try {
        driver.runForm(form, [](Form&, const std::string&, FormEvent) { return true; });
        FAIL() << "no error";
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.line, 2);
        EXPECT_NE(e.what.find("unterminated quotation"), std::string::npos) << e.what;
    }
}

}  // namespace
}  // namespace orvel
