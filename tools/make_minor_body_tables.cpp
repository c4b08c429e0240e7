// Generates the tabulated minor-body ephemerides:
//   long.fle      bodies 11 to 92 of the point table (preceded by one block of Pluto), heliocentric
//                 positions every 200 days from JD 1720107.5, 3850 records per body, in 1e-7 AU
//                 (1e-6 AU for bodies 34, 59 and 61);
//   close_passes.txt  finer records (every 10 days) of the bodies given by the reference ephemeris
//                 over the spans where 200-day records of long.fle cannot follow them (close passes of
//                 a planet), in the layout that src/astro/close_passes.h reads;
//   asteroid.fle  points 103 to 106 (Dioretsa, Narcissus, Hidalgo, Damocles) every 40 days from
//                 JD 2341972.5 to JD 2525012.5 (2201, a little beyond the end of their coverage in
//                 2200, for the interpolation stencil), 4577 records per body, in 1e-7 AU (Dioretsa)
//                 or 1e-8 AU.
// long.fle and asteroid.fle hold 32-bit little-endian integers; all three are referred to the mean
// ecliptic and equinox of J2000.0, in dynamical time.
// Pluto, Chiron and Pholus come from the reference ephemeris (Chiron integrated backwards from the
// start of its reference range); every other body is integrated from its osculating elements.
// For Chiron and Pholus the program prints how far the interpolated long.fle records depart from the
// reference, inside and outside the close passes it found, and how far the finer records do.
// For each integrated body the program prints the difference between the integration and a plain
// two-body orbit one year either side of the epoch, and the error of a 100-year round trip.
// Usage: make_minor_body_tables POINTS_CSV SBDB_TSV SUPPLEMENT_CSV DESIGNATIONS_CSV OUTPUT_DIR [EPHEMERIS_DIR]
#include <cstdio>

#ifdef ORVEL_HAVE_SWE
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <exception>
#include <fstream>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "astro/calendar.h"
#include "astro/close_passes.h"
#include "astro/interpolation.h"
#include "astro/kepler.h"
#include "astro/minor_bodies.h"
#include "astro/point_table.h"
#include "minor_body_sources.h"
#include "orbit_elements.h"
#include "orbit_integration.h"
#include "reference_ephemeris.h"

