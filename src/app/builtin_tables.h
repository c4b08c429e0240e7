#pragma once
// The chart-wide built-in tables read at start-up from the installation directory.
#include <array>
#include <string>
#include <vector>

#include "astro/constellations.h"
#include "astro/point_table.h"
#include "astro/stars.h"
#include "chart/analysis_tables.h"
#include "chart/aspect_table.h"
#include "chart/degree_symbols.h"
#include "chart/ayanamsa_table.h"
#include "chart/sign_table.h"

namespace orvel {

struct BuiltinTables {
    SignTable signs;                        // 1..12
    std::array<std::string, 8> weekdays;    // 1 (Monday)..7
    PointTable points;
    AyanamsaTable ayanamsas;
    AspectTable aspects;
    DignityTable dignities;
    LabelTable labels;
    SignClassTable signClasses;
    HouseLabels houseLabels;
    std::vector<ConstellationBoundary> constellations;  // B1875.0, in the published order
    SymbolTable symbols;  // the degree symbols, read by the start-up from the user's or the installed file
    StarCatalogue stars;                                // 1..starCatalogueSize, by right ascension
};

// Reads signs.txt, weekdays.txt, points.csv, ayanamsas.txt, aspects.txt, dignities.txt, labels.txt,
// sign_elements.txt, house_labels.txt, constellations.txt and star_catalogue.txt from `installDir`.
// Throws InstallationError.
BuiltinTables loadBuiltinTables(const std::string& installDir);

}  // namespace orvel
