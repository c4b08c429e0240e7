// The star catalogue, the deep-space line reader, horizontal coordinates, passage times and the rows of
// the two sky lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

#include "app/builtin_tables.h"
#include "astro/calendar.h"
#include "astro/deep_space.h"
#include "astro/horizon.h"
#include "astro/stars.h"
#include "chart/sky_tables.h"
#include "io/table_file.h"
#include "report/sky_rows.h"
#include "support/house_chart.h"
#include "support/scratch_dir.h"
#include "support/test_data.h"

namespace orvel {
namespace {

const std::string catalogueFile = "star_catalogue.txt";

const StarCatalogue& catalogue() {
    static const StarCatalogue loaded = loadStarCatalogue(test::sourceDataDir() + catalogueFile);
    return loaded;
}

std::string padded(std::string name) {
    name.resize(starNameWidth, ' ');
    return name;
}

TEST(SexagesimalValue, ReadsMinutesAndSecondsWithTheirDecimals) {
    EXPECT_NEAR(sexagesimalValue(0.08233), 8 / 60.0 + 23.3 / 3600, 1e-12);
    EXPECT_NEAR(sexagesimalValue(-77.0357), -(77 + 3 / 60.0 + 57 / 3600.0), 1e-12);
    EXPECT_NEAR(sexagesimalValue(6.450891728), 6 + 45 / 60.0 + 8.91728 / 3600, 1e-12);
    EXPECT_NEAR(sexagesimalValue(-0.3), -0.5, 1e-12);   // -0° 30′: the sign of a declination below 1°
    EXPECT_NEAR(sexagesimalValue(12.59), 12 + 59 / 60.0, 1e-12);  // 0.59 × 100 is not quite 59 in binary
}

// The rows the catalogue's description gives, where the source data agree with them: right ascensions
// to a tenth of a second of time, declinations to a second of arc.
constexpr double halfTenthSecond = 0.05 / 3600;
constexpr double halfSecond = 0.5 / 3600;

TEST(StarCatalogue, HoldsTheBrightStarsInOrderOfRightAscension) {
    const StarCatalogue& stars = catalogue();
    ASSERT_EQ(stars.size(), static_cast<std::size_t>(starCatalogueSize));
    EXPECT_EQ(stars.front().name, padded("theOct"));
    EXPECT_NEAR(stars.front().rightAscension, sexagesimalValue(0.01357), halfTenthSecond);
    EXPECT_NEAR(stars.front().declination, sexagesimalValue(-77.0357), halfSecond);
    EXPECT_EQ(stars.back().name, padded("epsTuc"));
    EXPECT_NEAR(stars.back().rightAscension, sexagesimalValue(23.59550), halfTenthSecond);
    EXPECT_NEAR(stars.back().declination, sexagesimalValue(-65.3438), halfSecond);
    for (std::size_t n = 1; n < stars.size(); ++n)
        EXPECT_LE(stars[n - 1].rightAscension, stars[n].rightAscension) << stars[n].name;

    const auto sirius = std::find_if(stars.begin(), stars.end(), [](const StarRecord& s) { return s.name == padded("alfCMa Sirius"); });
    ASSERT_NE(sirius, stars.end());
    EXPECT_NEAR(sirius->rightAscension, sexagesimalValue(6.45089), halfTenthSecond);
    EXPECT_NEAR(sirius->declination, sexagesimalValue(-16.4258), halfSecond);
    EXPECT_EQ(sirius->properMotionDec, -1223);
    EXPECT_EQ(sirius->magnitude, -14);
    int brightest = 0, faintest = 0;
    for (const StarRecord& s : stars) {
        brightest = std::min<int>(brightest, s.magnitude);
        faintest = std::max<int>(faintest, s.magnitude);
    }
    EXPECT_EQ(brightest, -14);
    EXPECT_EQ(faintest, 52);
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

TEST(StarCatalogue, DamagedLineIsNamedWithItsFile) {
    std::ifstream in(test::sourceDataDir() + catalogueFile);
    int number = 0, siriusLine = 0;
    std::string sirius;
    for (std::string line; siriusLine == 0 && std::getline(in, line);)
        if (++number, line.find("alfCMa Sirius") != std::string::npos) siriusLine = number, sirius = line;
    ASSERT_EQ(sirius, "6.450891728,-16.42580171,-570,-1223,379,-6,-14,\"alfCMa Sirius\"");

    test::ScratchDir dir;
    for (const std::string& damaged : {replaced(sirius, "6.450891728", "6.45x"),      // not a number
                                       replaced(sirius, "6.450891728", "25.0000"),    // beyond 24h
                                       replaced(sirius, "-570", "-570.5"),            // not an integer
                                       replaced(sirius, "-1223", "-99999"),           // beyond 16 bits
                                       replaced(sirius, "-14,", ""),                  // an item short
                                       sirius + ",7",                                 // an item too many
                                       replaced(sirius, "Sirius\"", "Sirius"),        // unterminated quotation
                                       replaced(sirius, "Sirius", "Sirius and a long name")}) {
        dir.writeEdited(catalogueFile, sirius, damaged);
        try {
            loadStarCatalogue(dir.path() + catalogueFile);
            ADD_FAILURE() << "no error for " << damaged;
        } catch (const InstallationError& e) {
            EXPECT_EQ(e.file, dir.path() + catalogueFile);
            EXPECT_TRUE(e.detail.starts_with("line " + std::to_string(siriusLine) + ":")) << e.detail;
        }
    }
    dir.writeEdited(catalogueFile, sirius + "\n", "");
    EXPECT_THROW(loadStarCatalogue(dir.path() + catalogueFile), InstallationError);  // a star short
    EXPECT_THROW(loadStarCatalogue(dir.path() + "missing.txt"), InstallationError);
}

TEST(DeepSpaceLine, FixedColumnsWithNonDigitsAsZero) {
    struct Case {
        const char* line;
        const char* name;
        double rightAscension, declination;
        const char* description;
    } cases[] = {
        {"SGR 0525-66        0762212 65S59 Soft Gamma Ray Repeater", "SGR 0525-66       ", 76 + 22 / 60.0 + 12 / 3600.0,
         -(65 + 59 / 60.0), "Soft Gamma Ray Repeater"},
        {"Galactic Center    2653917 29S00 Z, strong IFR and radio, Black Hole within the core.", "Galactic Center   ",
         265 + 39 / 60.0 + 17 / 3600.0, -29, "Z, strong IFR and radio, Black Hole within the core."},
        {"RX J0502.9-6626    0754255,66S24,Accreting pulsar, p=4.06 sec", "RX J0502.9-6626   ",
         75 + 42 / 60.0 + 55 / 3600.0, -(66 + 24 / 60.0), "Accreting pulsar, p=4.06 sec"},
        {"Blank digits       1 53 0   5N 7 x", "Blank digits      ", 105 + 30 / 60.0, 5 + 7 / 60.0, "x"},
    };
    for (const Case& c : cases) {
        const auto object = readDeepSpaceLine(c.line);
        ASSERT_TRUE(object) << c.line;
        EXPECT_EQ(object->name, c.name);
        EXPECT_NEAR(object->rightAscension, c.rightAscension, 1e-12) << c.line;
        EXPECT_NEAR(object->declination, c.declination, 1e-12) << c.line;
        EXPECT_EQ(object->description, c.description);
    }
    EXPECT_FALSE(readDeepSpaceLine("SGR 0525-66        0762212 65S5"));
}

TEST(DeepSpaceTable, HoldsTheObjectsInTheirOrder) {
    const std::string path = test::sourceDataDir() + "deep_space.txt";
    const auto table = loadDeepSpaceTable(path);
    ASSERT_EQ(table.size(), static_cast<std::size_t>(deepSpaceObjectCount));
    EXPECT_EQ(table.front().name, "SGR 0525-66       ");
    EXPECT_EQ(table[4].name, "Galactic Center   ");
    EXPECT_EQ(table.back().name, "RX J0502.9-6626   ");
    for (const DeepSpaceObject& o : table) {
        EXPECT_TRUE(o.rightAscension >= 0 && o.rightAscension < 360) << o.name;
        EXPECT_LE(std::fabs(o.declination), 90) << o.name;
        EXPECT_FALSE(o.description.empty()) << o.name;
    }
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(deepSpaceObjectCount));
    EXPECT_EQ(lines.back().substr(26, 1) + lines.back().substr(32, 1), ",,");  // written with commas

    test::ScratchDir dir;
    dir.writeEdited("deep_space.txt", lines[9] + "\n", "SS433\n");
    try {
        loadDeepSpaceTable(dir.path() + "deep_space.txt");
        ADD_FAILURE() << "no error for a short line";
    } catch (const InstallationError& e) {
        EXPECT_EQ(e.detail, "line 10 is short");
    }
    dir.writeEdited("deep_space.txt", lines.back() + "\n", "");
    EXPECT_THROW(loadDeepSpaceTable(dir.path() + "deep_space.txt"), InstallationError);  // a line missing
}

TEST(LocalSky, HorizontalPositionOnTheMeridianAndTheHorizon) {
    const LocalSky sky = localSky(100, 50);
    HorizontalPosition south = horizontalPosition(100, 20, sky);  // culminating south of the zenith
    EXPECT_NEAR(south.azimuth, 0, 1e-9);
    EXPECT_NEAR(south.altitude, 60, 1e-9);
    HorizontalPosition north = horizontalPosition(100, 70, sky);  // culminating north of the zenith
    EXPECT_NEAR(north.azimuth, 180, 1e-9);
    EXPECT_NEAR(north.altitude, 70, 1e-9);
    HorizontalPosition west = horizontalPosition(10, 0, sky);  // on the equator six hours west
    EXPECT_NEAR(west.azimuth, 90, 1e-9);
    EXPECT_NEAR(west.altitude, 0, 1e-9);
    HorizontalPosition east = horizontalPosition(190, 0, sky);
    EXPECT_NEAR(east.azimuth, 270, 1e-9);
}

TEST(LocalSky, AngleTimeIsTheSiderealIntervalWithinTwelveHours) {
    EXPECT_DOUBLE_EQ(angleTime(40, 10), 2);
    EXPECT_NEAR(angleTime(10, 350), 20.0 / 15, 1e-12);
    EXPECT_NEAR(angleTime(350, 10), -20.0 / 15, 1e-12);
    EXPECT_DOUBLE_EQ(angleTime(190, 10), 12);
    EXPECT_DOUBLE_EQ(angleTime(10, 190), -12);
    EXPECT_DOUBLE_EQ(angleTime(neverAngle, 10), 24);
}

TEST(SkyTables, PassagesOfCircumpolarAndNeverRisingPositions) {
    Passages p = passagesOf(100, 120, 70);
    EXPECT_NEAR(p.upperMeridian, 2, 1e-12);
    EXPECT_NEAR(p.lowerMeridian, -10, 1e-12);
    EXPECT_NEAR(p.rising, -6, 1e-12);
    EXPECT_NEAR(p.setting, 10, 1e-12);
    EXPECT_FALSE(p.circumpolar);
    EXPECT_TRUE(passagesOf(100, 180, 70).circumpolar);
    p = passagesOf(100, 0, 70);  // never rises: rising and setting at the upper meridian
    EXPECT_DOUBLE_EQ(p.rising, p.upperMeridian);
    EXPECT_DOUBLE_EQ(p.setting, p.upperMeridian);
    p = passagesOf(30, 30, 200);  // rising at a sidereal angle of exactly 0
    EXPECT_NEAR(p.rising, -200 / 15.0 + 24, 1e-12);
}

// A chart at latitude 50 with identity frames and the Sun of early January: stars near their
// catalogue places.
ChartRecord skyChart() {
    ChartRecord chart = test::houseChart(50, 100, 23.44);
    chart.chartJD = j2000;
    chart.frames.obliquities[1] = {chart.sinObliquity, chart.cosObliquity};
    chart.positions[2][col::rightAscension] = 280;
    chart.positions[2][col::declination] = -23;
    chart.sunEquatorial = {toVector(280, -23, 0.983), toVector(10, 0, 0.0172)};
    return chart;
}

TEST(SkyTables, MagnitudeLimitOfEachAnswer) {
    const ChartRecord chart = skyChart();
    PointTable points;
    points[1].name = "Moon     ";
    points[2].name = "Sun      ";
    const int entries = starCatalogueSize + 2;
    auto listed = [&](int button, bool stars) {
        int count = 0;
        for (int e = 1; e <= entries; ++e)
            if ((e <= starCatalogueSize) == stars && fixedStarRow(chart, catalogue(), points, e, limitingMagnitude(button)))
                ++count;
        return count;
    };
    int toOneAndAHalf = 0;
    for (const StarRecord& s : catalogue()) toOneAndAHalf += s.magnitude <= 15;
    EXPECT_EQ(listed(1, true), toOneAndAHalf);
    EXPECT_EQ(listed(1, false), 2);  // the chart's points count as magnitude 1.0
    EXPECT_EQ(listed(5, true), starCatalogueSize);
    EXPECT_TRUE(withinMagnitudeLimit(1.5, 1.5));
    EXPECT_FALSE(withinMagnitudeLimit(1.6, 1.5));
}

class SkyRowText : public ::testing::Test {
protected:
    void SetUp() override {
        tables = loadBuiltinTables(test::sourceDataDir());
        nt.signs = &tables.signs;
    }
    BuiltinTables tables;
    Notation nt;
};

TEST_F(SkyRowText, CircumpolarStarsAndObjects) {
    const ChartRecord chart = skyChart();
    int polaris = 0, sirius = 0;
    for (int n = 1; n <= starCatalogueSize; ++n) {
        if (catalogue()[n - 1].name.starts_with("alfUMi")) polaris = n;
        if (catalogue()[n - 1].name.starts_with("alfCMa")) sirius = n;
    }
    const ListRow high = fixedStarRow(nt, *fixedStarRow(chart, catalogue(), tables.points, polaris, 5.5));
    ASSERT_EQ(high.size(), 12u);
    EXPECT_EQ(high[0], "alfUMi Polaris       ");
    EXPECT_EQ(high[10], "circumpolar");
    EXPECT_EQ(high[11], "circumpolar");
    const ListRow low = fixedStarRow(nt, *fixedStarRow(chart, catalogue(), tables.points, sirius, 5.5));
    ASSERT_EQ(low.size(), 12u);
    EXPECT_NE(low[10], "circumpolar");

    const auto& boundaries = tables.constellations;
    const auto object = readDeepSpaceLine("Near the pole      0300000 85N00 Always up");
    const ListRow deep = deepSpaceRow(nt, deepSpaceRow(chart, *object, boundaries));
    ASSERT_EQ(deep.size(), 11u);
    EXPECT_EQ(deep[8], "circunpolar");
    EXPECT_EQ(deep[9], "circunpolar");
    EXPECT_EQ(deep[10], "Always up");
    const ListRow sun = deepSpaceRow(nt, deepSpacePointRow(chart, tables.points, 2, boundaries));
    EXPECT_EQ(sun[0], "Sun      ");
    EXPECT_EQ(sun[3], "Sgr");
    EXPECT_EQ(sun[10], "");  // no description
}

}  // namespace
}  // namespace orvel