namespace {

using orvel::tools::Centre;
using orvel::tools::MinorBody;
using orvel::tools::OrbitVector;
using orvel::tools::Vec3;

constexpr double sunMu = orvel::gaussianConstant * orvel::gaussianConstant;
constexpr double arcsecond = orvel::tools::degree / 3600;

struct TableLayout {
    double firstJD;
    double step;  // days
    int records;
};

constexpr TableLayout longRangeLayout{1720107.5, 200, 3850};
constexpr TableLayout damocloidLayout{2341972.5, 40, 4577};
// The stencil (records n - 2 .. n + 3) reaches beyond the end of the damocloids' coverage, with room for ΔT.
static_assert(damocloidLayout.firstJD + damocloidLayout.step * (damocloidLayout.records - 3) >
              orvel::mainAsteroidCoverage.last + orvel::julianDayOffset + 1);

// The attracting bodies are tabulated over the long-range span, the 100-year round trips from the
// element epochs, and the interpolation stencils at both ends.
constexpr double perturbersFirstJD = 1719000.5;
constexpr double perturbersLastJD = 2527000.5;

// The reference ephemeris gives Chiron from this date on only.
constexpr double chironFirstJD = 1967601.5;

// Close passes: where the interpolated long.fle records of a body that the reference ephemeris gives
// depart from it by more than the threshold (compared every day), finer records take over between the
// long.fle records around that span. The threshold lies above what 200-day records miss anywhere else
// (up to 0.34", at the perihelia of Pholus and Chiron); 10-day records follow Chiron's pass of Saturn
// at 0.17 AU to the rounding of their unit.
constexpr double closePassThreshold = 0.4;  // arc seconds
constexpr double closePassStep = 10;        // days, a divisor of the long.fle step
constexpr double scanStep = 1;              // days
constexpr int giantPlanets[] = {SE_JUPITER, SE_SATURN, SE_URANUS, SE_NEPTUNE};

struct ReferenceBody {
    int point;
    int seBody;
    double firstJD;  // of the reference ephemeris within long.fle
};

constexpr ReferenceBody referenceBodies[] = {{11, SE_CHIRON, chironFirstJD}, {12, SE_PHOLUS, longRangeLayout.firstJD}};

constexpr double roundTripDays = 36525;
constexpr double twoBodyCheckDays = 365.25;

std::vector<double> epochsOf(const TableLayout& layout) {
    std::vector<double> epochs;
    for (int r = 0; r < layout.records; ++r) epochs.push_back(layout.firstJD + layout.step * r);
    return epochs;
}

double length(const Vec3& v) { return std::hypot(v[0], v[1], v[2]); }

Vec3 difference(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

Vec3 sunPosition(double jd) { return orvel::tools::sunState(jd).position; }

std::vector<Vec3> heliocentric(const std::vector<Vec3>& barycentric, const std::vector<double>& epochs) {
    std::vector<Vec3> positions;
    for (std::size_t i = 0; i < epochs.size(); ++i) positions.push_back(difference(barycentric[i], sunPosition(epochs[i])));
    return positions;
}

// The angle between the directions of a and b (arc seconds), as far as a is off b.
double arcBetween(const Vec3& a, const Vec3& b) { return length(difference(a, b)) / length(b) / arcsecond; }

// The largest angle between corresponding directions, arc seconds.
double largestArc(const std::vector<Vec3>& a, const std::vector<Vec3>& b) {
    double largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) largest = std::max(largest, arcBetween(a[i], b[i]));
    return largest;
}

// The largest value of f over firstJD, firstJD + scanStep, ... before lastJD, and where.
struct Largest {
    double value = 0, jd = 0;
};

template <typename F>
Largest largestOver(double firstJD, double lastJD, F f) {
    Largest largest;
    for (double jd = firstJD; jd < lastJD; jd += scanStep) {
        const double v = f(jd);
        if (v > largest.value) largest = {v, jd};
    }
    return largest;
}

std::vector<Vec3> referencePositions(int seBody, const std::vector<double>& epochs) {
    std::vector<Vec3> positions;
    for (double jd : epochs) positions.push_back(orvel::tools::referenceState(seBody, jd, Centre::sun).position);
    return positions;
}

OrbitVector barycentricState(const Vec3& heliocentricPosition, const Vec3& heliocentricVelocity, double jd) {
    const auto sun = orvel::tools::sunState(jd);
    OrbitVector x;
    for (int c = 0; c < 3; ++c) {
        x[c] = heliocentricPosition[c] + sun.position[c];
        x[c + 3] = heliocentricVelocity[c] + sun.velocity[c];
    }
    return x;
}

// Stored units of long.fle: Sedna, CR105 and OO67 go too far for 1e-7 AU in 32 bits.
double longRangeUnit(int point) { return point == 34 || point == 59 || point == 61 ? 1e-6 : 1e-7; }

// The position that six-record Everett interpolation of a body's long.fle block gives at jd.
Vec3 interpolated(std::span<const std::int32_t> block, double unit, double jd) {
    const double u = (jd - longRangeLayout.firstJD) / longRangeLayout.step;
    const auto n = static_cast<std::size_t>(u);
    Vec3 p;
    for (std::size_t k = 0; k < 3; ++k)
        p[k] = orvel::everett6(block.subspan(k), n, u - static_cast<double>(n), 3).value * unit;
    return p;
}

// Julian Days firstJD .. lastJD (record epochs of long.fle) bounding a close pass.
struct Span {
    double firstJD, lastJD;
};

// The spans of long.fle records over which the interpolation departs from the reference by more than
// the threshold somewhere, merged where they touch.
std::vector<Span> departures(std::span<const std::int32_t> block, double unit, const ReferenceBody& body,
                             double firstJD, double lastJD) {
    std::vector<Span> spans;
    for (double jd = firstJD; jd < lastJD; jd += scanStep) {
        const Vec3 reference = orvel::tools::referenceState(body.seBody, jd, Centre::sun).position;
        if (arcBetween(interpolated(block, unit, jd), reference) <= closePassThreshold) continue;
        const double before = longRangeLayout.firstJD +
                              longRangeLayout.step * std::floor((jd - longRangeLayout.firstJD) / longRangeLayout.step);
        if (!spans.empty() && before <= spans.back().lastJD)
            spans.back().lastJD = std::max(spans.back().lastJD, before + longRangeLayout.step);
        else
            spans.push_back({before, before + longRangeLayout.step});
    }
    return spans;
}

bool inside(const std::vector<Span>& spans, double jd) {
    return std::any_of(spans.begin(), spans.end(), [jd](const Span& s) { return jd >= s.firstJD && jd < s.lastJD; });
}

// The closest approach to a giant planet over a span, scanned every day: the planet's reference
// number, the distance (AU) and the date.
struct Approach {
    int seBody = 0;
    double distance = 1e9, jd = 0;
};

Approach closestApproach(int seBody, const Span& span) {
    Approach closest;
    for (double jd = span.firstJD; jd < span.lastJD; jd += scanStep) {
        const Vec3 body = orvel::tools::referenceState(seBody, jd, Centre::sun).position;
        for (int planet : giantPlanets) {
            const double d = length(difference(orvel::tools::referenceState(planet, jd, Centre::sun).position, body));
            if (d < closest.distance) closest = {planet, d, jd};
        }
    }
    return closest;
}

std::string planetName(int seBody) {
    char name[AS_MAXCH] = "";
    swe_get_planet_name(seBody, name);
    return name;
}

// Writes the close passes in the layout of src/astro/close_passes.h. Throws when the file cannot be written.
void writeClosePasses(const std::string& path, const std::vector<orvel::ClosePass>& passes) {
    std::ofstream out(path);
    out << "# Close passes of the long.fle bodies: finer records over the spans where a body's path bends faster\n"
           "# than the 200-day records of long.fle can follow. Written by make_minor_body_tables (data/SOURCES.md).\n"
           "# Each pass: body, Julian Day (TT) of the first record, step (days), number of records, unit (AU);\n"
           "# then one line a record: heliocentric x, y, z, ecliptic and equinox J2000.0, in that unit.\n";
    for (const orvel::ClosePass& pass : passes) {
        char header[160];
        std::snprintf(header, sizeof header, "%d,%.1f,%g,%zu,%g\n", pass.body, pass.firstJD, pass.step,
                      pass.recordCount(), pass.unit);
        out << header;
        for (std::size_t r = 0; r < pass.recordCount(); ++r)
            out << pass.records[3 * r] << ',' << pass.records[3 * r + 1] << ',' << pass.records[3 * r + 2] << '\n';
    }
    if (!out) throw std::runtime_error("cannot write " + path);
}

orvel::tools::KeplerianElements keplerianElements(const MinorBody& b) {
    using orvel::tools::degree;
    return {b.a, b.e, b.inclination * degree, b.node * degree, b.argPerihelion * degree, b.meanAnomaly * degree};
}

// The heliocentric two-body orbit of the elements, `dt` days after their epoch, in the integration frame.
Vec3 twoBodyPosition(const MinorBody& b, double dt) {
    return orvel::tools::fromJplEcliptic(orvel::tools::stateFromElements(keplerianElements(b), sunMu, dt).position);
}

OrbitVector initialState(const MinorBody& b) {
    const auto s = orvel::tools::stateFromElements(keplerianElements(b), sunMu);
    return barycentricState(orvel::tools::fromJplEcliptic(s.position), orvel::tools::fromJplEcliptic(s.velocity), b.epochJD);
}

struct Checks {
    double twoBody = 0;    // AU, the larger of the two dates
    double twoBodyArc = 0; // arc seconds as seen from the Sun
    double roundTrip = 0;  // AU
};

Checks checkIntegration(const orvel::tools::Gravity& gravity, const MinorBody& b) {
    Checks checks;
    const OrbitVector start = initialState(b);
    for (double dt : {-twoBodyCheckDays, twoBodyCheckDays}) {
        const OrbitVector x = orvel::tools::propagate(gravity, start, b.epochJD, b.epochJD + dt);
        const Vec3 integrated = difference(orvel::tools::positionOf(x), sunPosition(b.epochJD + dt));
        const double d = length(difference(integrated, twoBodyPosition(b, dt)));
        checks.twoBody = std::max(checks.twoBody, d);
        checks.twoBodyArc = std::max(checks.twoBodyArc, d / length(integrated) / arcsecond);
    }
    const OrbitVector ahead = orvel::tools::propagate(gravity, start, b.epochJD, b.epochJD + roundTripDays);
    const OrbitVector back = orvel::tools::propagate(gravity, ahead, b.epochJD + roundTripDays, b.epochJD);
    checks.roundTrip = length(difference(orvel::tools::positionOf(back), orvel::tools::positionOf(start)));
    return checks;
}

// Appends the records of one body; reports each coordinate that does not fit the format.
void appendBlock(std::vector<std::int32_t>& table, const std::vector<Vec3>& positions, double unit,
                 const std::string& label, const std::vector<double>& epochs, std::vector<std::string>& overflows) {
    for (std::size_t r = 0; r < positions.size(); ++r) {
        for (double coordinate : positions[r]) {
            const auto scaled = orvel::tools::scaledCoordinate(coordinate, unit);
            if (!scaled) {
                char text[200];
                std::snprintf(text, sizeof text, "%s: coordinate %.3f AU at JD %.1f does not fit in units of %g AU",
                              label.c_str(), coordinate, epochs[r], unit);
                overflows.push_back(text);
            }
            table.push_back(scaled.value_or(0));
        }
    }
}

class Generator {
public:
    Generator(const orvel::PointTable& points, std::vector<MinorBody> sbdb, std::vector<MinorBody> supplement,
              std::map<int, std::string> designations)
        : points_(points), sbdb_(std::move(sbdb)), supplement_(std::move(supplement)),
          designations_(std::move(designations)),
          perturbers_(orvel::tools::solarSystem(perturbersFirstJD, perturbersLastJD)), gravity_(perturbers_) {}

