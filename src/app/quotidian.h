#pragma once
// The progressed solar return (PSSR) and the solar quotidian: the table of angle crossings ("hits")
// that follows a solar return chart, one row per day after the return (before it, for a converse
// return), each row standing for the progressed instant at which the Sun's right ascension has moved
// on as far as on that day.

namespace orvel {

struct Program;

enum class QuotidianKind {
    ProgressedReturn,  // "PSSR": the sidereal time turns at the rate between this return and the next
    SolarQuotidian,    // "SOLAR QUOTIDIAN": one circle of sidereal time per circle of the Sun
};

// The table for the return chart in the working chart (its instant, place and positions);
// `direction` +1 for a direct return, -1 for a converse one. The rows run until the Sun's right
// ascension has come round to the return's (one year) or the user stops them. The working chart
// holds other instants afterwards: the caller restores the radix.
void quotidianTable(Program& p, QuotidianKind kind, int direction);

}  // namespace orvel
