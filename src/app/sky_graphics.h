#pragma once
// The sky and map drawings' view of the program: the working chart's points as the drawings take them,
// the catalogue stars at their places of the chart's date, and the coastline of the world map.
#include <vector>

#include "astro/astro_cartography.h"
#include "astro/frames.h"
#include "graphics/cartography_map.h"
#include "graphics/sky_views.h"
#include "io/world_map.h"
#include "ui/interaction.h"

namespace orvel {

struct Program;

// A right ascension and declination of the working chart referred to the radix's date when SIDEREAL
// or PRECESSED is on (with PRECESSED, the chart's nutation replaced by the radix's); else as it is.
Equatorial atRadixDate(const Program& p, const Equatorial& place);

// The highest point number the working chart has computed.
int computedBodyCount(const Program& p);

// The points first..last that are selected for display and computed, with the right ascension and
// declination of the ecliptic point of their longitude (geodetic) or of their `positions`
// (astro-cartography), referred to the radix's date as atRadixDate says.
std::vector<MapBody> mapBodiesOf(const Program& p, MapMode mode, int first, int last);

// The map of the working chart for a drawing area of that size.
CartographyRequest cartographyRequestOf(const Program& p, DrawingSize size, MapMode mode, int first, int last);

// world.map of the installation. Throws InstallationError.
std::vector<WorldMapRecord> loadCoastline(const Program& p);

// Point n of the working chart as a sky drawing shows it.
SkyBody skyBodyOf(const Program& p, int point);
// The points 1..last that the working chart has computed; with `selectedOnly`, those selected for
// display.
std::vector<SkyBody> skyBodiesOf(const Program& p, int last, bool selectedOnly);

// A sky drawing of that size with the catalogue's stars at their apparent places of the working
// chart's date and the signs' symbols; no bodies yet.
SkyViewRequest skyViewRequestOf(const Program& p, DrawingSize size);

}  // namespace orvel
