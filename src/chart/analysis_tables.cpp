#include "chart/analysis_tables.h"

#include "astro/frames.h"
#include "io/numbered_table.h"
#include "io/table_file.h"

namespace orvel {

namespace {

constexpr int signCount = 12;
constexpr int highestPoint = 106;

int integerIn(const std::string& path, const std::string& field, int low, int high) {
    int n = tableInteger(path, field);
    if (n < low || n > high) throw InstallationError{path, "value out of range: " + field};
    return n;
}

}  // namespace

int zodiacSignOf(double longitude, double zodiacOffset) {
    const double lambda = normalize(longitude + zodiacOffset);
    return lambda >= 360 ? 1 : static_cast<int>(lambda / 30) + 1;
}

DignityTable loadDignityTable(const std::string& path) {
    DignityTable table{};
    auto records = readNumberedTable(path, signCount, 9);
    for (int sign = 1; sign <= signCount; ++sign)
        for (int scheme = 0; scheme < 2; ++scheme)
            for (int dignity = 1; dignity <= 4; ++dignity)
                table[scheme][dignity][sign] =
                    integerIn(path, records[sign - 1][4 * scheme + dignity], 0, highestPoint);
    return table;
}

LabelTable loadLabelTable(const std::string& path) {
    LabelTable table;
    auto records = readNumberedTable(path, table.quality.size() - 1, 3);
    for (std::size_t n = 1; n < table.quality.size(); ++n) {
        const auto& r = records[n - 1];
        if (n < table.dignity.size()) table.dignity[n] = r[1];
        table.quality[n] = r[2];
        if (r[2].empty() || (n < table.dignity.size()) == r[1].empty())
            throw InstallationError{path, "bad labels in record " + r[0]};
    }
    return table;
}

SignClassTable loadSignClasses(const std::string& path) {
    SignClassTable table{};
    auto records = readNumberedTable(path, signCount, 3);
    for (int sign = 1; sign <= signCount; ++sign)
        table[sign] = {integerIn(path, records[sign - 1][1], 1, 3), integerIn(path, records[sign - 1][2], 4, 7)};
    return table;
}

HouseLabels loadHouseLabels(const std::string& path) {
    HouseLabels labels;
    auto records = readNumberedTable(path, houseCuspCount, 2);
    for (int n = 1; n <= houseCuspCount; ++n) {
        labels[n] = records[n - 1][1];
        if (labels[n].empty()) throw InstallationError{path, "empty label " + records[n - 1][0]};
    }
    return labels;
}

}  // namespace orvel
