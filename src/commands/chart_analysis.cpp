#include "commands/chart_analysis.h"

#include <random>
#include <string>
#include <vector>

#include "app/chart_computation.h"
#include "app/menu_index.h"
#include "app/program.h"
#include "app/report_commands.h"
#include "app/report_pages.h"
#include "astro/moon.h"
#include "chart/degree_symbols.h"
#include "chart/elements_qualities.h"
#include "chart/houses.h"
#include "chart/point_walk.h"
#include "chart/weighting.h"
#include "graphics/elements_qualities.h"
#include "io/text.h"
#include "report/channel.h"
#include "report/notation.h"

namespace orvel {

namespace {

// ---- Elements and Qualities ------------------------------------------------------------------

// Output redirection stays off while the picture is shown, and comes back on every way out.
class ScreenOnly {
public:
    explicit ScreenOnly(ReportChannel& r) : r_(r), redirected_(r.outputRedirected) { r.outputRedirected = false; }
    ~ScreenOnly() { r_.outputRedirected = redirected_; }
    ScreenOnly(const ScreenOnly&) = delete;
    ScreenOnly& operator=(const ScreenOnly&) = delete;

private:
    ReportChannel& r_;
    bool redirected_;
};

// ---- Degree Symbols and Sabian Oracle --------------------------------------------------------

const Rgb symbolHeaderText{0, 0, 0};
const Rgb symbolHeaderBackground{0, 160, 0};
const std::string symbolsTitle = "   SABIANS";
const std::string oraclePrompt = "Write the question and press 'ENTER'";
constexpr int oraclePromptRow = 10, oraclePromptColumn = 21, oracleTextRow = 12;
constexpr int firstAngleCusp = cusp::ascendant, lastAngleCusp = cusp::fortuna;

// The blocks of the listing, counting its lines to end each full page on the screen.
class SymbolListing {
public:
    explicit SymbolListing(Program& p) : p_(p), nt_(notationOf(p)), pageRows_(pageLength(p)) { nt_.report = nullptr; }

    // A point's block: the header line (the point's title and its position) and the three symbols of
    // its degree.
    void block(const std::string& title, double longitude) {
        ReportChannel& r = p_.report;
        setTextColour(r, symbolHeaderText);
        setTextBackground(r, symbolHeaderBackground);
        printAt(r, 0, title + zodiacText(nt_, longitude, 0).longForm);
        setTextColour(r, screenText);
        setTextBackground(r, std::nullopt);
        ++lineCount_;
        newLines(r, 1);
        const int d = symbolDegree(longitude, p_.chart.zodiacOffset);
        const SymbolTable& symbols = p_.tables.symbols;
        symbol("S: " + symbols.text(d, SymbolColumn::S) + " ");
        symbol("V: " + symbols.text(d, SymbolColumn::V) + " ");
        symbol("C: " + symbols.text(d, SymbolColumn::C) + " ");
    }

private:
    // One symbol text; a full page on the screen ends with the pause and starts again with the heading.
    void symbol(const std::string& text) {
        ReportChannel& r = p_.report;
        const std::vector<SymbolLine> lines = symbolLines(text);
        for (std::size_t j = 0; j < lines.size(); ++j) {
            if (j > 0) newLines(r, 1);
            printAt(r, lines[j].column, lines[j].text);
        }
        lineCount_ += static_cast<int>(lines.size());
        if (lineCount_ > pageRows_ && !r.outputRedirected) {
            finishReport(r);
            lineCount_ = 0;
            reportHeading(p_, symbolsTitle);
        } else {
            newLines(r, 1);
        }
    }

