#pragma once
// The astronomy of the working chart: Full Display (four tables per body: geocentric, geocentric
// projections of the nodes and apsides, heliocentric, osculating elements of J2000.0) and
// Astronomical Data (forty time and sky quantities in two columns).

namespace orvel {

struct Program;

// "Full Display" (also F3).
void fullDisplayCommand(Program& p);

// "Astronomical Data" (also F2).
void astronomicalDataCommand(Program& p);

}  // namespace orvel
