#include "astro/planet_tables.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <numeric>
#include <tuple>

#include "io/mapped_file.h"
#include "io/table_file.h"
#include "astro/angles.h"

namespace orvel {

namespace {

constexpr double gaussianGravitationalConstant = 0.01720209895;  // radians per day
constexpr std::size_t bytesPerTerm = 3 * sizeof(double);
constexpr double radiansPerArcsecond = radiansPerDegree / 3600.0;
constexpr double periodicTermUnit = 1e-7;
constexpr std::array<const char*, meanElementCount> elementNames{"a", "L", "e", "pi", "i", "node"};

int bodyOf(const std::string& path, const std::string& field, int first, int last) {
    int body = tableInteger(path, field);
    if (body < first || body > last) throw InstallationError{path, "bad body number " + field};
    return body;
}

int countOf(const std::string& path, const std::string& field) {
    int n = tableInteger(path, field);
    if (n < 0) throw InstallationError{path, "negative count " + field};
    return n;
}

// The terms of one coordinate, counted wide: a damaged index may hold counts whose sum no int holds.
std::int64_t termTotal(const SeriesIndexRow& row) { return std::accumulate(row.begin() + 1, row.end(), std::int64_t{0}); }

double littleEndianDouble(const std::byte* bytes) {
    std::uint64_t bits = 0;
    for (int k = 0; k < 8; ++k) bits |= static_cast<std::uint64_t>(bytes[k]) << (8 * k);
    return std::bit_cast<double>(bits);
}

std::array<double, 11> loadReciprocalMasses(const std::string& path) {
    std::array<double, 11> masses{};
    for (const auto& r : readTableFile(path, 9, 2)) {
        int body = bodyOf(path, r[0], 2, 10);
        if (masses[body] != 0) throw InstallationError{path, "body " + r[0] + " repeated"};
        masses[body] = tableNumber(path, r[1]);
        if (masses[body] <= 0) throw InstallationError{path, "bad reciprocal mass " + r[1]};
    }
    return masses;
}

std::array<double, 11> massFactorsOf(const std::array<double, 11>& reciprocalMass) {
    std::array<double, 11> factors{};
    for (int b = 2; b <= seriesBodyCount; ++b) factors[b] = gaussianGravitationalConstant * (1 + 1 / reciprocalMass[b]);
    return factors;
}

int elementOf(const std::string& path, const std::string& name) {
    for (int e = 0; e < meanElementCount; ++e)
        if (name == elementNames[e]) return e;
    throw InstallationError{path, "unknown element " + name};
}

// Angles are stored with the constant in degrees and the other coefficients in arc seconds.
double coefficientScale(int element, int power) {
    if (element == meanElement::semiMajorAxis || element == meanElement::eccentricity) return 1;
    return power == 0 ? radiansPerDegree : radiansPerArcsecond;
}

std::array<MeanElementPolynomials, 10> loadMeanElements(const std::string& path) {
    std::array<MeanElementPolynomials, 10> elements{};
    std::array<std::array<bool, meanElementCount>, 10> seen{};
    for (const auto& r : readTableFile(path, 8 * meanElementCount, 2 + meanElementPowers)) {
        int body = bodyOf(path, r[0], 2, 9);
        int e = elementOf(path, r[1]);
        if (seen[body][e]) throw InstallationError{path, "element repeated: " + r[0] + "," + r[1]};
        seen[body][e] = true;
        for (int k = 0; k < meanElementPowers; ++k)
            elements[body][e][k] = tableNumber(path, r[2 + k]) * coefficientScale(e, k);
    }
    return elements;
}

constexpr std::size_t semiMajorAxisTerms = std::tuple_size_v<decltype(PeriodicTerms::semiMajorAxis)>;
constexpr std::size_t meanLongitudeTerms = std::tuple_size_v<decltype(PeriodicTerms::meanLongitude)>;

// Position of a term among a body's periodic terms: those of the semi-major axis, then those of the
// mean longitude.
std::size_t periodicSlot(const std::string& path, const std::string& series, const std::string& number) {
    int k = tableInteger(path, number);
    if (series == "a" && k >= 1 && k <= static_cast<int>(semiMajorAxisTerms)) return k - 1;
    if (series == "L" && k >= 1 && k <= static_cast<int>(meanLongitudeTerms)) return semiMajorAxisTerms + k - 1;
    throw InstallationError{path, "bad term " + series + " " + number};
}

PeriodicTerm& termAt(PeriodicTerms& terms, std::size_t slot) {
    return slot < semiMajorAxisTerms ? terms.semiMajorAxis[slot] : terms.meanLongitude[slot - semiMajorAxisTerms];
}

std::array<PeriodicTerms, 10> loadPeriodicTerms(const std::string& path) {
    constexpr std::size_t termsPerBody = semiMajorAxisTerms + meanLongitudeTerms;
    std::array<PeriodicTerms, 10> terms{};
    std::array<std::array<bool, termsPerBody>, 10> seen{};
    for (const auto& r : readTableFile(path, 8 * termsPerBody, 6)) {
        int body = bodyOf(path, r[0], 2, 9);
        std::size_t slot = periodicSlot(path, r[1], r[2]);
        if (seen[body][slot]) throw InstallationError{path, "term repeated: " + r[0] + "," + r[1] + "," + r[2]};
        seen[body][slot] = true;
        termAt(terms[body], slot) = {tableInteger(path, r[3]), tableNumber(path, r[4]) * periodicTermUnit,
                                     tableNumber(path, r[5]) * periodicTermUnit};
    }
    return terms;
}

}  // namespace

SeriesIndex loadSeriesIndex(const std::string& path) {
    SeriesIndex index{};
    std::array<std::array<bool, 4>, seriesBodyCount + 1> seen{};
    for (const auto& r : readTableFile(path, 3 * seriesBodyCount, 9)) {
        int body = bodyOf(path, r[0], 1, seriesBodyCount);
        int coordinate = tableInteger(path, r[1]);
        if (coordinate < 1 || coordinate > 3 || seen[body][coordinate])
            throw InstallationError{path, "bad or repeated row " + r[0] + "," + r[1]};
        seen[body][coordinate] = true;
        for (int k = 0; k < 7; ++k) index[body][coordinate][k] = countOf(path, r[2 + k]);
        if (body > 1 && coordinate == 1 && index[body][1][0] < 1)
            throw InstallationError{path, "body " + r[0] + " has no first term"};
    }
    return index;
}

std::vector<SeriesTerm> loadSeriesTerms(const std::string& path, const SeriesIndex& index) {
    const MappedFile mapped(path);
    const std::span<const std::byte> bytes = mapped.bytes();
    return parseSeriesTerms({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, path, index);
}

std::vector<SeriesTerm> parseSeriesTerms(std::span<const char> content, const std::string& file, const SeriesIndex& index) {
    const std::span<const std::byte> bytes = std::as_bytes(content);
    if (bytes.size() % bytesPerTerm != 0) throw InstallationError{file, "size is not a whole number of terms"};
    std::vector<SeriesTerm> terms(bytes.size() / bytesPerTerm);
    static_assert(sizeof(SeriesTerm) == bytesPerTerm);
    if constexpr (std::endian::native == std::endian::little) {
        if (!terms.empty()) std::memcpy(terms.data(), bytes.data(), bytes.size());
    } else {
        for (std::size_t j = 0; j < terms.size(); ++j) {
            const std::byte* t = bytes.data() + j * bytesPerTerm;
            terms[j] = {littleEndianDouble(t), littleEndianDouble(t + 8), littleEndianDouble(t + 16)};
        }
    }
    for (int body = 2; body <= seriesBodyCount; ++body) {
        std::int64_t last = index[body][1][0] - 1;
        for (int c = 1; c <= 3; ++c) last += termTotal(index[body][c]);
        if (last > static_cast<std::int64_t>(terms.size()))
            throw InstallationError{file, "too short for body " + std::to_string(body) + " of the index"};
    }
    return terms;
}

PlanetTables loadPlanetTables(const std::string& installDir) {
    PlanetTables tables;
    tables.index = loadSeriesIndex(installDir + "vsopm_index.txt");
    tables.terms = loadSeriesTerms(installDir + "vsopm.fle", tables.index);
    tables.reciprocalMass = loadReciprocalMasses(installDir + "masses.txt");
    tables.massFactor = massFactorsOf(tables.reciprocalMass);
    tables.meanElements = loadMeanElements(installDir + "mean_elements.txt");
    tables.periodicTerms = loadPeriodicTerms(installDir + "mean_element_terms.txt");
    return tables;
}

}  // namespace orvel
