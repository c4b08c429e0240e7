#include "report/channel.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "io/text.h"

namespace orvel {

namespace {

std::u32string blankLine(const ReportChannel& r) { return std::u32string(static_cast<std::size_t>(r.lineWidth), U' '); }

void writeFileLine(ReportChannel& r, const std::string& text) {
    if (r.reportFile.is_open()) r.reportFile << toLatin1(decodeUtf8(text)) << '\n';
}

bool printing(const ReportChannel& r) { return r.outputRedirected && r.outputToPrinter; }
bool writingFile(const ReportChannel& r) { return r.outputRedirected && !r.outputToPrinter; }

void overwrite(std::u32string& buffer, std::size_t position, const std::u32string& text) {
    if (position >= buffer.size()) return;
    std::size_t n = std::min(text.size(), buffer.size() - position);
    buffer.replace(position, n, text.substr(0, n));
}

void clearReportScreen(ReportChannel& r) {
    r.ui.clearScreen();
    r.screenY = 0;
}

void saveBitmap(ReportChannel& r) {
    auto name = r.ui.chooseSaveFile("*.bmp", "");
    if (!name || name->empty()) return;
    if (!r.ui.saveWindowPicture(*name)) r.ui.messageBox("The picture could not be written to|" + *name, "OK", 1);
}

void copyReport(ReportChannel& r) {
    if (r.graphicCommand) {
        r.ui.copyWindowPicture();
        return;
    }
    clearClipboard(r);
    copyTextToClipboard(r, r.reportText, r.reportText.size());
}

// Handles one key or popup choice of the end-of-screen wait.
void handleScreenKey(ReportChannel& r, char key) {
    r.keyPressed = key;
    switch (key) {
        case ' ':
        case 13:
        case 'P':
            r.finished = true;
            break;
        case 27:
            r.cancelled = true;
            break;
        case 'C':
            copyReport(r);
            break;
        case 'S':
            if (r.graphicCommand) saveBitmap(r);
            break;
        default:
            break;
    }
}

std::string todayText() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%d.%m.%Y-%H:%M:%S", &local);
    return buffer;
}

}  // namespace

std::string endOfScreenEntries(bool graphic, bool whiteWheel, std::vector<char>& actions) {
    std::string entries = "copy to Clipboard = 'C'";
    actions = {'C'};
    if (graphic) {
        entries += "|Save as bmp = 'S'";
        actions.push_back('S');
    }
    if (graphic && whiteWheel) {
        entries += "|send White wheel to printer = 'W'";
        actions.push_back('W');
    }
    entries += "|cancel = 'Esc'|continue...";
    actions.push_back(27);
    actions.push_back(13);
    return entries;
}

std::string fileCopy(const std::string& text) {
    std::string out;
    std::u32string wide = decodeUtf8(text);
    for (char32_t& c : wide)
        if (c == U'\u2502') c = U'|';
    return encodeUtf8(wide);
}

void setTextColour(ReportChannel& r, Rgb colour) { r.textColour = colour; }

void setTextBackground(ReportChannel& r, std::optional<Rgb> colour) { r.textBackground = colour; }

void setLineWidth(ReportChannel& r, int width) {
    r.lineWidth = width;
    r.lineBuffer.resize(static_cast<std::size_t>(width), U' ');
}

void setScreenFont(ReportChannel& r, int size) {
    r.lineHeight = size >= 14 ? 18 : 12;
    r.charWidth = size >= 14 ? 10 : 8;
    r.ui.setScreenMetrics(r.lineHeight, r.charWidth);
}

void printAt(ReportChannel& r, int column, const std::string& text) {
    std::string file = fileCopy(text);
    if (column == -1) {
        if (writingFile(r)) writeFileLine(r, file);
        if (printing(r)) {
            r.ui.printText(0, file, "fixedsys", 9, false);
            r.ui.printNewLine();
        }
        if (!r.screenSuppressed) r.ui.drawText(0, r.screenY, text, r.textColour, r.textBackground);
        r.reportText += file;
        return;
    }
    std::u32string wide = decodeUtf8(file);
    int position = column == r.centreColumn ? (r.lineWidth - static_cast<int>(wide.size())) / 2 : column + 1;
    position = std::max(position, 0);
    if (printing(r)) r.ui.printText(position, file, "fixedsys", 9, false);
    if (!r.screenSuppressed) r.ui.drawText(position * r.charWidth, r.screenY, text, r.textColour, r.textBackground);
    overwrite(r.lineBuffer, static_cast<std::size_t>(std::max(position - 1, 0)), wide);
}

void newLines(ReportChannel& r, int n) {
    for (int i = 0; i < n; ++i) {
        if (!r.screenSuppressed) r.screenY += r.lineHeight;
        std::string line = encodeUtf8(r.lineBuffer);
        r.reportText += line + "\r\n";
        if (writingFile(r)) writeFileLine(r, rightTrimmed(r.lineBuffer));
        if (printing(r)) r.ui.printNewLine();
        r.lineBuffer = blankLine(r);
    }
}

void reportHeading(ReportChannel& r, const std::string& title, const std::string& chartName, bool universalTime) {
    if (r.cancelled) return;
    if (writingFile(r)) {
        std::string name = upperCased(chartName);
        int indent = std::max(0, 40 - static_cast<int>(textLength(name)) / 2);
        writeFileLine(r, std::string(static_cast<std::size_t>(indent), ' ') + name);
    }
    r.reportTitle = title;
    std::string line = reportHeadingLine(r, title, universalTime);
    clearReportScreen(r);
    if (!r.screenSuppressed) {
        std::u32string wide = decodeUtf8(line);
        wide.resize(std::max<std::size_t>(wide.size(), 80), U' ');
        r.ui.drawText(0, r.screenY, encodeUtf8(wide), headingText, headingBackground);
    }
    bool suppressed = r.screenSuppressed;
    r.screenSuppressed = true;  // the heading was drawn above with its own colours
    printAt(r, -1, line);
    r.screenSuppressed = suppressed;
    r.textColour = screenText;
    r.textBackground.reset();
    newLines(r, 2);
}

