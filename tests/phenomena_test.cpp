// The phenomena search: the body rules and default steps of its kinds, the aspect chooser's
// harmonics, and the command in batch (ingresses, stations, eclipse marks, refusals).
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "chart/phenomena.h"
#include "support/session.h"

namespace orvel {
namespace {

using namespace phenomenon;
using test::runSession;
using test::TempDataDir;

TEST(PhenomenaRules, BodiesEachKindRefuses) {
    struct Case {
        int kind, first, second;
        bool searchable;
    };
    const Case cases[] = {
        {perihelia, 3, 0, true},           {perihelia, 1, 0, false},         {perihelia, 2, 0, false},
        {helioLatitudeZero, 2, 0, false},  {helioDistanceCrossing, 3, 5, true}, {helioDistanceCrossing, 2, 5, false},
        {helioDistanceCrossing, 5, 0, false}, {helioFourthHarmonic, 5, 0, false}, {helioFourthHarmonic, 1, 5, false},
        {helioFourthHarmonic, 5, 6, true},  {planetocentricDistance, 1, 4, false}, {planetocentricDistance, 4, 5, true},
        {aspect, 2, 0, false},              {aspect, 2, 2, false},            {aspect, 1, 2, true},
        {parallel, 5, 0, false},            {separationExtremes, 1, 2, true}, {apogeePerigee, 99, 0, false},
        {apogeePerigee, 1, 0, true},        {galacticCentre, 1, 0, false},    {galacticCentre, 2, 0, true},
        {perihelia, 98, 0, false},          {helioFourthHarmonic, 5, 100, false}, {station, 100, 0, true},
        {ingress, 0, 0, false},             {barycentreStation, 0, 0, true},  {0, 2, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(phenomenonSearchable(c.kind, {c.first, c.second}), c.searchable)
            << "kind " << c.kind << " bodies " << c.first << ", " << c.second;
}

TEST(PhenomenaRules, DefaultStepsByTheSmallerBody) {
    const std::pair<int, double> steps[] = {{1, 0.75}, {2, 5},  {5, 5},    {6, 20},   {7, 20}, {8, 40},
                                            {10, 40},  {50, 40}, {94, 5},  {98, 5},   {99, 0.5}, {100, 0.01},
                                            {102, 0.01}, {104, 5}};
    for (auto [body, step] : steps) EXPECT_EQ(defaultPhenomenonStep(body), step) << body;
    EXPECT_EQ(phenomenonStep(1, {8, 0}), 40);  // a step of 1 becomes 40 days for Uranus
    EXPECT_EQ(phenomenonStep(2, {8, 0}), 2);
    EXPECT_EQ(phenomenonStep(1, {1, 8}), 0.75);
    EXPECT_STREQ(phenomenonKind(12).caption, "SIGN INGRESS");
    EXPECT_STREQ(phenomenonKind(19).caption, "STATIONARY SOLAR BARYCENTER");
}

TEST(PhenomenaRules, AspectChooserHarmonics) {
    const double expected[] = {0, 1, 2, 5, 7, 6, 12, 0};
    for (int button = 0; button <= 7; ++button) EXPECT_EQ(aspectHarmonic(button), expected[button]) << button;
}

const std::string phenomena = "menu Phenomena (search)\n";

std::string yearRange(int year, const std::string& step = "1") {
    const std::string y = std::to_string(year), next = std::to_string(year + 1);
    return "answer ;Text1a=1;Text1b=1;Text1c=" + y + ";Text2a=1;Text2b=1;Text2c=" + next + ";step=" + step + "\n";
}

// The event lines: a date and a time at their columns.
std::vector<std::string> events(const std::string& output) {
    static const std::regex line(R"(.* (\d\d/\d\d/\d{4}) +\d+h\d\dm\d\ds$)");
    std::vector<std::string> found;
    std::istringstream in(output);
    for (std::string l; std::getline(in, l);)
        if (std::regex_match(l, line)) found.push_back(l);
    return found;
}

TEST(PhenomenaSession, SunIngressesOfAYearAreTwelve) {
    TempDataDir dir;
    auto s = runSession(phenomena + "answer ;srch12=1\nanswer 2\n" + yearRange(2024), dir);
    ASSERT_EQ(s->status, 0);
    const auto found = events(s->output());
    ASSERT_EQ(found.size(), 12u) << s->output();
    EXPECT_NE(found[2].find("  0\u00B000'00\" Ari"), std::string::npos) << found[2];
    EXPECT_NE(found[2].find("20/03/2024  3h06m"), std::string::npos) << found[2];  // the equinox at 3h06m UT
    EXPECT_TRUE(s->traced("message \"    OUT OF RANGE\" buttons \"OK\" default 1"));
}

TEST(PhenomenaSession, MercuryStationsComeInPairsThreeWeeksApart) {
    TempDataDir dir;
    auto s = runSession(phenomena + "answer ;srch10=1\nanswer 3\n" + yearRange(2024), dir);
    ASSERT_EQ(s->status, 0);
    const auto found = events(s->output());
    // 2 January (direct), then three pairs: 1 and 25 April, 5 and 28 August, 26 November and 15 December.
    ASSERT_EQ(found.size(), 7u) << s->output();
    const char* dates[] = {"02/01/2024", "01/04/2024", "25/04/2024", "05/08/2024", "28/08/2024", "26/11/2024", "15/12/2024"};
    for (std::size_t i = 0; i < found.size(); ++i) EXPECT_NE(found[i].find(dates[i]), std::string::npos) << found[i];
}

TEST(PhenomenaSession, NewMoonsCloseEnoughForAnEclipseAreMarked) {
    TempDataDir dir;
    auto s = runSession(phenomena + "answer ;srch18=1\nanswer 1,2\n" + yearRange(2024), dir);
    ASSERT_EQ(s->status, 0);
    int eclipses = 0;
    for (const std::string& e : events(s->output())) {
        if (e.find("   ECLIPSE  ") == std::string::npos) continue;
        ++eclipses;
        EXPECT_TRUE(e.find("08/04/2024") != std::string::npos || e.find("02/10/2024") != std::string::npos) << e;
    }
    EXPECT_EQ(eclipses, 2);  // the total eclipse of 8 April and the annular one of 2 October
}

TEST(PhenomenaSession, RefusedBodiesAndStepsListNothing) {
    TempDataDir dir;
    auto s = runSession(phenomena + "answer ;srch1=1\nanswer 1\n" + phenomena + "answer ;srch14=1\nanswer 5\n" + phenomena +
                            "answer ;srch5=1\nanswer 5\n" + yearRange(2024, "-2") + phenomena +
                            "answer ;srch11=1\nanswer 7\n",
                        dir);
    ASSERT_EQ(s->status, 0);
    int outOfRange = 0;
    for (const std::string& line : s->ui->trace()) outOfRange += line == "message \"    OUT OF RANGE\" buttons \"OK\" default 1";
    EXPECT_EQ(outOfRange, 3);
    EXPECT_TRUE(s->traced("message \"|CHOOSE|THE|ASPECT|HARMONIC|TO SEARCH\" buttons \"2|4|5|7|12|24|CANCEL\" default 2"));
    EXPECT_TRUE(events(s->output()).empty());
}

TEST(PhenomenaSession, AspectHarmonicFourFindsEveryQuarter) {
    TempDataDir dir;
    // The Moon and the Sun in January 2024: last quarter, new moon, first quarter, full moon.
    auto s = runSession(phenomena + "answer ;srch11=1\nanswer 2\nanswer 1,2\n" +
                            "answer ;Text1a=1;Text1b=1;Text1c=2024;Text2a=1;Text2b=2;Text2c=2024;step=1\n",
                        dir);
    ASSERT_EQ(s->status, 0);
    const auto found = events(s->output());
    ASSERT_EQ(found.size(), 4u) << s->output();
    const char* instants[] = {"04/01/2024  3h30m", "11/01/2024 11h57m", "18/01/2024  3h52m", "25/01/2024 17h54m"};
    for (std::size_t i = 0; i < found.size(); ++i) EXPECT_NE(found[i].find(instants[i]), std::string::npos) << found[i];
}

TEST(PhenomenaSession, ListingToAFileSaysWhereItWrites) {
    TempDataDir dir;
    const std::string file = dir.file("ingresses.txt");
    auto s = runSession("menu file output\nanswer " + file + "\nanswer 1\n" + phenomena + "answer ;srch12=1\nanswer 2\n" +
                            yearRange(2024),
                        dir);
    ASSERT_EQ(s->status, 0);
    const std::string written = dir.read("ingresses.txt");
    EXPECT_NE(written.find("WRITING TO " + file), std::string::npos) << written;
    EXPECT_EQ(events(written).size(), 12u) << written;
}

}  // namespace
}  // namespace orvel
