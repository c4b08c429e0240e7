#include "chart/phenomena.h"

#include <array>
#include <cmath>

#include "astro/calendar.h"
#include "astro/frames.h"
#include "astro/galactic_points.h"
#include "astro/minor_bodies.h"
#include "astro/moon.h"
#include "chart/body_range.h"
#include "chart/sky_tables.h"

namespace orvel {

namespace {

using namespace phenomenon;

constexpr std::array<PhenomenonKind, lastKind + 1> kinds{{
    {"", false, false},
    {"PERIHELIA / APHELIA", false, true},
    {"HELIOCENTRIC DISTANCE CROSSING", true, true},
    {"HELIOCENTRIC LATITUDE = 0", false, true},
    {"HELIO LONGITUDE: 4th HARMONIC", true, true},
    {"GEOCENTRIC LATITUDE = 0", false, false},
    {"MAXIMUM NORTH/SOUTH LATITUDE", false, false},
    {"DECLINATION = 0", false, false},
    {"MAXIMUM NORTH/SOUTH DECLINATION", false, false},
    {"APOGEE / PERIGEE", false, false},
    {"STATIONARY IN LONGITUDE", false, false},
    {"ASPECTS IN GEOCENTRIC LONGITUDE", true, false},
    {"SIGN INGRESS", false, false},
    {"OUT OF BOUNDS", false, false},
    {"PARALLEL / CONTRA-PARALLEL", true, false},
    {"GALACTIC CENTER AXIS", false, false},
    {"USER DEFINED POSITION", false, false},
    {"PLANETOCENTRIC DISTANCE", true, true},
    {"MAX/MIN TRUE ANGULAR SEPARATION", true, false},
    {"STATIONARY SOLAR BARYCENTER", false, false},
}};

constexpr int moon = 1, sun = 2, mercury = 3, jupiter = 6, saturn = 7;
constexpr int firstWithoutHelio = 97, lastWithoutHelio = 102;
constexpr int ascendant = 100, midheaven = 102;
constexpr double rateInterval = 1.0 / 24000;  // days: the difference that stands for a rate
constexpr int barycentreRow = 97;             // where barycentreSun leaves the Sun seen from the barycentre

double reduced(double x) {
    double r = std::fmod(x, 360.0);
    if (r > 180) r -= 360;
    if (r < -180) r += 360;
    return r;
}

const std::array<double, 13>& rowOf(const ChartRecord& c, int b) { return c.positions[static_cast<std::size_t>(b)]; }
const std::array<double, 7>& helioOf(const ChartRecord& c, int b) {
    return c.helioPositions[static_cast<std::size_t>(b)];
}

// Heliocentric position of a body; the Sun at the origin.
Vec3 helioPosition(const ChartRecord& c, int b) {
    if (b == sun) return {0, 0, 0};
    return c.helioVectors[static_cast<std::size_t>(b)].position;
}
Vec3 helioVelocity(const ChartRecord& c, int b) {
    if (b == sun) return {0, 0, 0};
    return c.helioVectors[static_cast<std::size_t>(b)].velocity;
}

// The heliocentric longitude; for the Sun, that of the Earth.
double helioLongitude(const ChartRecord& c, int b) {
    if (b == sun) return normalize(helioOf(c, sun)[helioCol::longitude] + 180);
    return helioOf(c, b)[helioCol::longitude];
}

bool hasHelio(int b) { return b < firstWithoutHelio || b > lastWithoutHelio; }

}  // namespace

const PhenomenonKind& phenomenonKind(int kind) {
    return kinds[static_cast<std::size_t>(kind >= firstKind && kind <= lastKind ? kind : 0)];
}

bool phenomenonSearchable(int kind, const PhenomenonBodies& b) {
    if (kind < firstKind || kind > lastKind) return false;
    if (kind == barycentreStation) return true;
    if (b.first < 1) return false;
    const bool pair = b.second != 0 && b.second != b.first;
    const bool withMoon = b.first == moon || b.second == moon;
    switch (kind) {
        case perihelia:
        case helioLatitudeZero:
            if (b.first == moon || b.first == sun) return false;
            break;
        case helioDistanceCrossing:
            if (!pair || b.first < mercury) return false;
            break;
        case helioFourthHarmonic:
        case planetocentricDistance:
            if (!pair || withMoon) return false;
            break;
        case aspect:
        case parallel:
        case separationExtremes:
            if (!pair) return false;
            break;
        case apogeePerigee:
            if (b.first == apogeePoint) return false;
            break;
        case galacticCentre:
            if (b.first == moon) return false;
            break;
        default:
            break;
    }
    if (phenomenonKind(kind).heliocentric && (!hasHelio(b.first) || (pair && !hasHelio(b.second)))) return false;
    return true;
}

double defaultPhenomenonStep(int b) {
    if (b == apogeePoint) return 0.5;
    if (b == ascendant || b == midheaven) return 0.01;
    if (b == moon) return 0.75;
    if ((b >= sun && b <= 5) || b == nodePoint || (b >= firstMainAsteroid && b <= lastMainAsteroid) ||
        (b >= firstDamocloidPoint && b <= lastDamocloidPoint))
        return 5;
    if (b == jupiter || b == saturn) return 20;
    return 40;
}

double phenomenonStep(double entered, const PhenomenonBodies& b) {
    return entered == 1 ? defaultPhenomenonStep(b.first) : entered;
}

double aspectHarmonic(int button) {
    constexpr std::array<double, 7> harmonics{0, 1, 2, 5, 7, 6, 12};
    return button >= 1 && button <= 6 ? harmonics[static_cast<std::size_t>(button)] : 0;
}

PhenomenonFunction::PhenomenonFunction(const ChartContext& context, ChartRecord& chart, const PhenomenonQuery& query)
    : context_(context), shortcut_(context), chart_(chart), query_(query) {
    context_.engine.options.fastMode = false;
    context_.engine.options.singleBodyShortcut = false;
    shortcut_.engine.options.fastMode = false;
    shortcut_.engine.options.singleBodyShortcut = true;
    if (query_.kind == barycentreStation) query_.bodies = {sun, 0};
}

bool PhenomenonFunction::computeAt(double t) {
    const PhenomenonBodies& b = query_.bodies;
    const bool pair = b.second != 0 && b.second != b.first;
    chart_.chartJD = t;
    const double year = decimalYearOf(t, context_.timeSetup.gregorian);
    if (!pointComputable(b.first, t, year) || (pair && !pointComputable(b.second, t, year))) return false;
    setUpChartInstant(context_, chart_);
    if (!computeSingleBody(context_, chart_, b.first)) return false;
    if (pair && !computeSingleBody(shortcut_, chart_, b.second)) return false;
    if (query_.kind == barycentreStation) barycentreSun(context_.engine.tables, chart_);
    return true;
}

double PhenomenonFunction::valueAt(double t) {
    if (outOfRange_ || !computeAt(t)) {
        outOfRange_ = true;
        return 0;
    }
    return instantValue();
}

double PhenomenonFunction::instantValue() const {
    const ChartRecord& c = chart_;
    const int b1 = query_.bodies.first;
    const int b2 = query_.bodies.second != 0 ? query_.bodies.second : b1;
    const double zodiacShift = context_.engine.options.sidereal ? c.zodiacOffset : 0;
    switch (query_.kind) {
        case perihelia: {
            const Vec3 r = helioPosition(c, b1);
            return dot(r, helioVelocity(c, b1)) / vectorLength(r);
        }
        case helioDistanceCrossing:
            return helioOf(c, b2)[helioCol::distance] - helioOf(c, b1)[helioCol::distance];
        case helioLatitudeZero: return helioOf(c, b1)[helioCol::latitude];
        case helioFourthHarmonic:
            return reduced(normalize(2 * helioLongitude(c, b2)) - normalize(2 * helioLongitude(c, b1)));
        case latitudeZero: return rowOf(c, b1)[col::latitude];
        case extremeLatitude: return rowOf(c, b1)[col::latSpeed];
        case declinationZero: return rowOf(c, b1)[col::declination];
        case extremeDeclination: return rowOf(c, b1)[col::declSpeed];
        case apogeePerigee: return rowOf(c, b1)[col::distSpeed];
        case station: return rowOf(c, b1)[col::lonSpeed];
        case aspect: {
            const double h = query_.harmonic;
            return reduced(normalize(h * rowOf(c, b2)[col::longitude]) - normalize(h * rowOf(c, b1)[col::longitude]));
        }
        case ingress: {
            const double half = normalize(rowOf(c, b1)[col::longitude] + zodiacShift) / 2 / 30;
            const double within = (half - std::floor(half)) * 30;
            return within > 15 ? within - 30 : within;
        }
        case outOfBounds: return std::fabs(rowOf(c, b1)[col::declination]) - c.frames.obliquity;
        case parallel: return std::fabs(rowOf(c, b2)[col::declination]) - std::fabs(rowOf(c, b1)[col::declination]);
        case galacticCentre: {
            const FixedObjectDate sky = fixedObjectDateOf(c);
            return reduced(rowOf(c, b1)[col::longitude] -
                           galacticPosition(GalacticPoint::centre, sky, context_.engine.tables.time).longitude);
        }
        case userPosition: return reduced(rowOf(c, b1)[col::longitude] + zodiacShift - query_.userLongitude);
        case planetocentricDistance: {
            const Vec3 d = helioPosition(c, b2) - helioPosition(c, b1);
            return dot(d, helioVelocity(c, b2) - helioVelocity(c, b1)) / vectorLength(d);
        }
        case separationExtremes: return trueSeparation(c, b1, b2);
        case barycentreStation: return helioOf(c, barycentreRow)[helioCol::lonSpeed];
        default: return 0;
    }
}

double PhenomenonFunction::operator()(double t) {
    const double value = valueAt(t);
    if (query_.kind != separationExtremes) return value;
    const double later = valueAt(t + rateInterval);
    return outOfRange_ ? 0 : (later - value) / rateInterval;
}

double bodyDistance(const ChartRecord& chart, int a, int b) {
    return vectorLength(helioPosition(chart, b) - helioPosition(chart, a));
}

double trueSeparation(const ChartRecord& chart, int a, int b) {
    const auto& ra = rowOf(chart, a);
    const auto& rb = rowOf(chart, b);
    return separation(ra[col::rightAscension], ra[col::declination], rb[col::rightAscension], rb[col::declination]);
}

}  // namespace orvel
