#include "astro/minor_bodies.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "astro/calendar.h"
#include "astro/frames.h"
#include "astro/interpolation.h"
#include "io/table_file.h"
#include "astro/angles.h"

namespace orvel {

namespace {

constexpr double elementScale = 1e6;
constexpr std::int32_t fullTurn = 360000000;  // 360 degrees in the table's units

// Table element order and the file's field order.
enum Element { semiMajorAxis, meanAnomaly, eccentricity, perihelionArgument, inclination, node, elementCount };
constexpr std::array<int, elementCount> fileField = {4, 5, 0, 2, 1, 3};  // e, i, ω, Ω, a, M in the file

constexpr double longRangeFirstJD = 1720107.5;  // Julian Day (TT) of record 0
constexpr double longRangeStep = 200;
constexpr std::size_t longRangeRecords = 3850;
constexpr int longRangeFirstBlock = 10;  // the file starts with a block of Pluto

constexpr double damocloidStep = 40;
constexpr std::size_t damocloidBodies = 4;
constexpr std::size_t stencilRecords = 6;

// Record number and fraction of a stencil position u; nothing when records n-2 .. n+3 leave the table.
struct StencilPosition {
    std::size_t n = 0;
    double p = 0;
};

std::optional<StencilPosition> stencilAt(double u, std::size_t records) {
    if (!(u >= 2 && u < static_cast<double>(records) - 3)) return std::nullopt;
    const double n = intPart(u);
    return StencilPosition{static_cast<std::size_t>(n), u - n};
}

// Interpolated position and velocity from the six (x, y, z) records n-2 .. n+3 of a block that starts
// at integer `blockStart`; `unit` AU per stored unit, `step` days per record.
std::optional<StateVector> tabulatedState(const IntegerFile& file, std::size_t blockStart, const StencilPosition& at,
                                          double unit, double step, bool zeroMeansNone) {
    std::array<std::int32_t, 18> values{};
    if (!file.read(blockStart + 3 * (at.n - 2), values)) return std::nullopt;
    if (zeroMeansNone && std::all_of(values.begin(), values.end(), [](std::int32_t v) { return v == 0; }))
        return std::nullopt;
    StateVector s;
    for (std::size_t j = 0; j < 3; ++j) {
        const Interpolated v = everett6(std::span<const std::int32_t>(values).subspan(j), 2, at.p, 3);
        s.position[j] = v.value * unit;
        s.velocity[j] = v.derivative * unit / step;
    }
    return s;
}

// Walking from the second value, at the first one smaller than its predecessor every earlier value
// loses a full turn, so that a mean anomaly passing 360 degrees interpolates smoothly.
void makeIncreasing(std::array<double, 6>& y) {
    for (std::size_t k = 1; k < y.size(); ++k) {
        if (y[k] < y[k - 1]) {
            for (std::size_t i = 0; i < k; ++i) y[i] -= fullTurn;
            return;
        }
    }
}

}  // namespace

// ---- Coverage ----------------------------------------------------------------------------------------

std::optional<DaySpan> minorBodyCoverage(int point) {
    if (point >= firstLongRangeBody && point <= lastLongRangeBody) return longRangeCoverage;
    if ((point >= firstMainAsteroid && point <= lastMainAsteroid) ||
        (point >= firstDamocloidPoint && point <= lastDamocloidPoint))
        return mainAsteroidCoverage;
    return std::nullopt;
}

// ---- Main-asteroid element table ---------------------------------------------------------------------

MainAsteroidTable loadMainAsteroidTable(const std::string& path) {
    const auto rows = readTableFile(path);
    if (rows.size() % 4 != 0 || rows.size() < 4 * stencilRecords)
        throw InstallationError{path, std::to_string(rows.size()) + " records: not the same number for each body, or too few"};
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].size() < static_cast<std::size_t>(elementCount))
            throw InstallationError{path, "record " + std::to_string(i + 1) + " is short"};
    MainAsteroidTable table;
    table.values.reserve(rows.size() * elementCount);
    for (const auto& row : rows) {
        for (int field : fileField) {
            const double scaled = std::round(tableNumber(path, row[static_cast<std::size_t>(field)]) * elementScale);
            if (std::fabs(scaled) > 2147483647.0) throw InstallationError{path, "value out of range " + row[0]};
            table.values.push_back(static_cast<std::int32_t>(scaled));
        }
    }
    return table;
}

