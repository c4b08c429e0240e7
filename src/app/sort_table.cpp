#include "app/sort_table.h"

#include <algorithm>

#include "app/listing.h"
#include "app/program.h"
#include "app/report_commands.h"
#include "report/channel.h"

namespace orvel {

namespace {

constexpr int leftNameColumn = 13, leftTextColumn = 26, rightNameColumn = 43, rightTextColumn = 56;

void printSortEntry(Program& p, const SortEntry& entry, bool right) {
    setTextColour(p.report, pointColour(entry.point));
    printAt(p.report, right ? rightNameColumn : leftNameColumn,
            p.tables.points[static_cast<std::size_t>(entry.point)].name + " = ");
    printAt(p.report, right ? rightTextColumn : leftTextColumn, entry.text);
    setTextColour(p.report, screenText);
}

PointWalkRule walkRuleOf(const Program& p) {
    return {p.state.bodyCount, p.options.nodeMode > 0, p.options.apogeeMode > 0, p.state.selection};
}

}  // namespace

SortEntry& addSortEntry(Program& p, SortTable& table, int point, double longitude) {
    Notation nt = notationOf(p);
    nt.report = nullptr;
    table.entries.push_back({listKey(longitude, p.chart.zodiacOffset), point, zodiacText(nt, longitude, 0).compact});
    return table.entries.back();
}

void sortByKey(SortTable& table) {
    std::stable_sort(table.entries.begin(), table.entries.end(),
                     [](const SortEntry& a, const SortEntry& b) { return a.key < b.key; });
}

void sortedPairListing(Program& p, SortTable& table) {
    sortByKey(table);
    const auto& entries = table.entries;
    newLines(p.report, 1);
    const std::size_t half = entries.size() / 2;
    for (std::size_t r = 0; r < half; ++r) {
        printSortEntry(p, entries[r], false);
        printSortEntry(p, entries[half + r], true);
        newLines(p.report, 1);
    }
    if (entries.size() % 2 == 1) {
        printSortEntry(p, entries.back(), true);
        newLines(p.report, 1);
    }
}

std::vector<int> pointWalkOf(const Program& p) { return pointWalk(walkRuleOf(p)); }

std::vector<int> allPointsOf(const Program& p) {
    PointWalkRule rule = walkRuleOf(p);
    rule.selection.set();
    return pointWalk(rule);
}

std::vector<WalkPoint> savedLongitudes(const Program& p, const std::vector<int>& walk) {
    std::vector<WalkPoint> points;
    for (int point : walk) points.push_back({point, p.chart.radixLongitudes[static_cast<std::size_t>(point)]});
    return points;
}

double longitudeOf(const Program& p, int point) {
    return p.chart.positions[static_cast<std::size_t>(point)][col::longitude];
}

}  // namespace orvel
