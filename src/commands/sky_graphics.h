#pragma once
// The sky and map drawings of the Graphics menu: "Cartography" (the world map with astro-cartography
// lines or geodetic equivalents), "Constellations", "Horizon", "Sphere" and "Graphic Transits".

namespace orvel {

struct Program;

void cartographyCommand(Program& p);
void constellationsCommand(Program& p);
void horizonCommand(Program& p);
void sphereCommand(Program& p);
void graphicTransitsCommand(Program& p);

}  // namespace orvel