    std::vector<std::int32_t> longRangeTable() {
        const auto epochs = epochsOf(longRangeLayout);
        std::vector<std::int32_t> table;
        appendBlock(table, referencePositions(SE_PLUTO, epochs), 1e-7, "Pluto", epochs, overflows_);
        for (int point = 11; point <= 92; ++point)
            appendBlock(table, longRangePositions(point, epochs), longRangeUnit(point), label(point), epochs, overflows_);
        return table;
    }

    // The close passes of the bodies that the reference ephemeris gives, found in their records of the
    // long.fle table, with finer records from the reference; reports what it finds. The integrated
    // bodies have no reference to compare with.
    std::vector<orvel::ClosePass> closePasses(const std::vector<std::int32_t>& longTable) {
        const auto blockSize = 3 * static_cast<std::size_t>(longRangeLayout.records);
        const double lastJD = longRangeLayout.firstJD + longRangeLayout.step * (longRangeLayout.records - 3);
        std::vector<orvel::ClosePass> passes;
        for (const ReferenceBody& body : referenceBodies) {
            const double unit = longRangeUnit(body.point);
            const std::span<const std::int32_t> block(longTable.data() + blockSize * static_cast<std::size_t>(body.point - 10),
                                                      blockSize);
            const double firstJD = std::max(body.firstJD, longRangeLayout.firstJD + 2 * longRangeLayout.step);
            const auto longFleError = [&](double jd) {
                return arcBetween(interpolated(block, unit, jd),
                                  orvel::tools::referenceState(body.seBody, jd, Centre::sun).position);
            };
            const std::vector<Span> spans = departures(block, unit, body, firstJD, lastJD);
            const Largest outside =
                largestOver(firstJD, lastJD, [&](double jd) { return inside(spans, jd) ? 0 : longFleError(jd); });
            std::printf("%-10s long.fle against the reference JD %.1f-%.1f: %zu close pass(es); elsewhere within "
                        "%.2f\" (JD %.1f)\n",
                        label(body.point).c_str(), firstJD, lastJD, spans.size(), outside.value, outside.jd);
            for (const Span& span : spans) {
                const std::vector<orvel::ClosePass> pass{finerRecords(body, span, unit)};
                passes.push_back(pass.front());
                const Largest coarse = largestOver(span.firstJD, span.lastJD, longFleError);
                const Largest fine = largestOver(span.firstJD, span.lastJD, [&](double jd) {
                    const auto s = orvel::closePassState(pass, body.point, jd - orvel::julianDayOffset);
                    if (!s) throw std::runtime_error(label(body.point) + ": a close pass does not serve its own span");
                    return arcBetween(s->position, orvel::tools::referenceState(body.seBody, jd, Centre::sun).position);
                });
                const Approach closest = closestApproach(body.seBody, span);
                std::printf("           JD %.1f-%.1f: %s %.3f AU away at JD %.1f; long.fle off by up to %.2f\" "
                            "(JD %.1f), %zu records of %g days by %.4f\"\n",
                            span.firstJD, span.lastJD, planetName(closest.seBody).c_str(), closest.distance, closest.jd,
                            coarse.value, coarse.jd, passes.back().recordCount(), closePassStep, fine.value);
            }
        }
        return passes;
    }

