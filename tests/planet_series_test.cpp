// The planetary series file vsopm.fle and its index table: the file reproduces the authors' check
// values of VSOP87 version A, holds every published term, and its loader rejects damaged files.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "astro/planet_tables.h"
#include "io/csv.h"
#include "io/table_file.h"
#include "support/fixtures.h"
#include "support/scratch_dir.h"
#include "support/test_data.h"

namespace orvel {
namespace {

struct StateVector {
    std::array<double, 3> position{};  // AU
    std::array<double, 3> velocity{};  // AU per day
};

// A plain sum of the series of one body: the groups of the index follow each other from the body's
// first term, X then Y then Z, each by power of tau.
StateVector seriesState(const PlanetTables& tables, int body, double julianDay) {
    double tau = (julianDay - 2451545.0) / 365250.0;
    StateVector s;
    int term = tables.index[body][1][0] - 1;
    for (int c = 0; c < 3; ++c) {
        for (int power = 0; power < 6; ++power) {
            double sum = 0, derivative = 0;
            for (int k = 0; k < tables.index[body][c + 1][power + 1]; ++k, ++term) {
                const SeriesTerm& t = tables.terms[term];
                double angle = t.phase + t.frequency * tau;
                sum += t.amplitude * std::cos(angle);
                derivative -= t.amplitude * t.frequency * std::sin(angle);
            }
            s.position[c] += std::pow(tau, power) * sum;
            s.velocity[c] += std::pow(tau, power) * derivative;
            if (power > 0) s.velocity[c] += power * std::pow(tau, power - 1) * sum;
        }
        s.velocity[c] /= 365250.0;
    }
    return s;
}

PlanetTables seriesTables() {
    PlanetTables tables;
    tables.index = loadSeriesIndex(test::sourceDataDir() + "vsopm_index.txt");
    tables.terms = loadSeriesTerms(test::sourceDataDir() + "vsopm.fle", tables.index);
    return tables;
}

double number(const std::string& field) { return parseNumber(field).value(); }

TEST(PlanetSeries, ReproducesEveryVsop87aCheckValue) {
    const PlanetTables tables = seriesTables();
    auto cases = readTableFile(test::fixturePath("vsop87a_check.txt"), 90, 8);
    for (const auto& c : cases) {
        int body = static_cast<int>(number(c[0]));
        StateVector s = seriesState(tables, body, number(c[1]));
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(s.position[k], number(c[2 + k]), 1e-10) << "body " << body << " JD " << c[1] << " x" << k;
            EXPECT_NEAR(s.velocity[k], number(c[5 + k]), 1e-10) << "body " << body << " JD " << c[1] << " x'" << k;
        }
    }
}

int bodyTotal(const SeriesIndex& index, int body) {
    int n = 0;
    for (int c = 1; c <= 3; ++c)
        for (int p = 1; p <= 6; ++p) n += index[body][c][p];
    return n;
}

TEST(PlanetSeries, HoldsEveryPublishedTermContiguously) {
    const PlanetTables tables = seriesTables();
    // Terms of the published files, and the first terms the program's layout gives the bodies.
    const std::map<int, std::pair<int, int>> bodies{
        {2, {3538, 1}},     {3, {6359, 3539}},  {4, {2357, 9898}},  {5, {7073, 12255}}, {6, {4434, 19328}},
        {7, {7512, 23762}}, {8, {5289, 31274}}, {9, {2636, 36563}}, {10, {3322, 39199}},
    };
    int next = 1;
    for (const auto& [body, expected] : bodies) {
        EXPECT_EQ(bodyTotal(tables.index, body), expected.first) << "body " << body;
        EXPECT_EQ(tables.index[body][1][0], expected.second) << "body " << body;
        EXPECT_EQ(tables.index[body][1][0], next) << "body " << body;
        next += bodyTotal(tables.index, body);
    }
    EXPECT_EQ(tables.terms.size(), 42520u);
    EXPECT_EQ(std::filesystem::file_size(test::sourceDataDir() + "vsopm.fle"), 42520u * 24u);
}

TEST(PlanetSeries, IndexGivesEachCoordinatesFirstTerm) {
    const SeriesIndex index = seriesTables().index;
    for (int body = 2; body <= seriesBodyCount; ++body)
        for (int c = 2; c <= 3; ++c) {
            int previous = index[body][c - 1][0];
            for (int p = 1; p <= 6; ++p) previous += index[body][c - 1][p];
            EXPECT_EQ(index[body][c][0], previous) << "body " << body << " coordinate " << c;
        }
}

TEST(PlanetSeries, LoaderRejectsDamagedFiles) {
    test::ScratchDir dir;
    dir.copyFromData("vsopm_index.txt");
    SeriesIndex index = loadSeriesIndex(dir.path() + "vsopm_index.txt");

    EXPECT_THROW(loadSeriesTerms(dir.path() + "vsopm.fle", index), InstallationError);  // missing
    dir.write("vsopm.fle", "");
    EXPECT_THROW(loadSeriesTerms(dir.path() + "vsopm.fle", index), InstallationError);  // empty
    dir.writeTruncated("vsopm.fle", 42519 * 24);
    EXPECT_THROW(loadSeriesTerms(dir.path() + "vsopm.fle", index), InstallationError);  // a term short
    dir.writeTruncated("vsopm.fle", 42520 * 24 - 4);
    EXPECT_THROW(loadSeriesTerms(dir.path() + "vsopm.fle", index), InstallationError);  // part of a term

    // Counts whose sum wraps around in 32 bits to what the file holds would send the series beyond it.
    SeriesIndex huge = index;
    huge[2][1] = {huge[2][1][0], 2147483647, 2147483647, 2, 0, 0, 0};
    EXPECT_THROW(loadSeriesTerms(test::sourceDataDir() + "vsopm.fle", huge), InstallationError);

    dir.writeTruncated("vsopm_index.txt", std::filesystem::file_size(test::sourceDataDir() + "vsopm_index.txt") - 20);
    EXPECT_THROW(loadSeriesIndex(dir.path() + "vsopm_index.txt"), InstallationError);  // last row cut
    dir.write("vsopm_index.txt", "2,1,1,843,491,204,18,x5,6\n");
    EXPECT_THROW(loadSeriesIndex(dir.path() + "vsopm_index.txt"), InstallationError);  // malformed
}

}  // namespace
}  // namespace orvel
