#pragma once
// The harmonic and frame commands of the Alternative menu: Harmonics (34), Alternative Zodiac (33),
// Microscope (35) and Planetocentric (37). None of them changes the chart.

namespace orvel {

struct Program;

void harmonicsCommand(Program& p);
void alternativeZodiacCommand(Program& p);
void microscopeCommand(Program& p);
void planetocentricCommand(Program& p);

}  // namespace orvel
