// The close passes of the long-range bodies: reading close_passes.txt, which dates its finer records
// serve, the long-range route's choice between them and long.fle, and its falling back on long.fle
// when the file is missing or damaged.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "astro/calendar.h"
#include "astro/close_passes.h"
#include "astro/minor_bodies.h"
#include "support/scratch_dir.h"
#include "support/test_data.h"

namespace orvel {
namespace {

constexpr double longRangeFirstJD = 1720107.5, longRangeStep = 200;
constexpr std::size_t longRangeRecords = 3850;

double dayOfJD(double jd) { return jd - julianDayOffset; }

// A pass of body 11 with `records` records 10 days apart from JD 1983487.5 (record 2 at a long.fle
// record epoch, 1983507.5): x = 5 + r/10 AU, y = -2 AU, z = 0.25 AU in units of 1e-7 AU.
std::string passText(int records, int body = 11) {
    std::string text = "# made up\n" + std::to_string(body) + ",1983487.5,10," + std::to_string(records) + ",1e-07\n";
    for (int r = 0; r < records; ++r) text += std::to_string(50000000 + 1000000 * r) + ",-20000000,2500000\n";
    return text;
}

TEST(ClosePasses, RecordsServeFromTheThirdUpToTheThirdFromLast) {
    test::ScratchDir dir;
    dir.write("close_passes.txt", passText(12) + "\n# a second pass\n" + passText(6, 12));
    const std::vector<ClosePass> passes = loadClosePasses(dir.path() + "close_passes.txt");
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_EQ(passes[0].body, 11);
    EXPECT_EQ(passes[0].recordCount(), 12u);
    EXPECT_EQ(passes[1].body, 12);
    // Records 2 .. 8 of the first pass serve: JD 1983507.5 up to, not including, 1983577.5.
    for (double jd : {1983507.5, 1983531.25, 1983577.4}) {
        const auto s = closePassState(passes, 11, dayOfJD(jd));
        ASSERT_TRUE(s) << jd;
        EXPECT_NEAR(s->position[0], 5 + (jd - 1983487.5) / 100, 1e-12) << jd;
        EXPECT_NEAR(s->position[1], -2, 1e-12);
        EXPECT_NEAR(s->position[2], 0.25, 1e-12);
        EXPECT_NEAR(s->velocity[0], 0.01, 1e-14);
        EXPECT_NEAR(s->velocity[1], 0, 1e-14);
    }
    for (double jd : {1983507.4, 1983577.5, 1983600.5}) EXPECT_FALSE(closePassState(passes, 11, dayOfJD(jd))) << jd;
    EXPECT_FALSE(closePassState(passes, 13, dayOfJD(1983531.25)));
    // A pass of six records serves the dates between its records 2 and 3.
    EXPECT_TRUE(closePassState(passes, 12, dayOfJD(1983510.5)));
    EXPECT_FALSE(closePassState(passes, 12, dayOfJD(1983517.5)));
}

TEST(ClosePasses, AMissingOrDamagedFileGivesNoPasses) {
    test::ScratchDir dir;
    EXPECT_TRUE(loadClosePasses(dir.path() + "close_passes.txt").empty());
    const std::string good = passText(8);
    const std::string records = good.substr(good.find('\n', good.find('\n') + 1) + 1);  // after the header
    std::string sixRecordsPass = good + "11,1983487.5,10,6,1e-07\n";
    for (int r = 0; r < 5; ++r) sixRecordsPass += "1,2,3\n";  // and a sixth appended below
    const std::string damaged[] = {
        good.substr(0, good.size() - 12),                     // cut inside the last record
        good + "11,1983487.5,10,8,1e-07\n",                   // a header without its records
        good + "11,1983487.5,10,1000000000,1e-07\n",          // absurdly many records
        "11,1983487.5,10,8\n" + records,                      // a field missing from the header
        "11,1983487.5,0,8,1e-07\n" + records,                 // no step
        "11,1983487.5,10,8,-1e-07\n" + records,               // a negative unit
        passText(5),                                          // too few records to interpolate
        sixRecordsPass + "1,2,3.5\n",                         // not an integer
        sixRecordsPass + "1,2,2147483648\n",                  // beyond 32 bits
        sixRecordsPass + "1,2,3,4\n",                         // a field too many
        good + "\"unclosed\n",                                // not a table
    };
    for (const std::string& text : damaged) {
        dir.write("close_passes.txt", text);
        EXPECT_TRUE(loadClosePasses(dir.path() + "close_passes.txt").empty()) << text;
    }
    dir.write("close_passes.txt", good);
    EXPECT_EQ(loadClosePasses(dir.path() + "close_passes.txt").size(), 1u);
}

// The installation's long.fle cut after Chiron's block, with a close pass of our own beside it.
class LongRangeRoute : public ::testing::Test {
protected:
    static constexpr std::size_t longFleBytes = 4 * 3 * longRangeRecords * 2;

