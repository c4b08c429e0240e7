#pragma once
// The wheels of the Graphics menu: "Natal Chart" (the natal wheel or the bi-wheel), "Heliocentric"
// and "Compass".

namespace orvel {

struct Program;

void natalChartCommand(Program& p);
void heliocentricCommand(Program& p);
void compassCommand(Program& p);

}  // namespace orvel
