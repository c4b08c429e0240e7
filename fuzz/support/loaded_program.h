#pragma once
// A program for the fuzz targets whose readers feed a chart: the installation tables of data/ loaded
// once, the user's files in the scratch directory, every prompt answered by an empty script.
#include <sstream>

#include "app/program.h"
#include "cli/scripted_interaction.h"

namespace orvel::fuzz {

class LoadedProgram {
public:
    LoadedProgram();
    LoadedProgram(const LoadedProgram&) = delete;
    LoadedProgram& operator=(const LoadedProgram&) = delete;

    Program& program() { return program_; }

private:
    std::ostringstream out_;
    ScriptedInteraction ui_;
    Program program_;
};

// J2000.0 as a day number.
inline constexpr double j2000DayNumber = 730456.0;

// A loaded program whose working chart is J2000.0 at Greenwich, with its time set-up and the Sun
// computed: what the minor-body lists compute their objects against.
Program& programAtJ2000();

// Places point 97 by two-body motion from the elements, as the element lists do, and checks that its
// position and the texts of its row are sound.
void placeAndCheck(Program& p, const OrbitElements& elements);

}  // namespace orvel::fuzz
