#include "report/house_table_rows.h"

namespace orvel {

namespace {

constexpr std::size_t signLetters = 3;
const std::string invertedMark = "*        ";

}  // namespace

ListRow HouseTableRows::cells(const HouseTableRow& row) {
    ListRow cells{angleText(nt_, row.siderealTime / 15, 24, 1)};
    for (std::size_t k = 0; k < row.cusps.size(); ++k) {
        const ZodiacText z = zodiacText(nt_, row.cusps[k], 0);
        std::string text = z.longForm;
        if (!first_ && z.sign == previousSign_[k]) text.replace(text.size() - signLetters, signLetters, signLetters, ' ');
        previousSign_[k] = z.sign;
        if (row.ambiguous[k]) text = row.inverted ? invertedMark : text + "*";
        cells.push_back(text);
    }
    first_ = false;
    return cells;
}

}  // namespace orvel
