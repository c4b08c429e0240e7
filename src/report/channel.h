#pragma once
// The report output channel: reports are composed line by line in an 80-column line buffer; each
// finished line is drawn on the screen, kept in the report text (for the clipboard) and, when output
// is redirected, written to the report file or the printer.
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ui/interaction.h"

namespace orvel {

inline const Rgb screenBackground{0, 20, 20};
inline const Rgb screenText{220, 220, 220};
inline const Rgb headingBackground{255, 255, 192};
inline const Rgb headingText{0, 0, 0};

// The working chart's texts that every report heading shows.
struct ChartHeader {
    std::string weekday;      // "Saturday"
    std::string monthName;    // "January"
    std::string day;          // "1"
    std::string year;         // "2000"
    std::string timeText;     // " 12h00m00s"
    std::string latitudeText;
    std::string longitudeText;
};

struct ReportChannel {
    explicit ReportChannel(Interaction& interaction) : ui(interaction) {}
    ReportChannel(const ReportChannel&) = delete;
    ReportChannel& operator=(const ReportChannel&) = delete;

    Interaction& ui;
    int lineWidth = 80;
    std::u32string lineBuffer = std::u32string(80, U' ');
    std::string reportText;  // finished lines of the current screen, each ended by CR LF
    int screenY = 0;
    int lineHeight = 18, charWidth = 10;
    int centreColumn = 400;  // the window's horizontal centre in pixels: asks for a centred fragment
    bool outputRedirected = false;
    bool outputToPrinter = false;
    std::string outputFileName;
    std::ofstream reportFile;
    bool screenSuppressed = false;
    std::string reportTitle;
    char keyPressed = 0;
    std::string degreeSign = "\u00B0";
    Rgb textColour = screenText;
    std::optional<Rgb> textBackground;  // none: the screen's own
    bool cancelled = false;   // the user cancelled the running report
    bool finished = true;
    bool stopRequested = false;  // the stop button of a running listing was pressed
    bool graphicCommand = false; // the running command draws instead of printing text
    bool alternateWheel = false; // the chart wheel's second style
    bool scrolling = false;      // the report goes to the text box `tb`
    std::string textBoxText;
    ChartHeader header;
};

// Writes a fragment of the current line: column -1 writes a whole line at once, `centreColumn`
// centres the fragment, any other column c places it at character c + 1.
void printAt(ReportChannel& r, int column, const std::string& text);
// Ends the current line n times.
void newLines(ReportChannel& r, int n);
void setTextColour(ReportChannel& r, Rgb colour);
// The background of the fragments printed next; none: the screen's.
void setTextBackground(ReportChannel& r, std::optional<Rgb> colour);
// The width of the line buffer in characters: 80, or 96 for the wide tables.
void setLineWidth(ReportChannel& r, int width);
// The report screen's font: size 14 gives text lines of 18 pixels and cells 10 pixels wide, size 9
// lines of 12 and cells of 8.
void setScreenFont(ReportChannel& r, int size);
// The heading line of a report: the working chart's date, time and place, and the title; the file
// copy starts with the chart's name.
void reportHeading(ReportChannel& r, const std::string& title, const std::string& chartName, bool universalTime);
// The heading line itself, centred in the line width.
std::string reportHeadingLine(const ReportChannel& r, const std::string& title, bool universalTime);
void redirectionBanner(ReportChannel& r);
void endOfScreen(ReportChannel& r);
// The entries of the end-of-screen popup ("|"-separated) and the key each one stands for: copy, the
// bitmap of a graphic command, the white wheel's printing, cancel (Esc) and continue (Enter).
std::string endOfScreenEntries(bool graphic, bool whiteWheel, std::vector<char>& actions);
void finishReport(ReportChannel& r);
// Scrolling reports: the report is composed into the text box instead of the screen.
void beginScrollingReport(ReportChannel& r);
void scrollLine(ReportChannel& r);
// Polls the stop button of a running listing; true once it was pressed.
bool stopPressed(ReportChannel& r);

void copyTextToClipboard(ReportChannel& r, const std::string& text, std::size_t length);
void clearClipboard(ReportChannel& r);

// The printed page's heading (the chart's name) and its foot, which ends the print job.
void startPrintedPage(ReportChannel& r, const std::string& chartName);
void finishPrintedPage(ReportChannel& r);

// Opens and closes the report file around a command while output goes to a file.
void openReportFile(ReportChannel& r);
void closeReportFile(ReportChannel& r);

// The text as written to the file or the printer: the box line becomes "|".
std::string fileCopy(const std::string& text);

}  // namespace orvel
