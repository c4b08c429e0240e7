#pragma once
// The tables of the planetary theory, read once at start-up: the series file vsopm.fle and its index
// table, the mass factors, and the mean elements of the planets with their long-period terms.
#include <array>
#include <span>
#include <string>
#include <vector>

namespace orvel {

// Index rows exist for the bodies 1 (Moon) to 10 (Earth-Moon barycentre).
inline constexpr int seriesBodyCount = 10;

// One row of the index table. Planets: the number (counting from 1) of the coordinate's first term in
// vsopm.fle (on the X row it is the body's first term), then the term counts of the powers 0..5 of
// tau. Moon: the number of main-problem terms, the perturbation counts of the powers 0..3 of T, 0, 0.
using SeriesIndexRow = std::array<int, 7>;

// Indexed [body 1..10][coordinate 1..3]; entries 0 are unused.
using SeriesIndex = std::array<std::array<SeriesIndexRow, 4>, seriesBodyCount + 1>;

// One term of vsopm.fle: it contributes amplitude cos(phase + frequency tau) (AU, radians, radians
// per Julian millennium).
struct SeriesTerm {
    double amplitude = 0;
    double phase = 0;
    double frequency = 0;
};

// The six mean elements, in the order of the mean-elements table.
namespace meanElement {
inline constexpr int semiMajorAxis = 0;
inline constexpr int longitude = 1;
inline constexpr int eccentricity = 2;
inline constexpr int perihelion = 3;
inline constexpr int inclination = 4;
inline constexpr int node = 5;
}  // namespace meanElement
inline constexpr int meanElementCount = 6;
inline constexpr int meanElementPowers = 7;  // tau^0..tau^6

// Coefficients of tau^0..tau^6: AU for the semi-major axis, radians for the angles.
using MeanElementPolynomials = std::array<std::array<double, meanElementPowers>, meanElementCount>;

// A long-period term: amplitude cosine and sine (AU or radians) of the argument multiplier x 0.3595362 tau.
struct PeriodicTerm {
    int multiplier = 0;
    double cosine = 0;
    double sine = 0;
};

struct PeriodicTerms {
    std::array<PeriodicTerm, 9> semiMajorAxis;   // term 9 is multiplied by tau
    std::array<PeriodicTerm, 10> meanLongitude;  // terms 9 and 10 are multiplied by tau
};

struct PlanetTables {
    SeriesIndex index{};
    std::vector<SeriesTerm> terms;           // term j (counting from 1) is terms[j - 1]
    std::array<double, 11> reciprocalMass{};  // bodies 2..10
    std::array<double, 11> massFactor{};      // k (1 + 1/m), k the Gaussian constant; bodies 2..10
    std::array<MeanElementPolynomials, 10> meanElements{};  // bodies 2..9
    std::array<PeriodicTerms, 10> periodicTerms{};          // bodies 2..9
};

// The readers below throw InstallationError on a missing, short or malformed file.
SeriesIndex loadSeriesIndex(const std::string& path);
// The terms of vsopm.fle; every body's block of the index must lie inside the file.
std::vector<SeriesTerm> loadSeriesTerms(const std::string& path, const SeriesIndex& index);
// The same for the file's bytes already in memory; `file` names them in the error.
std::vector<SeriesTerm> parseSeriesTerms(std::span<const char> bytes, const std::string& file, const SeriesIndex& index);
PlanetTables loadPlanetTables(const std::string& installDir);

}  // namespace orvel
