#pragma once
// The Comparison command: a second chart (transits or a partner's chart for synastry) for an entered
// date, time and place, direct or mirrored about the birth, listed beside the radix.

namespace orvel {

struct Program;

void comparisonCommand(Program& p);  // "Comparison", menu index 22

}  // namespace orvel