std::string reportHeadingLine(const ReportChannel& r, const std::string& title, bool universalTime) {
    const ChartHeader& h = r.header;
    std::string date = " " + h.weekday.substr(0, 3) + " " + h.monthName + " " + h.day + " " + h.year;
    date += (universalTime ? "  UT " : "  ET ") + h.timeText;
    date += "  Lat" + h.latitudeText + "  Lon" + h.longitudeText;
    std::string line = "ORVEL " + date + title;
    int pad = std::max(0, (80 - static_cast<int>(textLength(line))) / 2);
    return std::string(static_cast<std::size_t>(pad), ' ') + line;
}

void redirectionBanner(ReportChannel& r) {
    if (!r.outputRedirected) return;
    clearReportScreen(r);
    r.ui.setProgress(0, 100, 0);
    std::string target = r.outputToPrinter ? "PRINTER" : r.outputFileName;
    r.ui.drawText(4 * r.charWidth, 2 * r.lineHeight, "OUTPUT REDIRECTED TO " + target, r.textColour, std::nullopt);
    r.screenSuppressed = true;
    if (!r.outputToPrinter) r.ui.showReportButton(ReportButton::ToFile, true);
}

void endOfScreen(ReportChannel& r) {
    r.reportText += encodeUtf8(r.lineBuffer) + "\r";
    r.lineBuffer = blankLine(r);
    r.finished = false;
    r.cancelled = false;
    r.keyPressed = 0;
    std::vector<char> actions;
    std::string entries = endOfScreenEntries(r.graphicCommand, r.alternateWheel, actions);
    while (!r.finished && !r.cancelled) {
        ReportInput input = r.ui.waitReportInput(entries);
        if (input.kind == ReportInput::Kind::Closed) {
            r.cancelled = true;
        } else if (input.kind == ReportInput::Kind::Popup) {
            if (input.entry >= 1 && input.entry <= static_cast<int>(actions.size()))
                handleScreenKey(r, actions[static_cast<std::size_t>(input.entry - 1)]);
        } else {
            handleScreenKey(r, input.key);
        }
    }
    r.ui.showReportButton(ReportButton::ToFile, false);
    r.reportText.clear();
    r.lineBuffer = blankLine(r);
    clearReportScreen(r);
}

void finishReport(ReportChannel& r) {
    if (r.scrolling) r.ui.showTextBox(r.textBoxText);
    if (!r.cancelled) {
        for (auto b : {ReportButton::Continue, ReportButton::Cancel, ReportButton::Options}) r.ui.showReportButton(b, true);
        endOfScreen(r);
        for (auto b : {ReportButton::Continue, ReportButton::Cancel, ReportButton::Options}) r.ui.showReportButton(b, false);
    } else {
        clearReportScreen(r);
    }
    r.textColour = screenText;
    r.textBackground.reset();
    r.ui.hideTextBox();
    r.scrolling = false;
    r.textBoxText.clear();
    if (r.outputRedirected) newLines(r, 1);
}

void beginScrollingReport(ReportChannel& r) {
    r.screenSuppressed = true;
    r.scrolling = true;
    r.textBoxText.clear();
}

void scrollLine(ReportChannel& r) {
    r.textBoxText += encodeUtf8(r.lineBuffer.substr(0, 78)) + "\r\n";
    newLines(r, 1);
}

bool stopPressed(ReportChannel& r) {
    if (r.ui.stopRequested()) r.stopRequested = true;
    return r.stopRequested;
}

void copyTextToClipboard(ReportChannel& r, const std::string& text, std::size_t length) {
    if (length == 0) {
        r.ui.messageBox("No Text Len in Param a", "OK", 1);
        return;
    }
    if (!r.ui.setClipboardText(text.substr(0, length)))
        r.ui.messageBox("Clipboard Error.\rGetLastError returned: 0", "OK", 1);
}

void clearClipboard(ReportChannel& r) { r.ui.setClipboardText(""); }

void openReportFile(ReportChannel& r) {
    if (!writingFile(r) || r.reportFile.is_open()) return;
    r.reportFile.open(r.outputFileName, std::ios::app | std::ios::binary);
    if (!r.reportFile)
        r.ui.messageBox("The report file cannot be written:|" + r.outputFileName, "OK", 1);
}

void closeReportFile(ReportChannel& r) {
    if (!r.reportFile.is_open()) return;
    r.reportFile << '\n';
    r.reportFile.close();
    if (r.reportFile.fail()) r.ui.messageBox("The report file could not be completed:|" + r.outputFileName, "OK", 1);
    r.reportFile.clear();
}

void startPrintedPage(ReportChannel& r, const std::string& chartName) {
    std::string name = upperCased(chartName);
    int indent = std::max(0, (80 - static_cast<int>(textLength(name))) / 2 + 15);
    r.ui.printText(indent, name, "Verdana", 12, true);
    r.ui.printNewLine();
    r.ui.printText(0, std::string(96, '_'), "Verdana", 8, false);
    r.ui.printNewLine();
}

void finishPrintedPage(ReportChannel& r) {
    r.ui.printNewLine();
    r.ui.printText(0, std::string(96, '_'), "Verdana", 8, false);
    r.ui.printNewLine();
    r.ui.printText(0, todayText() + std::string(28, ' ') + "Orvel - astrology and positional astronomy", "fixedsys", 9,
                   false);
    r.ui.printNewLine();
    r.ui.endPrintJob();
}

}  // namespace orvel
