#include "chart/transit_search.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "astro/engine.h"
#include "astro/moon.h"
#include "astro/precession.h"

namespace orvel {

namespace {

constexpr std::array<TransitKind, transitKindCount> kinds = {{
    {1, " conjunction / opposition ", 1},
    {2, "  4th harmonic  ", 2},
    {3, "5th harmonic", 5},
    {4, "7th harmonic", 7},
    {5, "12th harmonic", 6},
    {6, "declination", 1, col::declination, false},
    {7, "right ascension", 1, col::rightAscension},
    {highPrecisionKind, "high precision longitude", 1, col::longitude, true, false, false, false},
    {heliocentricKind, "heliocentric longitude", 1, col::longitude, true, true},
    {userLongitudeKind, "user-defined longitude", 1, col::longitude, true, false, true},
}};

constexpr int ascendantPoint = 100, vertexPoint = 101, midheavenPoint = 102;
constexpr double unchangedStep = 1;

}  // namespace

const TransitKind& transitKind(int kind) { return kinds.at(static_cast<std::size_t>(kind - 1)); }

std::string transitKindButtons() {
    std::string buttons;
    for (const TransitKind& k : kinds) buttons += std::string(k.chooserText) + "|";
    return buttons + "CANCEL";
}

double reducedAngle(double x) {
    if (x < -180) return x + 360;
    if (x > 180) return x - 360;
    return x;
}

double defaultTransitStep(int point) {
    if (point == apogeePoint) return 1.0 / 3;
    if (point == ascendantPoint || point == vertexPoint || point == midheavenPoint) return 0.01;
    if (point == body::moon) return 0.6;
    if ((point >= body::sun && point <= body::mars) || point == nodePoint ||
        (point >= firstMainAsteroid && point <= lastMainAsteroid) ||
        (point >= firstDamocloidPoint && point <= lastDamocloidPoint))
        return 3;
    if (point == body::jupiter || point == body::saturn) return 10;
    return 20;
}

double transitStep(double enteredStep, double defaultStep, bool heliocentric) {
    if (enteredStep != unchangedStep) return enteredStep;
    return heliocentric ? 2 * defaultStep : defaultStep;
}

std::array<SearchPass, 3> transitPasses(double first, double last, double radixJD) {
    using Kind = SearchPass::Kind;
    return {{{Kind::Converse1, {2 * radixJD - last, 2 * radixJD - first}, "c1"},
             {Kind::Direct, {first, last}, "d."},
             {Kind::Converse2, {2 * first - radixJD, 2 * last - radixJD}, "c2"}}};
}

double reportedInstant(const SearchPass& pass, double t, double radixJD) {
    switch (pass.kind) {
        case SearchPass::Kind::Converse1:
            return 2 * radixJD - t;
        case SearchPass::Kind::Converse2:
            return (t + radixJD) / 2;
        case SearchPass::Kind::Direct:
            break;
    }
    return t;
}

std::optional<DaySpan> coveredPart(const DaySpan& interval, int point) {
    const std::optional<DaySpan> span = minorBodyCoverage(point);
    if (!span) return interval;
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const DaySpan part{std::max(interval.first, std::nextafter(span->first, infinity)),
                       std::min(interval.last, std::nextafter(span->last, -infinity))};
    if (part.first > part.last) return std::nullopt;
    return part;
}

double transitingValue(const ChartRecord& chart, int point, const TransitKind& kind, const RadixEquator& radix) {
    const auto& row = chart.positions[static_cast<std::size_t>(point)];
    if (kind.column == col::longitude) {
        const double longitude = kind.heliocentric
                                     ? chart.helioPositions[static_cast<std::size_t>(point)][helioCol::longitude]
                                     : row[col::longitude];
        return normalize(kind.harmonic * (longitude + chart.zodiacOffset));
    }
    Equatorial place{row[col::rightAscension], row[col::declination]};
    if (radix.precessBack) {
        const RadixNutationStep step{radix.precessed, radix.radixJD, chart.frames.nutationMatrix, radix.radixNutation};
        place = precessEquatorial(radix.radixJD, chart.chartJD, place.rightAscension, place.declination, step);
    }
    return kind.column == col::declination ? std::fabs(place.declination) : place.rightAscension;
}

double transitingPairValue(const ChartRecord& chart, int moving, int other, double harmonic) {
    auto value = [&](int point) {
        return normalize(harmonic * (chart.positions[static_cast<std::size_t>(point)][col::longitude] + chart.zodiacOffset));
    };
    return normalize(value(moving) - value(other));
}

double radixTarget(const ChartRecord& radix, int target, const TransitKind& kind) {
    const auto n = static_cast<std::size_t>(target);
    if (kind.column != col::longitude) return std::fabs(radix.positions[n][static_cast<std::size_t>(kind.column)]);
    const double longitude = kind.heliocentric ? radix.helioPositions[n][helioCol::longitude] : radix.positions[n][col::longitude];
    return normalize((longitude + radix.zodiacOffset) * kind.harmonic);
}

double eventDifference(double value, double target, bool angular) {
    const double difference = value - target;
    return angular ? reducedAngle(difference) : difference;
}

}  // namespace orvel
