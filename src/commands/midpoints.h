#pragma once
// The midpoint commands of the Alternative menu: Sort All (29, key F4), Midpoint Pictures (30),
// Midpoint Pairs (31) and Midpoint Sequence (32), on the working chart's longitudes.

namespace orvel {

struct Program;

void sortAllCommand(Program& p);
void midpointPicturesCommand(Program& p);
void midpointPairsCommand(Program& p);
void midpointSequenceCommand(Program& p);

}  // namespace orvel
