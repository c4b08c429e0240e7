#pragma once
// Every built-in table of the ephemeris engine and of the time and frame computations, loaded once
// at start-up from the installation directory.
#include <string>

#include "astro/derived_once.h"
#include "astro/lunar_tables.h"
#include "astro/minor_bodies.h"
#include "astro/outer_planet_table.h"
#include "astro/planet_tables.h"
#include "astro/time_tables.h"

namespace orvel {

struct EphemerisTables {
    PlanetTables planets;
    OuterPlanetTable outer;  // pluton.fle
    LunarTables moon;
    TimeTables time;
    // main_asteroid_elements.csv, read when a main asteroid is first computed (mainAsteroidsOf): the
    // largest text table, which most runs of the program never need.
    std::string mainAsteroidPath;
    DerivedOnce<MainAsteroidTable> mainAsteroids;
};

// `installDir` ends in "/". Throws InstallationError on a missing, short or malformed file; of the
// main-asteroid table only its presence is checked here.

EphemerisTables loadEphemerisTables(const std::string& installDir);

// The main-asteroid table, read on first use. Throws InstallationError when it cannot be read then.
const MainAsteroidTable& mainAsteroidsOf(const EphemerisTables& tables);

}  // namespace orvel
