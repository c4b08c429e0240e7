#pragma once
// "Generate Ephemerides": tables of positions over a range of dates, one line per date: one object,
// the Sun, Moon and planets month by month, a group, a pair, the apsides and nodes of an orbit, the
// physical ephemeris of a body, the precession quantities and the Sun seen from the barycentre.

namespace orvel {

struct Program;

void ephemerisCommand(Program& p);

}  // namespace orvel
