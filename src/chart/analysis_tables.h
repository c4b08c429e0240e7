#pragma once
// The tables of the chart analysis reports and the house-cusp labels: dignities of the signs, the
// label table, the quality and element of each sign, and the labels of the house-cusp table.
#include <array>
#include <string>

namespace orvel {

// Point numbers (0 none) indexed [scheme 0 traditional, 1 modern][dignity 1 domicile, 2 detriment,
// 3 exaltation, 4 fall][sign 1..12].
using DignityTable = std::array<std::array<std::array<int, 13>, 5>, 2>;

struct LabelTable {
    std::array<std::string, 8> dignity;   // 1..7: "domicile  " ... "singletone" (ten characters)
    std::array<std::string, 10> quality;  // 1..9: "common", "cardinal", "fixed", "water" ... "air", "exten", "inten"
};

// Rows of the label table's quality column: quality 1..3, element 4..7.
struct SignClass {
    int quality = 0;
    int element = 0;
};

using SignClassTable = std::array<SignClass, 13>;  // signs 1..12

inline constexpr int houseCuspCount = 28;
using HouseLabels = std::array<std::string, houseCuspCount + 1>;  // 1..28, printed as stored

// The sign 1..12 of a longitude in the chart's zodiac: INT(normalize(longitude + zodiacOffset) / 30) + 1.
int zodiacSignOf(double longitude, double zodiacOffset);

// The readers throw InstallationError on a missing, short or malformed file.
DignityTable loadDignityTable(const std::string& path);
LabelTable loadLabelTable(const std::string& path);
SignClassTable loadSignClasses(const std::string& path);
HouseLabels loadHouseLabels(const std::string& path);

}  // namespace orvel
