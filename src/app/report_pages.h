#pragma once
// Reports longer than one screen, shown screen by screen: how many text rows a screen holds below the
// heading, the pause at a full screen, and a helper that runs the paging: when a screen is full the
// end-of-screen wait runs, then the next screen starts with the heading and the column lines again.
// Sent to a file or to the printer, the report runs on without waits.
#include <functional>
#include <string>

namespace orvel {

struct Program;

// The text rows below a report's heading that the report window shows at its present height (27 in
// the normal 600-pixel window with the 14-point font).
int pageLength(const Program& p);

// The pause at a full page: the end-of-screen wait. False when the user cancelled (Escape), which
// ends the report.
bool pageBreak(Program& p);

class ReportPages {
public:
    // `title` is the heading's title; `columnLines` prints the lines that head every screen.
    ReportPages(Program& p, std::string title, std::function<void()> columnLines = {});

    // The heading and the column lines of the first screen.
    void start();
    // Ends the current line n times, waiting at the end of a full screen. False once the user has
    // cancelled at a wait: the report goes no further.
    bool endLine(int n = 1);
    // The wait at the end of the report. False when the user cancelled there.
    bool finish();

private:
    void startScreen();

    Program& p_;
    std::string title_;
    std::function<void()> columnLines_;
};

}  // namespace orvel
