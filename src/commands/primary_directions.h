#pragma once
// The commands on the diurnal motion of the chart on screen: the primary directions, the speculum and
// the parans. They read the chart and compute no other.

namespace orvel {

struct Program;

void primariesCommand(Program& p);  // "Primaries", menu index 27
void paransCommand(Program& p);     // "Paranatellontas", menu index 45
void speculumCommand(Program& p);   // "Speculum", menu index 46

}  // namespace orvel
