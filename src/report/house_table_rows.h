#pragma once
// The rows of the table of houses as text: the sidereal time in hours, minutes and seconds and the six
// cusps in sign notation, a cusp's sign letters shown only on the first row and where its sign
// changes; the ambiguous cells of polar Placidus marked with "*" (after the text, or alone in the
// cell when the houses are inverted).
#include <array>
#include <string>

#include "chart/table_of_houses.h"
#include "report/notation.h"
#include "ui/interaction.h"

namespace orvel {

inline const std::string houseTableHeader =
    "    T.S.        X         XI         XII        I          II        III";

class HouseTableRows {
public:
    explicit HouseTableRows(const Notation& nt) : nt_(nt) {}

    // The sidereal time and the six cells of the next row.
    ListRow cells(const HouseTableRow& row);

private:
    Notation nt_;
    std::array<int, houseTableCusps> previousSign_{};
    bool first_ = true;
};

}  // namespace orvel