    std::vector<std::int32_t> damocloidTable() {
        const auto epochs = epochsOf(damocloidLayout);
        std::vector<std::int32_t> table;
        for (int point = 103; point <= 106; ++point) {
            const double unit = point == 103 ? 1e-7 : 1e-8;
            const MinorBody* b = elementsOf(point);
            if (!b) {
                std::printf("%-10s no elements found: its block is left at zero\n", label(point).c_str());
                table.resize(table.size() + epochs.size() * 3, 0);
                continue;
            }
            appendBlock(table, integratedPositions(point, *b, epochs), unit, label(point), epochs, overflows_);
        }
        return table;
    }

    const std::vector<std::string>& overflows() const { return overflows_; }
    double worstTwoBody() const { return worstTwoBody_; }
    double worstTwoBodyArc() const { return worstTwoBodyArc_; }
    double worstRoundTrip() const { return worstRoundTrip_; }

private:
    std::string label(int point) const {
        std::string name = points_[point].name;
        while (!name.empty() && name.back() == ' ') name.pop_back();
        return std::to_string(point) + " " + name;
    }

    const MinorBody* elementsOf(int point) const {
        const auto d = designations_.find(point);
        if (d != designations_.end()) return orvel::tools::findByDesignation(sbdb_, d->second);
        const long number = points_[point].libraryNumber - 10000;  // the catalogue number
        if (const MinorBody* b = orvel::tools::findByNumber(sbdb_, number)) return b;
        return orvel::tools::findByNumber(supplement_, number);
    }

