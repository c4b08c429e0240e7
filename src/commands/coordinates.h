#pragma once
// "Coordinates": the conversion window that takes one position from one of four frames (the mean
// equator or ecliptic of J2000.0, the true equator or ecliptic of the chart's date) into another.

namespace orvel {

struct Program;

void coordinatesCommand(Program& p);

}  // namespace orvel
