#pragma once
// The two sky lists of the chart on screen: the catalogue's fixed stars down to a chosen magnitude and
// the unusual deep-space objects, each followed by the chart's own points for comparison.

namespace orvel {

struct Program;

void fixedStarsCommand(Program& p);  // "Fixed Stars", menu index 44
void deepSpaceCommand(Program& p);   // "Unusual Deep Space", menu index 49

}  // namespace orvel
