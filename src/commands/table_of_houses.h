#pragma once
// "Table of Houses": the cusps X to III of the current house system for one latitude at every step
// of sidereal time, printed and listed.

namespace orvel {

struct Program;

void tableOfHousesCommand(Program& p);

}  // namespace orvel
