#pragma once
// The interpretive reports on the working chart: the distribution over elements and qualities drawn
// as bars, the degree symbols of the chart's points and the Sabian Oracle's degree drawn at random,
// and the planetary weighting.

namespace orvel {

struct Program;

// "Elements and Qualities": the bar picture, on the screen only.
void elementsQualitiesCommand(Program& p);

// "Degree Symbols" and "Sabian Oracle" (by the running menu index).
void degreeSymbolsCommand(Program& p);

// "Planetary Weighting".
void weightingCommand(Program& p);

}  // namespace orvel
