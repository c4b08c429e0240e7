#pragma once
// The symbolic-time commands: "Progressed" (the progressed lunations, the secondary and tertiary
// progressed charts, direct and converse, with the aspects they are about to perfect, and the
// solar-arc table) and "Solar Arcs" (the histories of the solar-arc directions).
#include <optional>

namespace orvel {

struct Program;

void progressionsCommand(Program& p);  // menu index 19
void solarArcsCommand(Program& p);     // menu index 20

// The progressed lunations list: the new moons and quarters around the birth with the age at which
// each is reached in secondary progression, and the eclipses among them. False when the user
// cancelled.
bool progressedLunations(Program& p);

// Computes and lists the progressed chart of a mode (progression::secondaryDirect ..
// tertiaryConverse) for the target day number, with the aspects of its points to the radix and to
// one another (table rows 1..limit). Returns the chart's solar arc (degrees, -180..180), or nothing
// when the user cancelled.
std::optional<double> progressedChart(Program& p, int mode, double target, int limit);

}  // namespace orvel