    Program& p_;
    Notation nt_;
    int pageRows_;
    int lineCount_ = 0;
};

void degreeSymbols(Program& p) {
    ReportChannel& r = p.report;
    reportHeading(p, symbolsTitle);
    computeAngles(p.chart, p.state.houseSystem);
    SymbolListing listing(p);
    const PointWalkOptions walk{p.state.bodyCount, p.options.nodeMode, p.options.apogeeMode, apogeePoint};
    for (int point : pointWalk(p.chart, p.state.selection, walk)) {
        if (r.cancelled) break;
        const double longitude = p.chart.positions[static_cast<std::size_t>(point)][col::longitude];
        listing.block(upperCased(p.tables.points[static_cast<std::size_t>(point)].name) + " ", longitude);
        if (point == nodePoint) listing.block("SOUTH N   ", normalize(longitude + 180));
    }
    for (int entry = firstAngleCusp; entry <= lastAngleCusp && !r.cancelled; ++entry)
        listing.block(upperCased(p.tables.houseLabels[static_cast<std::size_t>(entry)]) + " ",
                      p.chart.houseCusps[static_cast<std::size_t>(entry)]);
    finishReport(r);
}

// A question, then the symbol of a whole degree drawn at random, printed at the start of that
// degree in the chart's zodiac.
void sabianOracle(Program& p) {
    ReportChannel& r = p.report;
    setTextColour(r, screenText);
    newLines(r, oraclePromptRow);
    printAt(r, oraclePromptColumn, oraclePrompt);
    if (!p.ui.askReportText(oraclePrompt)) return;
    newLines(r, oracleTextRow - oraclePromptRow);
    const int d = std::uniform_int_distribution<int>(1, zodiacDegreeCount)(p.random);
    Notation nt = notationOf(p);
    nt.report = nullptr;
    const std::string text = zodiacText(nt, d - 1 - p.chart.zodiacOffset, 0).longForm + " S:  " +
                             p.tables.symbols.text(d, SymbolColumn::S) + " ";
    const std::vector<SymbolLine> lines = symbolLines(text);
    for (const SymbolLine& line : lines) {
        printAt(r, line.column, line.text);
        newLines(r, 1);
    }
    finishReport(r);
}

// ---- Planetary Weighting ---------------------------------------------------------------------

const std::string weightingTitle = "  WEIGHTING";
constexpr int dignityRows = 7;
const std::string continuationIndent(15, ' ');

void printDignities(Program& p, const Weighting& w, int scheme) {
    ReportChannel& r = p.report;
    printAt(r, 1, scheme == traditionalScheme ? "TRADITIONAL:" : "MODERN:");
    newLines(r, 2);
    for (int t = 1; t <= dignityRows; ++t) {
        printAt(r, 12, p.tables.labels.dignity[static_cast<std::size_t>(t)] + " = " +
                           w.dignities[static_cast<std::size_t>(scheme)][static_cast<std::size_t>(t)]);
        newLines(r, 1);
    }
}

void printRanking(Program& p, const Weighting& w) {
    ReportChannel& r = p.report;
    const std::vector<int> ranking = w.ranking();
    const std::size_t shown = std::min(ranking.size(), static_cast<std::size_t>(pageLength(p) + 1));
    for (std::size_t n = 0; n < shown; ++n) {
        const auto point = static_cast<std::size_t>(ranking[n]);
        const std::vector<std::string> lines = labelLines(w.labels[point]);
        newLines(r, 1);
        printAt(r, 1, p.tables.points[point].name + ": " + intText(w.weight[point], 4) + lines.front());
        for (std::size_t j = 1; j < lines.size(); ++j) {
            newLines(r, 1);
            printAt(r, 1, continuationIndent + lines[j]);
        }
    }
}

}  // namespace

void elementsQualitiesCommand(Program& p) {
    ReportChannel& r = p.report;
    ScreenOnly screenOnly(r);
    const std::string title = "  ELEMQUAL";
    reportHeading(p, title);
    printAt(r, r.centreColumn, sharesLine);
    newLines(r, 1);
    ElementsQualitiesTexts texts;
    texts.heading = reportHeadingLine(r, title, p.options.universalTime);
    texts.labels = p.tables.labels.quality;
    ReportScreenLayout layout;
    layout.pageLength = pageLength(p);
    layout.lineHeight = r.lineHeight;
    layout.charWidth = r.charWidth;
    layout.height = reportWindowHeight(p);
    p.ui.showDrawing(elementsQualitiesDrawing(qualityCounters(p.chart, p.tables.signClasses), texts, layout));
}

void degreeSymbolsCommand(Program& p) {
    if (p.state.menuIndex == menu::sabianOracle)
        sabianOracle(p);
    else
        degreeSymbols(p);
}

void weightingCommand(Program& p) {
    ReportChannel& r = p.report;
    reportHeading(p, weightingTitle);
    newLines(r, 1);
    computeChartHouses(p);
    const Weighting w = weighChart(p.chart, {p.tables.dignities, p.tables.labels, p.tables.points}, p.state.bodyCount);
    printDignities(p, w, traditionalScheme);
    newLines(r, 2);
    printDignities(p, w, modernScheme);
    finishReport(r);
    if (r.cancelled) return;
    reportHeading(p, r.reportTitle);
    printRanking(p, w);
    finishReport(r);
}

}  // namespace orvel