    void SetUp() override { dir.writeTruncated("long.fle", longFleBytes); }

    std::optional<StateVector> fromFile(double jd) const {
        IntegerFile file;
        file.open(dir.path() + "long.fle");
        return longRangeState(file, 11, dayOfJD(jd));
    }

    test::ScratchDir dir;
};

TEST_F(LongRangeRoute, TakesTheClosePassWhereItServesAndLongFleElsewhere) {
    dir.write("close_passes.txt", passText(12));
    MinorBodyFiles files;
    {
        const MinorBodyFiles::Holder open = files.open(dir.path());
        ASSERT_EQ(files.closePasses().size(), 1u);
        for (double jd : {1983507.5, 1983550.5, 1983577.4}) {
            const auto s = longRangeState(files, 11, dayOfJD(jd));
            ASSERT_TRUE(s) << jd;
            EXPECT_NEAR(s->position[1], -2, 1e-12) << jd;
        }
        for (double jd : {1983507.4, 1983577.5, 2451545.0}) {
            const auto s = longRangeState(files, 11, dayOfJD(jd));
            ASSERT_TRUE(s) << jd;
            EXPECT_EQ(s->position, fromFile(jd)->position) << jd;
        }
    }
    // The passes refine long.fle: with the files closed, or long.fle missing, neither serves and
    // long.fle is named.
    EXPECT_FALSE(longRangeState(files, 11, dayOfJD(1983550.5)));
    std::filesystem::remove(dir.path() + "long.fle");
    {
        const MinorBodyFiles::Holder open = files.open(dir.path());
        EXPECT_FALSE(longRangeState(files, 11, dayOfJD(1983550.5)));
        EXPECT_EQ(files.unreadableFiles(), std::vector<std::string>{"long.fle"});
    }
    // Only bodies 11 to 92 have the route, whatever the file holds.
    dir.writeTruncated("long.fle", longFleBytes);
    dir.write("close_passes.txt", passText(12, 10));
    MinorBodyFiles other;
    const MinorBodyFiles::Holder openOther = other.open(dir.path());
    EXPECT_FALSE(longRangeState(other, 10, dayOfJD(1983550.5)));
}

TEST_F(LongRangeRoute, FallsBackOnLongFleWithoutNamingAMissingOrDamagedClosePassFile) {
    for (const char* text : {"", "11,1983487.5,10,12,1e-07\n1,2,3\n"}) {
        if (*text) dir.write("close_passes.txt", text);
        MinorBodyFiles files;
        {
            const MinorBodyFiles::Holder open = files.open(dir.path());
            EXPECT_TRUE(files.closePasses().empty());
            const auto s = longRangeState(files, 11, dayOfJD(1983550.5));
            ASSERT_TRUE(s);
            EXPECT_EQ(s->position, fromFile(1983550.5)->position);
            EXPECT_TRUE(files.unreadableFiles().empty());
        }
        EXPECT_FALSE(longRangeState(files, 11, dayOfJD(1983550.5)));  // closed: neither file serves
    }
}

// The installed passes: their records at the epochs of long.fle records equal those records (both are
// the same positions in the same unit), so the route is continuous where a pass begins and ends.
TEST(InstalledClosePasses, AgreeWithLongFleAtItsRecords) {
    const std::vector<ClosePass> passes = loadClosePasses(test::sourceDataDir() + "close_passes.txt");
    ASSERT_FALSE(passes.empty());
    IntegerFile longFle;
    ASSERT_TRUE(longFle.open(test::sourceDataDir() + "long.fle"));
    for (const ClosePass& pass : passes) {
        ASSERT_GE(pass.body, firstLongRangeBody);
        ASSERT_LE(pass.body, lastLongRangeBody);
        int shared = 0;
        for (std::size_t r = 0; r < pass.recordCount(); ++r) {
            const double u = (pass.firstJD + pass.step * static_cast<double>(r) - longRangeFirstJD) / longRangeStep;
            if (u != std::floor(u)) continue;
            std::int32_t stored[3];
            ASSERT_TRUE(longFle.read(3 * longRangeRecords * static_cast<std::size_t>(pass.body - 10) +
                                         3 * static_cast<std::size_t>(u),
                                     stored));
            for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(pass.records[3 * r + k], stored[k]) << pass.body << " record " << r;
            ++shared;
        }
        EXPECT_GE(shared, 2) << pass.body;
        // The records served begin and end at long.fle records.
        const double first = (pass.firstJD + 2 * pass.step - longRangeFirstJD) / longRangeStep;
        const double end = (pass.firstJD + pass.step * static_cast<double>(pass.recordCount() - 3) - longRangeFirstJD) / longRangeStep;
        EXPECT_EQ(first, std::floor(first)) << pass.body;
        EXPECT_EQ(end, std::floor(end)) << pass.body;
    }
}

}  // namespace
}  // namespace orvel
