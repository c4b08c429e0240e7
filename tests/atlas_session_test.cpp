// Chart entry with the atlas: a place found by name fills the longitude and latitude, and a clock time
// read as the civil time of that place gives the same chart as the universal time.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/atlas_entry.h"
#include "io/atlas.h"
#include "support/session.h"
#include "support/test_data.h"

namespace orvel {
namespace {

using test::runSession;
using test::TempDataDir;

AtlasPlace houston() {
    const Atlas atlas = Atlas::load(test::sourceDataDir() + atlasFileName);
    AtlasSearchResult result = atlas.search("Houston", 1);
    EXPECT_EQ(result.status, AtlasSearchStatus::found);
    return result.places.at(0);
}

// The report lines of a session: the radix heading and listing.
std::string listing(const std::string& output) { return output.substr(output.find("ORVEL ")); }

TEST(AtlasSession, CivilTimeOfHoustonGivesTheUniversalTimeChart) {
    const AtlasPlace place = houston();
    ASSERT_EQ(place.zone, "America/Chicago");
    TempDataDir civilDir, universalDir;
    auto civil = runSession("menu Radix\nanswer 20 07 1969\nanswer 15h17m40s;ct=1\nanswer Houston\nanswer 1\n"
                            "answer\nanswer\nanswer Apollo 11\n",
                            civilDir);
    auto universal = runSession("menu Radix\nanswer 20 07 1969\nanswer 20h17m40s\nanswer " +
                                    longitudeEntryText(place.longitude) + "\nanswer " +
                                    latitudeEntryText(place.latitude) + "\nanswer Apollo 11\n",
                                universalDir);
    ASSERT_EQ(civil->status, 0);
    ASSERT_EQ(universal->status, 0);
    EXPECT_TRUE(civil->ui->scriptFinished());
    EXPECT_NE(civil->output().find("UT 20h17m40s"), std::string::npos) << civil->output();
    EXPECT_EQ(listing(civil->output()), listing(universal->output()));
    EXPECT_NEAR(civil->program->chart.chartJD, universal->program->chart.chartJD, 1e-9);
}

TEST(AtlasSession, AtlasButtonFillsTheLongitudeAndLatitude) {
    const AtlasPlace place = houston();
    TempDataDir dir;
    auto s = runSession("menu Radix\nanswer 20 07 1969\nanswer 20h17m40s\nanswer ;press=atlas\nanswer Houston\n"
                        "answer 1\nanswer\nanswer\nanswer Apollo 11\n",
                        dir);
    ASSERT_EQ(s->status, 0);
    EXPECT_EQ(s->program->entry.longitudeText, longitudeEntryText(place.longitude));
    EXPECT_EQ(s->program->entry.latitudeText, latitudeEntryText(place.latitude));
    EXPECT_NEAR(s->program->chart.observer.longitude, place.longitude, 1.0 / 3600);
}

// A clock time that did not happen (the clocks went forward) is refused and the time asked again.
TEST(AtlasSession, MissingClockTimeIsRefused) {
    TempDataDir dir;
    auto s = runSession("menu Radix\nanswer 14 03 2021\nanswer 02h30m00s;ct=1\nanswer New York\nanswer 1\nanswer\n"
                        "answer 03h30m00s;ct=1\nanswer\nanswer\nanswer NY\n",
                        dir);
    ASSERT_EQ(s->status, 0);
    EXPECT_NE(s->traceText().find("the clocks went forward"), std::string::npos) << s->traceText();
    EXPECT_NE(s->output().find("UT 7h30m00s"), std::string::npos) << s->output();  // 03:30 EDT
}

// Without the atlas file the ATLAS button says so and the entry goes on with a typed place.
TEST(AtlasSession, MissingAtlasIsNamedAndTheEntryGoesOn) {
    TempDataDir dir;
    std::filesystem::remove(dir.file(atlasFileName));
    auto s = runSession("menu Radix\nanswer 20 07 1969\nanswer 20h17m40s\nanswer ;press=atlas\nanswer\n"
                        "answer 095W0524\nanswer 29N3334\nanswer Apollo 11\n",
                        dir);
    ASSERT_EQ(s->status, 0);
    EXPECT_NE(s->traceText().find(atlasFileName), std::string::npos) << s->traceText();
    EXPECT_NE(s->output().find("Sun      =  27,55 Can"), std::string::npos) << s->output();
}

}  // namespace
}  // namespace orvel