    std::vector<Vec3> longRangePositions(int point, const std::vector<double>& epochs) {
        if (point == 11) return chironPositions(epochs);
        if (point == 12) return referencePositions(SE_PHOLUS, epochs);
        const MinorBody* b = elementsOf(point);
        if (!b) throw std::runtime_error("no elements for " + label(point));
        return integratedPositions(point, *b, epochs);
    }

    // The reference ephemeris gives Chiron from JD 1967601.5 on only; earlier records continue its
    // orbit backwards from the first record inside that range.
    std::vector<Vec3> chironPositions(const std::vector<double>& epochs) {
        const auto split = static_cast<std::size_t>(
            std::lower_bound(epochs.begin(), epochs.end(), chironFirstJD) - epochs.begin());
        const std::vector<double> early(epochs.begin(), epochs.begin() + static_cast<std::ptrdiff_t>(split));
        const std::vector<double> late(epochs.begin() + static_cast<std::ptrdiff_t>(split), epochs.end());
        const auto seam = orvel::tools::referenceState(SE_CHIRON, late.front(), Centre::sun);
        const OrbitVector start = barycentricState(seam.position, seam.velocity, late.front());
        auto positions = heliocentric(orvel::tools::positionsAt(gravity_, start, late.front(), early), early);
        const auto rest = referencePositions(SE_CHIRON, late);
        std::printf("%-10s reference ephemeris from JD %.1f, integrated before it\n", label(11).c_str(), late.front());
        reportModelCheck(start, late, rest);
        positions.insert(positions.end(), rest.begin(), rest.end());
        return positions;
    }

    // Integrated forward from the seam instead, how far Chiron departs from the reference in a century.
    void reportModelCheck(const OrbitVector& start, const std::vector<double>& epochs, const std::vector<Vec3>& reference) {
        std::vector<double> century;
        for (double jd : epochs)
            if (jd <= epochs.front() + roundTripDays) century.push_back(jd);
        const auto integrated = heliocentric(orvel::tools::positionsAt(gravity_, start, epochs.front(), century), century);
        const std::vector<Vec3> expected(reference.begin(), reference.begin() + static_cast<std::ptrdiff_t>(century.size()));
        std::printf("           model check: integrated forward from there, it departs from the reference by up to "
                    "%.1f\" in 100 years\n", largestArc(integrated, expected));
    }

