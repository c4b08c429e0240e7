#pragma once
// The return charts: the Sun back at its radix longitude in a chosen year (or opposite it, or at 0 of a
// cardinal sign), direct or converse, tropical or sidereal, followed by the progressed solar return or
// the solar quotidian table; and the Moon back at its radix longitude near a chosen date, followed by
// the progressed lunar return.

namespace orvel {

struct Program;

void solarReturnCommand(Program& p);  // "Solar Return", menu index 25
void lunarReturnCommand(Program& p);  // "Lunar Return", menu index 26

}  // namespace orvel
