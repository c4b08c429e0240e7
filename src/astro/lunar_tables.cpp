#include "astro/lunar_tables.h"

#include <numbers>

#include "io/table_file.h"
#include "astro/angles.h"

namespace orvel {

namespace {

// Scale of the argument coefficients of the rate table: c2, c3 and c4 are stored in units of 1e-4,
// 1e-6 and 1e-8 degrees per century^k.
constexpr std::array<double, 5> argumentScale{1, 1, 1e-4, 1e-6, 1e-8};

std::size_t mainProblemSize(const SeriesIndex& index) {
    std::size_t n = 0;
    for (int c = 1; c <= lunarCoordinateCount; ++c) n += index[1][c][0];
    return n;
}

std::size_t perturbationSize(const SeriesIndex& index) {
    std::size_t n = 0;
    for (int c = 1; c <= lunarCoordinateCount; ++c)
        for (int p = 0; p < lunarPerturbationPowers; ++p) n += index[1][c][1 + p];
    return n;
}

template <std::size_t N>
std::array<int, N> multipliersOf(const std::string& path, const std::vector<std::string>& r, std::size_t first) {
    std::array<int, N> m{};
    for (std::size_t k = 0; k < N; ++k) m[k] = tableInteger(path, r[first + k]);
    return m;
}

void loadMainProblem(const std::string& path, const SeriesIndex& index, LunarTables& tables) {
    auto records = readTableFile(path, mainProblemSize(index), 5);
    auto r = records.begin();
    for (int c = 0; c < lunarCoordinateCount; ++c)
        for (int k = 0; k < index[1][c + 1][0]; ++k, ++r)
            tables.series[c].mainProblem.push_back({multipliersOf<4>(path, *r, 0), tableNumber(path, (*r)[4])});
}

// The first field of a row is its number, which the program does not use.
void loadPerturbations(const std::string& path, const SeriesIndex& index, LunarTables& tables) {
    auto records = readTableFile(path, perturbationSize(index), 16);
    auto r = records.begin();
    for (int c = 0; c < lunarCoordinateCount; ++c)
        for (int p = 0; p < lunarPerturbationPowers; ++p)
            for (int k = 0; k < index[1][c + 1][1 + p]; ++k, ++r)
                tables.series[c].perturbations[p].push_back(
                    {multipliersOf<13>(path, *r, 1), tableNumber(path, (*r)[14]), tableNumber(path, (*r)[15])});
}

std::vector<ApsisRateTerm> loadApsisRates(const std::string& path) {
    std::vector<ApsisRateTerm> terms;
    for (const auto& r : readTableFile(path, apsisRateTermCount, 6)) {
        ApsisRateTerm t;
        t.amplitude = tableNumber(path, r[0]) * radiansPerDegree;
        for (std::size_t k = 0; k < t.argument.size(); ++k)
            t.argument[k] = tableNumber(path, r[1 + k]) * argumentScale[k] * radiansPerDegree;
        terms.push_back(t);
    }
    return terms;
}

std::vector<ApsidesTerm> loadApsides(const std::string& path) {
    std::vector<ApsidesTerm> terms;
    for (const auto& r : readTableFile(path, apsidesTermCount, 5))
        terms.push_back({tableInteger(path, r[0]), tableInteger(path, r[1]), tableInteger(path, r[2]),
                         tableNumber(path, r[3]), tableNumber(path, r[4])});
    return terms;
}

}  // namespace

LunarTables loadLunarTables(const std::string& installDir, const SeriesIndex& index) {
    LunarTables tables;
    loadMainProblem(installDir + "lunar_main.txt", index, tables);
    loadPerturbations(installDir + "lunar_perturbations.txt", index, tables);
    tables.apsisRates = loadApsisRates(installDir + "node_apogee_rates.txt");
    tables.apsides = loadApsides(installDir + "lunar_apsides.txt");
    return tables;
}

const AngleSeries& arrangedLunarSeries(const LunarTables& tables) {
    return tables.arranged.get([&] { return arrangeLunarSeries(tables.series); });
}

AngleSeries arrangeLunarSeries(const std::array<LunarCoordinateSeries, lunarCoordinateCount>& series) {
    AngleSeriesBuilder builder(maximumAngleArguments, 1);
    for (int c = 0; c < lunarCoordinateCount; ++c) {
        const bool cosine = c == lunarCoordinate::distance;
        builder.beginGroup();
        for (const LunarMainTerm& t : series[c].mainProblem) {
            const std::array<double, 1> coefficient{t.coefficient}, none{0.0};
            builder.addTerm(t.multipliers, cosine ? none : coefficient, cosine ? coefficient : none);
        }
        for (const auto& power : series[c].perturbations) {
            builder.beginGroup();
            for (const LunarPerturbationTerm& t : power)
                builder.addTerm(t.multipliers, std::array{t.sine}, std::array{t.cosine});
        }
    }
    return builder.finish();
}

}  // namespace orvel