    // Records every closePassStep days from two before the span to two after it, so that their
    // interpolation serves the span exactly.
    orvel::ClosePass finerRecords(const ReferenceBody& body, const Span& span, double unit) {
        std::vector<double> epochs;
        for (double jd = span.firstJD - 2 * closePassStep; jd <= span.lastJD + 2 * closePassStep; jd += closePassStep)
            epochs.push_back(jd);
        orvel::ClosePass pass{body.point, epochs.front(), closePassStep, unit, {}};
        appendBlock(pass.records, referencePositions(body.seBody, epochs), unit, label(body.point) + " close pass", epochs,
                    overflows_);
        return pass;
    }

    std::vector<Vec3> integratedPositions(int point, const MinorBody& b, const std::vector<double>& epochs) {
        const Checks checks = checkIntegration(gravity_, b);
        std::printf("%-14s epoch JD %.1f  two-body +-1 yr: %.2e AU (%.3f\")  100-yr round trip: %.2e AU\n",
                    label(point).c_str(), b.epochJD, checks.twoBody, checks.twoBodyArc, checks.roundTrip);
        std::fflush(stdout);
        worstTwoBody_ = std::max(worstTwoBody_, checks.twoBody);
        worstTwoBodyArc_ = std::max(worstTwoBodyArc_, checks.twoBodyArc);
        worstRoundTrip_ = std::max(worstRoundTrip_, checks.roundTrip);
        return heliocentric(orvel::tools::positionsAt(gravity_, initialState(b), b.epochJD, epochs), epochs);
    }

    const orvel::PointTable& points_;
    std::vector<MinorBody> sbdb_;
    std::vector<MinorBody> supplement_;
    std::map<int, std::string> designations_;
    std::vector<orvel::tools::PerturberTable> perturbers_;
    orvel::tools::Gravity gravity_;
    std::vector<std::string> overflows_;
    double worstTwoBody_ = 0, worstTwoBodyArc_ = 0, worstRoundTrip_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6 || argc > 7) {
        std::fprintf(stderr,
                     "usage: %s POINTS_CSV SBDB_TSV SUPPLEMENT_CSV DESIGNATIONS_CSV OUTPUT_DIR [EPHEMERIS_DIR]\n",
                     argv[0]);
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    try {
        orvel::tools::openReferenceEphemeris(argc > 6 ? argv[6] : orvel::tools::defaultEphemerisDir);
        const orvel::PointTable points = orvel::loadPointTable(argv[1]);
        Generator generator(points, orvel::tools::readSbdbElements(argv[2]),
                            orvel::tools::readSupplementaryElements(argv[3]), orvel::tools::readDesignations(argv[4]));
        const std::string outputDir = std::string(argv[5]) + "/";
        const auto longTable = generator.longRangeTable();
        const auto closePasses = generator.closePasses(longTable);
        const auto damocloids = generator.damocloidTable();
        std::printf("worst two-body difference at +-1 yr: %.2e AU (%.3f\"); worst 100-yr round trip: %.2e AU\n",
                    generator.worstTwoBody(), generator.worstTwoBodyArc(), generator.worstRoundTrip());
        if (!generator.overflows().empty()) {
            for (const auto& message : generator.overflows()) std::fprintf(stderr, "overflow: %s\n", message.c_str());
            std::fprintf(stderr, "nothing written\n");
            return 1;
        }
        orvel::tools::writeInt32File(outputDir + "long.fle", longTable);
        writeClosePasses(outputDir + "close_passes.txt", closePasses);
        orvel::tools::writeInt32File(outputDir + "asteroid.fle", damocloids);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("long.fle: %zu integers, close_passes.txt: %zu close pass(es), asteroid.fle: %zu integers, %.0f s\n",
                    longTable.size(), closePasses.size(), damocloids.size(), seconds);
    } catch (const orvel::InstallationError& e) {
        std::fprintf(stderr, "%s: %s\n", e.file.c_str(), e.detail.c_str());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

#else

int main() {
    std::fprintf(stderr, "built without the Swiss Ephemeris: cannot generate the minor-body tables\n");
    return 1;
}

#endif
