#include "astro/ephemeris_tables.h"

#include <fstream>

#include "io/table_file.h"

namespace orvel {

EphemerisTables loadEphemerisTables(const std::string& installDir) {
    EphemerisTables tables;
    tables.planets = loadPlanetTables(installDir);
    tables.outer = loadOuterPlanetTable(installDir + "pluton.fle");
    tables.moon = loadLunarTables(installDir, tables.planets.index);
    tables.time = loadTimeTables(installDir);
    tables.mainAsteroidPath = installDir + "main_asteroid_elements.csv";
    if (!std::ifstream(tables.mainAsteroidPath)) throw InstallationError{tables.mainAsteroidPath, "cannot be opened"};
    return tables;
}

const MainAsteroidTable& mainAsteroidsOf(const EphemerisTables& tables) {
    return tables.mainAsteroids.get([&] { return loadMainAsteroidTable(tables.mainAsteroidPath); });
}

}  // namespace orvel
