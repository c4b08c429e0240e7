#pragma once
// The picture of the Elements and Qualities report: the report heading, the shares of the chart's
// points, and for each of the nine counters a yellow bar over a common base line with its percentage
// above and its label below; an empty counter shows a row of four lower half blocks on the base line.
// Everything is placed on the report screen's character cells: text row r (from 1) spans the pixels
// (r - 1) lineHeight to r lineHeight, and a text at column c starts at pixel (c + 1) charWidth.
#include <array>
#include <string>

#include "chart/elements_qualities.h"
#include "ui/drawing.h"

namespace orvel {

struct ReportScreenLayout {
    int pageLength = 28;  // text rows of a report page
    int lineHeight = 18;  // pixels
    int charWidth = 10;
    int width = 800, height = 600;
};

struct ElementsQualitiesTexts {
    std::string heading;                  // the report heading line, centred
    std::array<std::string, 10> labels;   // of the counters 1..9
};

inline const Rgb barColour{255, 255, 64};
inline constexpr const char* emptyBar = "\u2584\u2584\u2584\u2584";
inline constexpr const char* sharesLine = "Planets=7%     Sun/Moon/Asc=15%     Centaurs=0%";

// The column of counter k's bar, percentage and label: 8 k - 2.
int counterColumn(int k);

// A bar of `percent` on a page of `pageLength` rows: L / 135 percent rows, to the nearest row.
int barRows(int percent, int pageLength);

Drawing elementsQualitiesDrawing(const QualityCounters& counters, const ElementsQualitiesTexts& texts,
                                 const ReportScreenLayout& layout);

}  // namespace orvel