std::optional<ElementRecord> mainAsteroid(const MainAsteroidTable& table, int b, double dynamicalDay) {
    if (b < firstMainAsteroid || b > lastMainAsteroid) return std::nullopt;
    const std::size_t records = table.recordsPerBody();
    const std::optional<StencilPosition> at = stencilAt((dynamicalDay - mainAsteroidFirstDay) / mainAsteroidStep, records);
    if (!at) return std::nullopt;
    const std::size_t first = static_cast<std::size_t>(b - firstMainAsteroid) * records + at->n - 2;
    std::array<double, elementCount> value{};
    for (std::size_t j = 0; j < elementCount; ++j) {
        std::array<double, 6> y;
        for (std::size_t k = 0; k < 6; ++k) y[k] = table.values[(first + k) * elementCount + j];
        if (j == meanAnomaly) makeIncreasing(y);
        value[j] = everett6(std::span<const double, 6>(y), at->p).value / elementScale;
    }
    ElementRecord el;
    el.a = value[semiMajorAxis];
    el.e = value[eccentricity];
    el.inclination = value[inclination] * radiansPerDegree;
    el.node = value[node] * radiansPerDegree;
    el.perihelion = normalizeRadians((value[perihelionArgument] + value[node]) * radiansPerDegree);
    el.L = normalizeRadians(value[meanAnomaly] * radiansPerDegree + el.perihelion);
    return el;
}

// ---- Tabulated positions -----------------------------------------------------------------------------

std::optional<StateVector> longRangeState(const IntegerFile& file, int b, double dynamicalDay) {
    if (b < firstLongRangeBody || b > lastLongRangeBody) return std::nullopt;
    const std::optional<StencilPosition> at =
        stencilAt((dynamicalDay + julianDayOffset - longRangeFirstJD) / longRangeStep, longRangeRecords);
    if (!at) return std::nullopt;
    // Sedna, CR105 and OO67 go too far for 1e-7 AU in 32 bits.
    const double unit = b == 34 || b == 59 || b == 61 ? 1e-6 : 1e-7;
    const std::size_t blockStart = 3 * longRangeRecords * static_cast<std::size_t>(b - longRangeFirstBlock);
    return tabulatedState(file, blockStart, *at, unit, longRangeStep, false);
}

std::optional<StateVector> longRangeState(const MinorBodyFiles& files, int b, double dynamicalDay) {
    if (b < firstLongRangeBody || b > lastLongRangeBody) return std::nullopt;
    if (files.longRange().isOpen()) {
        if (std::optional<StateVector> s = closePassState(files.closePasses(), b, dynamicalDay)) return s;
    }
    return longRangeState(files.longRange(), b, dynamicalDay);
}

std::optional<StateVector> damocloidState(const IntegerFile& file, int j, double dynamicalDay) {
    if (j < 1 || j > static_cast<int>(damocloidBodies)) return std::nullopt;
    const std::size_t block = file.size() / damocloidBodies;  // integers per body
    if (block == 0 || file.size() % (3 * damocloidBodies) != 0) {
        file.markUnreadable();
        return std::nullopt;
    }
    const std::optional<StencilPosition> at = stencilAt((dynamicalDay - mainAsteroidFirstDay) / damocloidStep, block / 3);
    if (!at) return std::nullopt;
    const double unit = j == 1 ? 1e-7 : 1e-8;
    return tabulatedState(file, block * static_cast<std::size_t>(j - 1), *at, unit, damocloidStep, true);
}

MinorBodyFiles::Holder MinorBodyFiles::open(const std::string& installDir) {
    if (holders_++ == 0) {
        longRange_.open(installDir + "long.fle");
        damocloids_.open(installDir + "asteroid.fle");
        if (closePassesDir_ != installDir) {
            closePasses_ = loadClosePasses(installDir + "close_passes.txt");
            closePassesDir_ = installDir;
        }
    }
    return Holder(this);
}

void MinorBodyFiles::release() {
    if (--holders_ > 0) return;
    longRange_.close();
    damocloids_.close();
}

std::vector<std::string> MinorBodyFiles::unreadableFiles() const {
    std::vector<std::string> names;
    if (longRange_.readFailed()) names.push_back("long.fle");
    if (damocloids_.readFailed()) names.push_back("asteroid.fle");
    return names;
}

// ---- Elements given from outside ----------------------------------------------------------------

bool placeableOrbit(const OrbitElements& o) {
    return o.e >= 0 && o.e < 1 && o.a <= maximumSemiMajorAxis && o.a * (1 - o.e) >= sunRadius;
}

OrbitElements startUpUserElements() {
    return {"Damocles", 11.83687238, 125.00996, 0.8669895, 191.225338, 314.148021, 62.050837, 2453400.5};
}

ElementRecord elementRecordAt(const OrbitElements& o, double julianDay) {
    ElementRecord el;
    el.a = o.a;
    el.e = o.e;
    el.inclination = o.inclination * radiansPerDegree;
    el.node = normalizeRadians(o.node * radiansPerDegree);
    el.perihelion = normalizeRadians((o.perihelionArgument + o.node) * radiansPerDegree);
    const double meanMotion = gaussianConstant / std::pow(o.a, 1.5);
    el.L = normalizeRadians(o.meanAnomaly * radiansPerDegree + el.perihelion + meanMotion * (julianDay - o.epochJD));
    return el;
}

}  // namespace orvel
