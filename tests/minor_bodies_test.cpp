// The minor bodies' tables and files: the main-asteroid element table and its interpolation, the
// positioned reads of long.fle and asteroid.fle (units, offsets, missing and short files), the user
// object's elements, the element lists named.dat and distant.dat, the distant-object classes and the
// numeric conversion of typed fields.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <numbers>
#include <string>

#include "astro/calendar.h"
#include "astro/element_lists.h"
#include "astro/frames.h"
#include "astro/minor_bodies.h"
#include "io/numeric_value.h"
#include "io/table_file.h"
#include "support/scratch_dir.h"
#include "support/test_data.h"
#include "astro/angles.h"

namespace orvel {
namespace {


const MainAsteroidTable& mainAsteroids() {
    static const MainAsteroidTable table = loadMainAsteroidTable(test::sourceDataDir() + "main_asteroid_elements.csv");
    return table;
}

// The dynamical-time day number of record r (counting from 0) of a table starting at Julian Day
// `firstJD` with `step` days between records.
double recordDay(double firstJD, double step, int r) { return firstJD + step * r - julianDayOffset; }

// Integer k of one of the installation's integer files, read by itself.
std::int32_t storedInteger(const std::string& file, std::size_t k) {
    static std::string cachedName;
    static std::vector<char> bytes;
    if (cachedName != file) {
        bytes = readBinaryFile(test::sourceDataDir() + file);
        cachedName = file;
    }
    std::int32_t v;
    std::memcpy(&v, bytes.data() + 4 * k, 4);
    return v;
}

IntegerFile openedData(const std::string& name) {
    IntegerFile f;
    EXPECT_TRUE(f.open(test::sourceDataDir() + name));
    return f;
}

// ---- Main-asteroid element table ---------------------------------------------------------------------

TEST(MainAsteroid, AtARecordDateGivesTheStoredRecord) {
    // Ceres's third record, 160 days after the first; Vesta's record 700.
    const auto rows = readTableFile(test::sourceDataDir() + "main_asteroid_elements.csv");
    struct Case {
        int point, record;
    };
    for (const Case c : {Case{93, 2}, Case{96, 700}}) {
        const auto& row = rows[mainAsteroids().recordsPerBody() * static_cast<std::size_t>(c.point - 93) +
                               static_cast<std::size_t>(c.record)];
        auto field = [&](int k) { return std::stod(row[static_cast<std::size_t>(k)]); };
        const double e = field(0), i = field(1), omega = field(2), node = field(3), a = field(4), m = field(5);
        const auto el = mainAsteroid(mainAsteroids(), c.point, 620883.5 + 80.0 * c.record);
        ASSERT_TRUE(el) << c.point;
        // The table keeps six decimals.
        EXPECT_NEAR(el->a, a, 0.6e-6);
        EXPECT_NEAR(el->e, e, 0.6e-6);
        EXPECT_NEAR(el->inclination, i * radiansPerDegree, 0.6e-6 * radiansPerDegree);
        EXPECT_NEAR(el->node, node * radiansPerDegree, 0.6e-6 * radiansPerDegree);
        EXPECT_NEAR(el->perihelion, normalizeRadians((omega + node) * radiansPerDegree), 1.2e-6 * radiansPerDegree);
        EXPECT_NEAR(el->L, normalizeRadians((m + omega + node) * radiansPerDegree), 1.8e-6 * radiansPerDegree);
    }
}

TEST(MainAsteroid, StencilMustStayInsideTheTable) {
    const double first = 620883.5;
    const double records = static_cast<double>(mainAsteroids().recordsPerBody());
    EXPECT_EQ(records, 2289);  // to February 2201
    EXPECT_FALSE(mainAsteroid(mainAsteroids(), 93, first + 80 * 1.99));
    EXPECT_TRUE(mainAsteroid(mainAsteroids(), 93, first + 80 * 2.0));
    EXPECT_TRUE(mainAsteroid(mainAsteroids(), 96, first + 80 * (records - 3.01)));
    EXPECT_FALSE(mainAsteroid(mainAsteroids(), 96, first + 80 * (records - 3)));
    EXPECT_FALSE(mainAsteroid(mainAsteroids(), 92, first + 80 * 100));
    EXPECT_FALSE(mainAsteroid(mainAsteroids(), 97, first + 80 * 100));
}

TEST(MainAsteroid, RecordCountComesFromTheFile) {
    test::ScratchDir dir;
    // Four bodies of seven records; body k's records have a = k + 1 AU.
    std::string text = "# e, i, w, node, a, M\n";
    for (int k = 0; k < 4; ++k)
        for (int r = 0; r < 7; ++r) text += "0.1,10,20,30," + std::to_string(k + 1) + "," + std::to_string(10 * r) + "\n";
    dir.write("elements.csv", text);
    const MainAsteroidTable table = loadMainAsteroidTable(dir.path() + "elements.csv");
    EXPECT_EQ(table.recordsPerBody(), 7u);
    const auto el = mainAsteroid(table, 95, 620883.5 + 80 * 3.5);
    ASSERT_TRUE(el);
    EXPECT_NEAR(el->a, 3, 1e-12);
    EXPECT_NEAR(normalizeRadians(el->L - el->perihelion), 35 * radiansPerDegree, 1e-9);
    EXPECT_FALSE(mainAsteroid(table, 95, 620883.5 + 80 * 4));
    // Bodies of unequal length, or too short for one interpolation, are an installation error.
    dir.write("elements.csv", text + "0.1,10,20,30,4,80\n");
    EXPECT_THROW(loadMainAsteroidTable(dir.path() + "elements.csv"), InstallationError);
    dir.write("elements.csv", "0.1,10,20,30,1,0\n0.1,10,20,30,2,0\n0.1,10,20,30,3,0\n0.1,10,20,30,4,0\n");
    EXPECT_THROW(loadMainAsteroidTable(dir.path() + "elements.csv"), InstallationError);
}

TEST(MainAsteroid, MeanAnomalyPassingThroughZeroInterpolatesSmoothly) {
    // A made-up body whose mean anomaly grows by 17.15 degrees a record from 300 degrees: it passes
    // 360 between records 3 and 4, and every stencil from 2 to 6 has the wrap at another place.
    MainAsteroidTable table;
    table.values.assign(4 * 1461 * 6, 0);
    auto meanAnomaly = [](double u) { return std::fmod(300 + 17.15 * u, 360.0); };
    for (int r = 0; r < 1461; ++r) {
        const std::int32_t record[6] = {2770000, static_cast<std::int32_t>(std::lround(meanAnomaly(r) * 1e6)), 80000,
                                        73000000, 10600000, 80000000};
        for (int j = 0; j < 6; ++j) table.values[static_cast<std::size_t>(6 * r + j)] = record[j];
    }
    for (double u = 2; u <= 6; u += 0.125) {
        const auto el = mainAsteroid(table, 93, 620883.5 + 80 * u);
        ASSERT_TRUE(el);
        const double m = normalizeRadians(el->L - el->perihelion) / radiansPerDegree;
        EXPECT_NEAR(std::remainder(m - meanAnomaly(u), 360.0), 0, 1e-6) << "u = " << u;
    }
}

// ---- long.fle and asteroid.fle ----------------------------------------------------------------------

TEST(LongRangeFile, RecordDatesGiveTheStoredRecordsInTheirUnits) {
    const IntegerFile file = openedData("long.fle");
    struct Case {
        int body, record;
        double unit;
    };
    // Chiron, Sedna (1e-6 AU), the last body, near both ends of the usable range.
    for (const Case c : {Case{11, 3000, 1e-7}, Case{34, 1500, 1e-6}, Case{59, 2, 1e-6}, Case{92, 3846, 1e-7}}) {
        const auto s = longRangeState(file, c.body, recordDay(1720107.5, 200, c.record));
        ASSERT_TRUE(s) << c.body;
        const std::size_t first = 3 * 3850 * static_cast<std::size_t>(c.body - 10) + 3 * static_cast<std::size_t>(c.record);
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(s->position[k], storedInteger("long.fle", first + k) * c.unit, 1e-9 * c.unit) << c.body;
        // A distant body moves a few thousandths of an AU a day at most.
        EXPECT_LT(vectorLength(s->velocity), 0.01) << c.body;
        EXPECT_GT(vectorLength(s->velocity), 0) << c.body;
    }
    EXPECT_FALSE(longRangeState(file, 11, recordDay(1720107.5, 200, 1)));
    EXPECT_FALSE(longRangeState(file, 11, recordDay(1720107.5, 200, 3847)));
    EXPECT_FALSE(longRangeState(file, 10, recordDay(1720107.5, 200, 100)));  // Pluto's block is not a route
    EXPECT_FALSE(file.readFailed());
}

TEST(DamocloidFile, RecordsInTheirUnitsAndNoPositionForAnEmptyBlock) {
    const IntegerFile file = openedData("asteroid.fle");
    constexpr int records = 4577;  // per body, to February 2201
    ASSERT_EQ(file.size(), 4u * 3 * records);
    struct Case {
        int j, record;
        double unit;
    };
    // Records 2 to records - 4 can be the stencil's centre.
    for (const Case c : {Case{1, 100, 1e-7}, Case{3, 2000, 1e-8}, Case{4, 2917, 1e-8}, Case{4, records - 4, 1e-8}}) {
        const auto s = damocloidState(file, c.j, recordDay(2341972.5, 40, c.record));
        ASSERT_TRUE(s) << c.j;
        const std::size_t first = 3 * records * static_cast<std::size_t>(c.j - 1) + 3 * static_cast<std::size_t>(c.record);
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(s->position[k], storedInteger("asteroid.fle", first + k) * c.unit, 1e-9 * c.unit) << c.j;
    }
    EXPECT_FALSE(damocloidState(file, 4, recordDay(2341972.5, 40, records - 3)));
    EXPECT_FALSE(damocloidState(file, 4, recordDay(2341972.5, 40, 1)));
    // Narcissus has no published orbit: its block is all zeros and it is never placed at the Sun.
    for (int r : {2, 1000, records - 4}) EXPECT_FALSE(damocloidState(file, 2, recordDay(2341972.5, 40, r))) << r;
    EXPECT_FALSE(damocloidState(file, 5, recordDay(2341972.5, 40, 100)));
    EXPECT_FALSE(file.readFailed());
}

TEST(DamocloidFile, RecordCountComesFromTheFile) {
    test::ScratchDir dir;
    // Four blocks of 10 records: body j's record r holds x = 1000 j + r.
    std::string bytes;
    for (int j = 1; j <= 4; ++j)
        for (int r = 0; r < 10; ++r)
            for (std::int32_t v : {1000 * j + r, 0, 0}) bytes.append(reinterpret_cast<const char*>(&v), 4);
    dir.write("asteroid.fle", bytes);
    IntegerFile file;
    ASSERT_TRUE(file.open(dir.path() + "asteroid.fle"));
    const auto s = damocloidState(file, 3, recordDay(2341972.5, 40, 6));
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->position[0], 3006e-8, 1e-14);
    EXPECT_NEAR(s->velocity[0], 1e-8 / 40, 1e-14);
    EXPECT_FALSE(damocloidState(file, 3, recordDay(2341972.5, 40, 7)));  // the stencil would leave the block
    EXPECT_FALSE(file.readFailed());
    // A file cut inside a record cannot be divided into four blocks: unreadable, nothing read from it.
    dir.write("asteroid.fle", bytes.substr(0, bytes.size() - 4));
    ASSERT_TRUE(file.open(dir.path() + "asteroid.fle"));
    EXPECT_FALSE(damocloidState(file, 1, recordDay(2341972.5, 40, 4)));
    EXPECT_TRUE(file.readFailed());
}

TEST(MinorBodyFilesOnDisk, MissingOrShortFilesGiveNoPositionAndAreNamed) {
    test::ScratchDir dir;
    dir.writeTruncated("long.fle", 4 * 3 * 3850 * 5);  // Pluto and bodies 11 to 14 only
    MinorBodyFiles files;
    {
        const MinorBodyFiles::Holder outer = files.open(dir.path());
        const double day = recordDay(1720107.5, 200, 3000);
        EXPECT_TRUE(longRangeState(files.longRange(), 14, day));
        EXPECT_TRUE(files.unreadableFiles().empty());
        EXPECT_FALSE(longRangeState(files.longRange(), 15, day));
        EXPECT_FALSE(damocloidState(files.damocloids(), 3, recordDay(2341972.5, 40, 100)));
        {
            // A nested opening keeps the files and what was found missing.
            const MinorBodyFiles::Holder inner = files.open(dir.path());
            EXPECT_TRUE(files.longRange().isOpen());
        }
        EXPECT_TRUE(files.longRange().isOpen());
        EXPECT_EQ(files.unreadableFiles(), (std::vector<std::string>{"long.fle", "asteroid.fle"}));
    }
    EXPECT_FALSE(files.longRange().isOpen());
    // Closed files give nothing either.
    EXPECT_FALSE(longRangeState(files.longRange(), 11, recordDay(1720107.5, 200, 3000)));
}

// ---- Elements given from outside ----------------------------------------------------------------

TEST(UserElements, StartWithDamocles) {
    const OrbitElements d = startUpUserElements();
    EXPECT_EQ(d.name, "Damocles");
    EXPECT_DOUBLE_EQ(d.epochJD, 2453400.5);
    EXPECT_DOUBLE_EQ(d.a, 11.83687238);
    EXPECT_DOUBLE_EQ(d.meanAnomaly, 125.00996);
    EXPECT_DOUBLE_EQ(d.e, 0.8669895);
    EXPECT_DOUBLE_EQ(d.perihelionArgument, 191.225338);
    EXPECT_DOUBLE_EQ(d.node, 314.148021);
    EXPECT_DOUBLE_EQ(d.inclination, 62.050837);
}

TEST(UserElements, MeanLongitudeMovesWithTheMeanMotion) {
    const OrbitElements d = startUpUserElements();
    const ElementRecord atEpoch = elementRecordAt(d, d.epochJD);
    EXPECT_NEAR(atEpoch.L, normalizeRadians((125.00996 + 191.225338 + 314.148021) * radiansPerDegree), 1e-12);
    EXPECT_NEAR(atEpoch.perihelion, normalizeRadians((191.225338 + 314.148021) * radiansPerDegree), 1e-12);
    EXPECT_NEAR(atEpoch.node, 314.148021 * radiansPerDegree, 1e-12);
    EXPECT_NEAR(atEpoch.inclination, 62.050837 * radiansPerDegree, 1e-12);
    // One orbital period, 2 pi a^1.5 / k days, later the object is back at the same mean longitude;
    // a quarter of it later it has moved by pi / 2.
    const double period = 2 * std::numbers::pi * std::pow(d.a, 1.5) / gaussianConstant;
    EXPECT_NEAR(std::remainder(elementRecordAt(d, d.epochJD + period).L - atEpoch.L, 2 * std::numbers::pi), 0, 1e-9);
    EXPECT_NEAR(std::remainder(elementRecordAt(d, d.epochJD - period / 4).L - atEpoch.L, 2 * std::numbers::pi),
                -std::numbers::pi / 2, 1e-9);
}

// Elliptic elements whose two-body motion would run faster than light (a perihelion deep inside the
// Sun) or overflow (a semi-major axis of 1e300 AU) gave positions that were not numbers, and the lists
// printed them through the sign table out of its bounds.
TEST(UserElements, PlaceableOrbitsStayOutsideTheSunAndWithinItsReach) {
    struct Case {
        double a, e;
        bool placeable;
    } cases[] = {
        {2.77, 0.079, true},                  // Ceres
        {1, 0, true},                         // circular
        {1, 1 - sunRadius, true},             // perihelion at the Sun's surface
        {1, 1 - sunRadius / 2, false},        // inside the Sun
        {1.5, 0.9999999999999, false},        // perihelion 1.5e-13 AU: faster than light
        {1e-300, 0.1, false},
        {maximumSemiMajorAxis, 0.5, true},
        {2 * maximumSemiMajorAxis, 0.5, false},
        {1e300, 0.5, false},
        {2, 1, false},                        // parabolic
        {2, -0.1, false},
        {-2, 0.5, false},
        {0, 0, false},
        {std::nan(""), 0.5, false},
        {2, std::nan(""), false},
    };
    for (const Case& c : cases) {
        OrbitElements o = startUpUserElements();
        o.a = c.a;
        o.e = c.e;
        EXPECT_EQ(placeableOrbit(o), c.placeable) << c.a << " " << c.e;
    }
}

TEST(ElementLists, NamedLineHasEightFields) {
    // The start-up object written as a line of named.dat.
    const auto o = namedElements("Damocles, 2453400.5, 125.00996, 191.225338, 314.148021, 62.050837, 0.8669895, 11.83687238");
    ASSERT_TRUE(o);
    EXPECT_EQ(o->name, "Damocles");
    EXPECT_DOUBLE_EQ(o->epochJD, 2453400.5);
    EXPECT_DOUBLE_EQ(o->meanAnomaly, 125.00996);
    EXPECT_DOUBLE_EQ(o->perihelionArgument, 191.225338);
    EXPECT_DOUBLE_EQ(o->node, 314.148021);
    EXPECT_DOUBLE_EQ(o->inclination, 62.050837);
    EXPECT_DOUBLE_EQ(o->e, 0.8669895);
    EXPECT_DOUBLE_EQ(o->a, 11.83687238);
    EXPECT_FALSE(namedElements("Damocles, 2453400.5, 125.00996, 191.225338, 314.148021, 62.050837, 0.8669895"));
}

// Both lists are written from the same element file: the objects they share must read alike.
TEST(ElementLists, DistantColumnsAgreeWithTheNamedList) {
    std::map<std::string, OrbitElements> named;
    std::ifstream namedFile(test::sourceDataDir() + "named.dat");
    for (std::string line; std::getline(namedFile, line);)
        if (auto o = namedElements(line)) named[o->name] = *o;
    std::ifstream distantFile(test::sourceDataDir() + "distant.dat");
    int compared = 0;
    for (std::string line; std::getline(distantFile, line);) {
        const DistantRecord r = distantRecord(line);
        auto it = named.find(r.elements.name);
        if (it == named.end()) continue;
        const OrbitElements& o = it->second;
        EXPECT_DOUBLE_EQ(r.elements.epochJD, o.epochJD) << o.name;
        EXPECT_NEAR(r.elements.meanAnomaly, o.meanAnomaly, 1e-6) << o.name;
        EXPECT_NEAR(r.elements.perihelionArgument, o.perihelionArgument, 1e-6) << o.name;
        EXPECT_NEAR(r.elements.node, o.node, 1e-6) << o.name;
        EXPECT_NEAR(r.elements.inclination, o.inclination, 1e-6) << o.name;
        EXPECT_NEAR(r.elements.e, o.e, 1e-8) << o.name;
        EXPECT_NEAR(r.elements.a, o.a, 1e-8) << o.name;
        ++compared;
    }
    EXPECT_GT(compared, 50);
}

TEST(ElementLists, DistantRecordColumns) {
    std::string line(241, ' ');
    auto put = [&](std::size_t column, const std::string& text) { line.replace(column - 1, text.size(), text); };
    put(2, "10199");
    put(8, "Chariklo the long");
    put(43, " 6.66");
    put(49, " 0.15");
    put(107, "20220809");
    put(116, "123.456789");
    put(127, " 12.345678");
    put(138, "300.000001");
    put(148, " 23.400000");
    put(159, "0.17100000");
    put(169, "  15.80000000");
    put(192, "   1.25");
    put(200, "    0.01");
    put(235, "3600.50");
    const DistantRecord r = distantRecord(line);
    EXPECT_EQ(r.number, "10199");
    EXPECT_EQ(r.elements.name, "Chariklo the long");
    EXPECT_DOUBLE_EQ(r.magnitude, 6.66);
    EXPECT_DOUBLE_EQ(r.elements.epochJD, 2459800.5);  // 9 August 2022, 0h
    EXPECT_DOUBLE_EQ(r.elements.meanAnomaly, 123.456789);
    EXPECT_DOUBLE_EQ(r.elements.perihelionArgument, 12.345678);
    EXPECT_DOUBLE_EQ(r.elements.node, 300.000001);
    EXPECT_DOUBLE_EQ(r.elements.inclination, 23.4);
    EXPECT_DOUBLE_EQ(r.elements.e, 0.171);
    EXPECT_DOUBLE_EQ(r.elements.a, 15.8);
    EXPECT_DOUBLE_EQ(r.currentUncertainty, 1.25);
    EXPECT_DOUBLE_EQ(r.uncertaintyRate, 0.01);
    EXPECT_DOUBLE_EQ(r.peakUncertainty, 3600.5);
    // A line cut short reads as far as it goes.
    const DistantRecord cut = distantRecord(line.substr(0, 130));
    EXPECT_DOUBLE_EQ(cut.elements.meanAnomaly, 123.456789);
    EXPECT_DOUBLE_EQ(cut.elements.a, 0);
}

TEST(ElementLists, DistantClassesFirstRuleThatApplies) {
    struct Case {
        double a, q;
        const char* expected;
    } cases[] = {
        {39.3, 29, "plutino"},      {39.3, 20, "pluto steed"}, {45, 40, "cubewano"},
        {20, 5.1, "damocloid"},     {60, 5.1, "damocloid"},    {30.10, 20, "centaur"},
        {30.11, 29, "cubewano"},    {50, 40, "scattered"},     {49.99, 45, "cubewano"},
        {39.04, 30, "plutino"},     {40.04, 30, "plutino"},    {40.05, 30, "cubewano"},
        {39.53, 24.66, "pluto steed"}, {39.54, 24.66, "plutino"}, {39.03, 24.67, "cubewano"},
    };
    for (const Case& c : cases) EXPECT_EQ(distantClass(c.a, 1 - c.q / c.a), c.expected) << "a " << c.a << " q " << c.q;
}

TEST(NumericValue, ReadsTheNumberTheTextStartsWith) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {{"12.5", 12.5},    {"  12.5abc", 12.5}, {"+3", 3},  {"-1e2x", -100}, {".5", 0.5},
                 {"abc", 0},        {"", 0},             {"   ", 0}, {"nan", 0},     {"inf", 0},
                 {"2453400.5", 2453400.5}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(numericValue(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace orvel
