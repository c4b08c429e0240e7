#pragma once
// "Octoscope": the eight-fold Regiomontanus and Campanus divisions of the working chart, as text.

namespace orvel {

struct Program;

void octoscopeCommand(Program& p);

}  // namespace orvel
