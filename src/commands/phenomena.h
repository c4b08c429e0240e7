#pragma once
// "Phenomena (search)": the instants of astronomical events of one body or a pair over a date range,
// listed with the body's value at each.

namespace orvel {

struct Program;

void phenomenaCommand(Program& p);

}  // namespace orvel
