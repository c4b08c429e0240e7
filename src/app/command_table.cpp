#include "app/command_table.h"

#include <array>

#include "app/configuration.h"
#include "app/entry.h"
#include "app/menu_index.h"
#include "app/program_commands.h"
#include "app/report_commands.h"
#include "app/shell.h"
#include "commands/aspectarian.h"
#include "commands/chart_analysis.h"
#include "commands/chart_wheel.h"
#include "commands/combined_charts.h"
#include "commands/comparison.h"
#include "commands/coordinates.h"
#include "commands/ephemerides.h"
#include "commands/full_display.h"
#include "commands/harmonics.h"
#include "commands/house_cusps.h"
#include "commands/midpoints.h"
#include "commands/minor_bodies.h"
#include "commands/octoscope.h"
#include "commands/phenomena.h"
#include "commands/primary_directions.h"
#include "commands/progressions.h"
#include "commands/radix.h"
#include "commands/returns.h"
#include "commands/sky_graphics.h"
#include "commands/sky_lists.h"
#include "commands/swiss_ephemeris.h"
#include "commands/table_of_houses.h"
#include "commands/transits.h"

namespace orvel {

namespace {

using enum ChartChoice;
constexpr bool graphic = true, shortcut = true, asksPlace = true;

// Menu index, procedure, chart chooser, graphic, single-body shortcut, menu unlocking, place asked.
const CommandDescriptor rows[] = {
    {menu::sampleDatabase, openSampleDatabase, Skipped, false, false, MenuUnlock::Always},
    {menu::personalDatabase, openPersonalDatabase, Skipped, false, false, MenuUnlock::Always},
    {menu::saveData, saveData, Skipped},
    {menu::editData, editPersonalDatabase, Skipped},
    {menu::extendScreen, extendScreen, Skipped},
    {menu::exit, nullptr, Skipped},
    {menu::radix, radixCommand, Working, false, false, MenuUnlock::Always},
    {menu::aspectarian, aspectarianCommand, AskWhich},
    {menu::houseCusps, houseCuspsCommand, AskWhich},
    {menu::progressed, progressionsCommand, Radix},
    {menu::solarArcs, solarArcsCommand, AskWhich},
    {menu::quotidian, nullptr, Working},
    {menu::comparison, comparisonCommand, Radix},
    {menu::relationship, davisonCommand, Radix},
    {menu::transits, transitsCommand, Radix},
    {menu::solarReturn, solarReturnCommand, Radix, false, false, MenuUnlock::WhenFresh, asksPlace},
    {menu::lunarReturn, lunarReturnCommand, Radix, false, false, MenuUnlock::Never, asksPlace},
    {menu::primaries, primariesCommand, AskWhich},
    {menu::erase, eraseCommand, Skipped},
    {menu::sortAll, sortAllCommand, AskWhich, false, shortcut},
    {menu::midpointPictures, midpointPicturesCommand, AskWhich},
    {menu::midpointPairs, midpointPairsCommand, AskWhich},
    {menu::midpointSequence, midpointSequenceCommand, AskWhich},
    {menu::alternativeZodiac, alternativeZodiacCommand, AskWhich},
    {menu::harmonics, harmonicsCommand, AskWhich},
    {menu::microscope, microscopeCommand, AskWhich},
    {menu::composite, compositeCommand, AskWhich},
    {menu::planetocentric, planetocentricCommand, AskWhich},
    {menu::degreeSymbols, degreeSymbolsCommand, AskWhich},
    {menu::sabianOracle, degreeSymbolsCommand, AskWhich},
    {menu::astronomicalData, astronomicalDataCommand, AskWhich},
    {menu::planetaryWeighting, weightingCommand, AskWhich},
    {menu::elementsAndQualities, elementsQualitiesCommand, AskWhich, graphic},
    {menu::fullDisplay, fullDisplayCommand, AskWhich},
    {menu::fixedStars, fixedStarsCommand, AskWhich},
    {menu::paranatellontas, paransCommand, AskWhich},
    {menu::speculum, speculumCommand, AskWhich},
    {menu::namedAsteroids, namedAsteroidsCommand, AskWhich},
    {menu::distantObjects, distantObjectsCommand, AskWhich},
    {menu::deepSpace, deepSpaceCommand, AskWhich},
    {menu::swissEphemeris, libraryPositionsCommand, AskWhich},
    {menu::positionAccuracy, libraryAccuracyCommand, Working},
    {menu::natalChart, natalChartCommand, Working, graphic},
    {menu::octoscope, octoscopeCommand, Working, graphic},
    {menu::heliocentric, heliocentricCommand, Working, graphic},
    {menu::constellations, constellationsCommand, Working, graphic},
    {menu::horizon, horizonCommand, Working, graphic},
    {menu::sphere, sphereCommand, Working, graphic},
    {menu::compass, compassCommand, Working, graphic},
    {menu::cartography, cartographyCommand, Working, graphic},
    {menu::graphicTransits, graphicTransitsCommand, Working, graphic},
    {menu::calendar, showCalendar, Skipped},
    {menu::fileOutput, chooseOutputFile, Skipped},
    {menu::printerOutput, togglePrinter, Skipped},
    {menu::editConfiguration, editConfiguration, Skipped},
    {menu::selectionOfPlanets, selectPlanets, Skipped},
    {menu::globalDefaults, globalDefaults, Skipped},
    // 67..81: the Houses menu, one row per system below.
    {menu::tableOfHouses, tableOfHousesCommand, Working},
    {menu::generateEphemerides, ephemerisCommand, Working, false, shortcut},
    {menu::coordinates, coordinatesCommand, Working},
    {menu::orbitalElements, orbitalElementsCommand, Working},
    {menu::phenomena, phenomenaCommand, Working},
    {menu::readme, openReadme, Skipped},
    {menu::homepage, openHomepage, Skipped},
    {menu::mail, openMail, Skipped},
    {menu::about, showAbout, Skipped},
};

using DescriptorTable = std::array<CommandDescriptor, menu::about + 1>;

DescriptorTable buildTable() {
    DescriptorTable table{};
    for (const CommandDescriptor& row : rows) table[static_cast<std::size_t>(row.menuIndex)] = row;
    for (int k = menu::firstHouseSystem; k <= menu::geodetic; ++k)
        table[static_cast<std::size_t>(k)] = {k, chooseHouseSystemCommand, Skipped};
    return table;
}

}  // namespace

const CommandDescriptor& commandDescriptor(int menuIndex) {
    static const DescriptorTable table = buildTable();
    static const CommandDescriptor none{};
    if (menuIndex < menu::sampleDatabase || menuIndex > menu::about) return none;
    return table[static_cast<std::size_t>(menuIndex)];
}

}  // namespace orvel
