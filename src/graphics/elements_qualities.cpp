#include "graphics/elements_qualities.h"

#include <cmath>

#include "io/text.h"
#include "report/channel.h"

namespace orvel {

namespace {

constexpr int lineWidth = 80;
constexpr int sharesRow = 3;            // after the heading and one empty line
constexpr int baseLineColumn = 2;
constexpr int baseLineLength = 78;
constexpr double percentRowsPerPage = 135;
constexpr int barWidthCells = 5;        // from column c - 1 to column c + 4
constexpr int barFootGap = 4;           // pixels left between the bar and the base line

const TextFont screenFont{"DejaVu Sans Mono", 16, false};

// Draws a text in the character cell of row r (from 1) and column c.
void cellText(Drawing& d, const ReportScreenLayout& l, int row, int column, const std::string& text, Rgb colour) {
    const double x = (column + 1) * l.charWidth;
    const double baseline = (row - 1) * l.lineHeight + 0.78 * l.lineHeight;
    d.text({x, baseline}, text, colour, screenFont);
}

}  // namespace

int counterColumn(int k) { return 8 * k - 2; }

int barRows(int percent, int pageLength) {
    return static_cast<int>(std::lround(pageLength / percentRowsPerPage * percent));
}

Drawing elementsQualitiesDrawing(const QualityCounters& counters, const ElementsQualitiesTexts& texts,
                                 const ReportScreenLayout& layout) {
    Drawing d;
    d.width = layout.width;
    d.height = layout.height;
    d.background = screenBackground;
    const double cw = layout.charWidth, lh = layout.lineHeight;
    const int L = layout.pageLength;

    d.polygon({{0, 0}, {lineWidth * cw, 0}, {lineWidth * cw, lh}, {0, lh}}, headingBackground);
    d.text({0, 0.78 * lh}, texts.heading, headingText, screenFont);
    const int sharesColumn = (lineWidth - static_cast<int>(textLength(sharesLine))) / 2 - 1;
    cellText(d, layout, sharesRow, sharesColumn, sharesLine, screenText);
    cellText(d, layout, L - 1, baseLineColumn, std::string(baseLineLength, '_'), screenText);

    for (int k = 1; k <= qualityCounterCount; ++k) {
        const int percent = counters[static_cast<std::size_t>(k)];
        const int c = counterColumn(k);
        const int H = barRows(percent, L);
        const int T = L - H - 1;
        cellText(d, layout, T - 1, c, std::to_string(percent) + "%", screenText);
        cellText(d, layout, L, c, texts.labels[static_cast<std::size_t>(k)], screenText);
        if (percent == 0) {
            cellText(d, layout, T, c, emptyBar, barColour);
            continue;
        }
        const double left = (c - 1) * cw, right = left + barWidthCells * cw;
        const double top = (T - 1) * lh, bottom = (T + H) * lh - barFootGap;
        d.polygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, barColour);
    }
    return d;
}

}  // namespace orvel
