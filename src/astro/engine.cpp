#include "astro/engine.h"

#include <cmath>
#include <filesystem>
#include <numbers>
#include <span>

#include "astro/calendar.h"
#include "astro/interpolation.h"
#include "astro/light_deflection.h"
#include "astro/moon.h"
#include "astro/polynomial.h"
#include "astro/precession.h"
#include "astro/angles.h"
#include "astro/series_frame.h"

namespace orvel {

namespace {

constexpr double daysPerMillennium = 365250;
constexpr double periodicTermFrequency = 0.3595362;  // radians per millennium of the periodic-term argument


StateVector negated(const StateVector& s) { return {-1.0 * s.position, -1.0 * s.velocity}; }

// Position and velocity rotated from the mean ecliptic and equinox J2000.0 to those of the date.
StateVector toDate(const StateVector& s, const ChartRecord& chart, const TimeTables& tables) {
    return {rotateFrame(fromJ2000, 1, s.position, chart.frames, tables),
            rotateFrame(fromJ2000, 1, s.velocity, chart.frames, tables)};
}

double tauOf(const ChartRecord& chart) { return chart.tauPowers[1]; }

double dynamicalDayOf(const ChartRecord& chart) { return chart.chartJD + chart.deltaT; }

// A state vector of J2000.0 taken as the body's osculating orbit and rotated to the date.
StateVector osculatingToDate(const EphemerisTables& tables, ChartRecord& chart, int b, const StateVector& s) {
    osculatingElements(chart, b, s, gaussianConstant);
    return toDate(s, chart, tables.time);
}

// The minor bodies are computed only inside their coverage, whatever their tables hold beyond it.
bool insideCoverage(const ChartRecord& chart, int b) {
    const std::optional<DaySpan> span = minorBodyCoverage(b);
    return span && span->contains(chart.chartJD);
}

std::optional<StateVector> longRangeRoute(const EngineContext& engine, ChartRecord& chart, int b) {
    if (!engine.files || !insideCoverage(chart, b)) return std::nullopt;
    std::optional<StateVector> s = longRangeState(*engine.files, b, dynamicalDayOf(chart));
    if (!s) return std::nullopt;
    return osculatingToDate(engine.tables, chart, b, *s);
}

// The interpolated elements precessed to the date give the state of date directly.
std::optional<StateVector> mainAsteroidRoute(const EphemerisTables& tables, ChartRecord& chart, int b) {
    if (!insideCoverage(chart, b)) return std::nullopt;
    std::optional<ElementRecord> el = mainAsteroid(tables.mainAsteroids, b, dynamicalDayOf(chart));
    if (!el) return std::nullopt;
    chart.elementRecords[b] = precessElements(fromJ2000, *el, chart.chartJD);
    return elementsToState(chart.elementRecords[b], gaussianConstant);
}

}  // namespace

// ---- Dispatch -------------------------------------------------------------------------------------

std::optional<StateVector> bodyState(const EngineContext& engine, ChartRecord& chart, int b) {
    const EphemerisTables& t = engine.tables;
    if (engine.options.fastMode && b >= body::sun && b <= body::neptune) return meanElementState(t, chart, b);
    if (b >= body::sun && b <= body::mars) return planetSeries(t, chart, b);
    if (b >= body::jupiter && b <= body::pluto) {
        // The table while it lasts; the giant planets go on with the series where it ends.
        std::optional<StateVector> s;
        if (b == body::pluto || chart.chartJD < outerTableEnd) s = outerPlanetTable(t, chart, b);
        if (!s && b != body::pluto) s = planetSeries(t, chart, b);
        return s;
    }
    if (b >= firstLongRangeBody && b <= lastLongRangeBody) return longRangeRoute(engine, chart, b);
    if (b >= firstMainAsteroid && b <= lastMainAsteroid) return mainAsteroidRoute(t, chart, b);
    return std::nullopt;
}

void computeBodies(const EngineContext& engine, ChartRecord& chart, int first, int last) {
    for (int b = first; b <= last; ++b) {
        std::optional<StateVector> state = bodyState(engine, chart, b);
        if (state)
            apparentPlace(engine, chart, b, *state);
        else
            ++chart.skippedBodies;
    }
}

bool computeOneBody(const EngineContext& engine, ChartRecord& chart, int b) {
    if (!engine.options.singleBodyShortcut) computeBodies(engine, chart, body::sun, body::sun);
    if (b == body::sun) return true;
    if (b == body::moon || b == nodePoint || b == apogeePoint) {
        computeMoon(engine, chart);
        return true;
    }
    if (b >= body::mercury && b <= lastMainAsteroid) {
        int skipped = chart.skippedBodies;
        computeBodies(engine, chart, b, b);
        return chart.skippedBodies == skipped;
    }
    std::optional<StateVector> state;
    if (b == userObjectPoint)
        state = userObjectState(engine, chart);
    else if (b >= firstDamocloidPoint && b <= lastDamocloidPoint)
        state = damocloid(engine, chart, b - (firstDamocloidPoint - 1));
    if (!state) return false;
    apparentPlace(engine, chart, b, *state);
    return true;
}

// ---- Minor bodies ------------------------------------------------------------------------------------

std::optional<StateVector> userObjectState(const EngineContext& engine, ChartRecord& chart) {
    if (!engine.userObject || !(engine.userObject->a > 0)) return std::nullopt;
    const ElementRecord el = elementRecordAt(*engine.userObject, chart.chartJD + julianDayOffset);
    chart.elementRecords[userObjectPoint] = precessElements(fromJ2000, el, chart.chartJD);
    return toDate(elementsToState(el, gaussianConstant), chart, engine.tables.time);
}

std::optional<StateVector> damocloid(const EngineContext& engine, ChartRecord& chart, int j) {
    if (!engine.files || !insideCoverage(chart, firstDamocloidPoint - 1 + j)) return std::nullopt;
    std::optional<StateVector> s = damocloidState(engine.files->damocloids(), j, dynamicalDayOf(chart));
    if (!s) return std::nullopt;
    return osculatingToDate(engine.tables, chart, firstDamocloidPoint - 1 + j, *s);
}

void placeUserObject(const EngineContext& engine, ChartRecord& chart, const StateVector& j2000State) {
    apparentPlace(engine, chart, userObjectPoint, osculatingToDate(engine.tables, chart, userObjectPoint, j2000State));
}

// ---- Planetary series ----------------------------------------------------------------------------

StateVector seriesState(const PlanetTables& tables, int b, double tau) {
    const SeriesTerm* term = tables.terms.data() + (tables.index[b][1][0] - 1);
    StateVector s;
    for (int c = 0; c < 3; ++c) {
        double coordinate = 0, derivative = 0;
        double tauPower = 1, previousPower = 0;  // tau^n and tau^(n-1)
        for (int n = 0; n <= 5; ++n) {
            double sum = 0, derivativeSum = 0;
            for (int k = 0; k < tables.index[b][c + 1][n + 1]; ++k, ++term) {
                double angle = term->phase + term->frequency * tau;
                sum += term->amplitude * std::cos(angle);
                derivativeSum -= term->amplitude * term->frequency * std::sin(angle);
            }
            coordinate += tauPower * sum;
            derivative += tauPower * derivativeSum + n * previousPower * sum;
            previousPower = tauPower;
            tauPower *= tau;
        }
        s.position[c] = coordinate;
        s.velocity[c] = derivative / daysPerMillennium;
    }
    return s;
}

StateVector planetSeries(const EphemerisTables& tables, ChartRecord& chart, int b) {
    StateVector s = inEngineFrame(seriesState(tables.planets, b, tauOf(chart)));
    if (b == body::sun) s = negated(s);
    if (b < body::pluto) osculatingElements(chart, b, s, massFactorOf(tables.planets, b));
    return toDate(s, chart, tables.time);
}

void barycentreSun(const EphemerisTables& tables, ChartRecord& chart) {
    constexpr int barycentre = 10;  // block 10 of the series: the Earth-Moon barycentre
    StateVector s =
        toDate(negated(inEngineFrame(seriesState(tables.planets, barycentre, tauOf(chart)))), chart, tables.time);
    Polar p = toPolar(s.position);
    Rates r = ratesOf(s.position, velocityOfDate(chart.frames, s.position, s.velocity));
    auto& row = chart.helioPositions[97];
    row[helioCol::longitude] = p.longitude;
    row[helioCol::latitude] = p.latitude;
    row[helioCol::distance] = p.distance;
    row[helioCol::lonSpeed] = r.longitude * degreesPerRadian;
    row[helioCol::latSpeed] = r.latitude * degreesPerRadian;
    row[helioCol::distSpeed] = r.distance;
}

// ---- Mean elements (fast mode) -----------------------------------------------------------------------

ElementRecord meanElements(const PlanetTables& tables, int b, double tau) {
    const MeanElementPolynomials& m = tables.meanElements[b];
    return {polynomial(m[meanElement::semiMajorAxis], tau), polynomial(m[meanElement::longitude], tau),
            polynomial(m[meanElement::eccentricity], tau), polynomial(m[meanElement::perihelion], tau),
            polynomial(m[meanElement::inclination], tau),   polynomial(m[meanElement::node], tau)};
}

namespace {

double periodicTerm(const PeriodicTerm& t, double x) {
    double argument = normalizeRadians(t.multiplier * x);
    return t.cosine * std::cos(argument) + t.sine * std::sin(argument);
}

// The sum of the plain terms and tau times the sum of the terms from `firstMixed` on.
template <std::size_t N>
double periodicSum(const std::array<PeriodicTerm, N>& terms, std::size_t firstMixed, double tau) {
    const double x = periodicTermFrequency * tau;
    double plain = 0, mixed = 0;
    for (std::size_t k = 0; k < N; ++k) (k < firstMixed ? plain : mixed) += periodicTerm(terms[k], x);
    return plain + tau * mixed;
}

}  // namespace

void periodicTerms(const PlanetTables& tables, int b, double tau, ElementRecord& elements) {
    constexpr std::size_t plainTerms = 8;  // the terms after them are multiplied by tau
    const PeriodicTerms& terms = tables.periodicTerms[b];
    elements.a += periodicSum(terms.semiMajorAxis, plainTerms, tau);
    elements.L += periodicSum(terms.meanLongitude, plainTerms, tau);
}

StateVector meanElementState(const EphemerisTables& tables, ChartRecord& chart, int b) {
    const double tau = tauOf(chart);
    ElementRecord elements = meanElements(tables.planets, b, tau);
    elements.L = normalizeRadians(elements.L);
    periodicTerms(tables.planets, b, tau, elements);
    elements = precessElements(fromJ2000, elements, chart.chartJD);
    chart.elementRecords[b] = elements;
    StateVector s = elementsToState(elements, massFactorOf(tables.planets, b));
    return b == body::sun ? negated(s) : s;
}

double equationOfCentre(double e, double meanAnomaly, int mode) {
    const double m = meanAnomaly / degreesPerRadian;
    if (mode > 0) {
        const double e2 = e * e, e3 = e2 * e, e4 = e3 * e, e5 = e4 * e;
        return ((2 * e - e3 / 4 + 5 * e5 / 96) * std::sin(m) + (5 * e2 / 4 - 11 * e4 / 24) * std::sin(2 * m) +
                (13 * e3 / 12 - 43 * e5 / 64) * std::sin(3 * m) + (103 * e4 / 96) * std::sin(4 * m) +
                (1097 * e5 / 960) * std::sin(5 * m)) *
               degreesPerRadian;
    }
    const double s = std::sqrt(1 - e * e);
    return (2 * std::atan(std::sin(m) / ((1 + s) / e + std::cos(m))) + e * s * std::sin(m) / (1 + e * std::cos(m))) *
           degreesPerRadian;
}

double equationOfCentre(const PlanetTables& tables, const ChartRecord& chart, int b, double meanAnomaly, int mode) {
    double e = b == body::sun ? chart.earthMeanElements.e : meanElements(tables, b, tauOf(chart)).e;
    return equationOfCentre(e, meanAnomaly, mode);
}

bool longRangeAvailable(double tStart, double tEnd, int count, const std::string& longRangePath,
                        const EngineMessage& showMessage) {
    constexpr double firstCoveredDay = 621283.5;  // 5 February 1701, 0h
    constexpr double lastCoveredDay = 737283.5;   // 11 September 2018, 0h
    if (count <= 10) return true;
    if ((tStart <= firstCoveredDay || tEnd > lastCoveredDay) && !std::filesystem::exists(longRangePath)) {
        showMessage(
            "for dates before 6 Feb 1701 or after 10 Sep 2018,|the file 'long.fle' must be in the program's "
            "directory.||",
            "  OK  ");
        return false;
    }
    return true;
}

// ---- Outer-planet table ----------------------------------------------------------------------------

std::optional<StateVector> outerPlanetState(const OuterPlanetTable& table, int b, double jdTT) {
    if (b < outerTableFirstBody || b >= outerTableFirstBody + outerTableBodies) return std::nullopt;
    const double u = (jdTT - outerTableFirstJD) / outerTableStep;
    if (!(u >= 2 && u < outerTableRecords - 3)) return std::nullopt;  // the stencil n-2..n+3 must fit
    const double n = intPart(u);
    const double p = u - n;
    const auto block = std::span<const std::int32_t>(table.values).subspan(
        static_cast<std::size_t>(b - outerTableFirstBody) * outerTableBlock, outerTableBlock);
    StateVector s;
    for (std::size_t j = 0; j < 3; ++j) {
        Interpolated v = everett6(block.subspan(j), static_cast<std::size_t>(n), p, 3);
        s.position[j] = v.value * outerTableUnit;
        s.velocity[j] = v.derivative * outerTableUnit / outerTableStep;
    }
    return s;
}

std::optional<StateVector> outerPlanetTable(const EphemerisTables& tables, ChartRecord& chart, int b) {
    std::optional<StateVector> s = outerPlanetState(tables.outer, b, chart.chartJD + chart.deltaT + julianDayOffset);
    if (!s) return std::nullopt;
    osculatingElements(chart, b, *s, massFactorOf(tables.planets, b));
    return toDate(*s, chart, tables.time);
}

// ---- Osculating elements ---------------------------------------------------------------------------

double massFactorOf(const PlanetTables& tables, int b) {
    return b >= body::sun && b <= body::pluto ? tables.massFactor[b] : gaussianConstant;
}

ElementRecord elementsOfState(int b, const StateVector& state, double g) {
    const Vec3& r = state.position;
    const Vec3& v = state.velocity;
    const double mu = b == body::moon ? g * g : g * gaussianConstant;
    const double radius = vectorLength(r);
    const double u = dot(r, v);
    const double c = dot(v, v) - mu / radius;
    const Vec3 ev = c * r - u * v;  // mu times the eccentricity vector
    const Vec3 h = cross(r, v);
    const double hxy = std::hypot(h[0], h[1]);
    const double hLength = vectorLength(h);
    const double eLength = vectorLength(ev);

    ElementRecord el;
    el.inclination = angleOf(hxy / hLength, h[2] / hLength);
    el.node = angleOf(h[0] / hxy, -h[1] / hxy);
    const double omega = angleOf(ev[2] * hLength / (eLength * hxy), (ev[1] * h[0] - ev[0] * h[1]) / (eLength * hxy));
    el.perihelion = normalizeRadians(omega + el.node);
    el.a = hLength * hLength * mu / (mu * mu - eLength * eLength);
    el.e = eLength / mu;
    const double q = u / (g * std::sqrt(el.a));  // e sin E
    const double eccentricAnomaly = angleOf(q, 1 - radius / el.a);
    el.L = normalizeRadians(eccentricAnomaly - q + el.perihelion);
    return el;
}

const ElementRecord& osculatingElements(ChartRecord& chart, int b, const StateVector& state, double g) {
    ElementRecord el = elementsOfState(b, state, g);
    if (b != body::moon) el = precessElements(fromJ2000, el, chart.chartJD);
    return chart.elementRecords[b] = el;
}

// ---- Apparent place --------------------------------------------------------------------------------

Rates ratesOf(const Vec3& r, const Vec3& v) {
    const double rho = vectorLength(r);
    const double rhoDot = dot(r, v) / rho;
    const double z = r[2] / rho;
    return {(r[0] * v[1] - r[1] * v[0]) / (r[0] * r[0] + r[1] * r[1]),
            (v[2] * rho - r[2] * rhoDot) / (rho * rho * std::sqrt(1 - z * z)), rhoDot};
}

int motionCodeOf(const Vec3& r, const Vec3& v) {
    const double c = r[0] * v[1] - r[1] * v[0];
    const int sign = (c > 0) - (c < 0);
    return 2 + sign + (std::fabs(c) < 0.0001 ? 1 : 0);
}

namespace {

constexpr double sunGravitationalParameter = gaussianConstant * gaussianConstant;  // AU³ per day²

// The acceleration of a body at heliocentric position r under the Sun's attraction; the same form
// holds for the geocentric Sun.
Vec3 solarAcceleration(const Vec3& r) {
    const double d = vectorLength(r);
    return (-sunGravitationalParameter / (d * d * d)) * r;
}

// The acceleration of H(b) over the light time: the Sun's attraction on the body; for the Moon,
// whose H(1) is the geocentric Moon less the geocentric Sun, the Earth's attraction on the Moon less
// the Sun's on the Earth.
Vec3 accelerationOf(const EngineContext& engine, const ChartRecord& chart, int b) {
    const Vec3& sun = chart.helioVectors[body::sun].position;
    if (b != body::moon) return solarAcceleration(chart.helioVectors[b].position);
    const double k = gaussianConstant;
    const double earthMoon = k * (engine.tables.planets.massFactor[body::sun] - k);  // GM of the Earth and Moon
    const Vec3 geocentric = chart.helioVectors[b].position + sun;
    const double d = vectorLength(geocentric);
    return (-earthMoon / (d * d * d)) * geocentric - solarAcceleration(sun);
}

// The Sun's deflection of a body's light: `retarded` the body seen from the Earth, `body` its
// heliocentric position when the light left it, `sun` the geocentric Sun.
Vec3 deflected(const Vec3& retarded, const Vec3& body, const Vec3& sun) {
    return deflectedBySun(retarded, body, -1.0 * sun);
}

// The rate of the deflection (AU per day) as the three vectors move on with their velocities.
Vec3 deflectionRate(const Vec3& retarded, const Vec3& retardedVelocity, const Vec3& body, const Vec3& bodyVelocity,
                    const Vec3& sun, const Vec3& sunVelocity) {
    constexpr double h = 0.001;  // days
    auto deflectionAt = [&](double dt) {
        const Vec3 r = retarded + dt * retardedVelocity;
        return deflected(r, body + dt * bodyVelocity, sun + dt * sunVelocity) - r;
    };
    return (1 / (2 * h)) * (deflectionAt(h) - deflectionAt(-h));
}

}  // namespace

GeocentricPlace lightTime(const EngineContext& engine, const ChartRecord& chart, int b) {
    const StateVector& body = chart.helioVectors[b];
    const StateVector& sun = chart.helioVectors[body::sun];
    const bool isSun = b == body::sun;
    GeocentricPlace g;
    g.position = isSun ? sun.position : body.position + sun.position;
    g.velocity = isSun ? sun.velocity : body.velocity + sun.velocity;
    if (engine.options.geometric) {
        g.apparent = g.position;
        g.place = toPolar(g.position);
        g.distanceRate = dot(g.position, g.velocity) / g.place.distance;
        return g;
    }
    const double geometricDistance = vectorLength(g.position);
    // Where the body was when the light left it, seen from the Earth at the instant.
    auto retarded = [&](double tau) {
        return isSun ? sun.position - tau * sun.velocity : body.position - tau * body.velocity + sun.position;
    };
    double tau = geometricDistance * lightTimePerAU;
    Vec3 position = retarded(tau);
    double next = vectorLength(position) * lightTimePerAU;
    while (std::fabs(next - tau) >= 1e-7) {
        tau = next;
        position = retarded(tau);
        next = vectorLength(position) * lightTimePerAU;
    }
    g.lightTime = next;
    // The velocities of the vector seen when the light left the body and of the apparent one: the
    // body's velocity at that time, the change of the light time, and the change of the Earth's
    // velocity in the aberration.
    const double lightTimeRate = dot(position, g.velocity) / vectorLength(position) * lightTimePerAU;
    const Vec3 aberrationRate = lightTimeRate * sun.velocity + next * solarAcceleration(sun.position);
    double distance = geometricDistance;
    if (isSun) {
        g.distanceRate = dot(sun.position, sun.velocity) / geometricDistance;
        g.velocity = sun.velocity - aberrationRate;
    } else {
        const Vec3 retardedVelocity =
            (1 - lightTimeRate) * body.velocity - next * accelerationOf(engine, chart, b) + sun.velocity;
        distance = vectorLength(position);
        g.distanceRate = dot(position, retardedVelocity) / distance;
        g.velocity = retardedVelocity - aberrationRate;
        if (b != body::moon) {
            const Vec3 bodyThen = body.position - next * body.velocity;
            g.velocity = g.velocity + deflectionRate(position, retardedVelocity, bodyThen, body.velocity,
                                                     sun.position, sun.velocity);
            position = deflected(position, bodyThen, sun.position);
        }
        position = position - next * sun.velocity;  // annual aberration: the Earth's velocity times tau
    }
    // Aberration turns the direction only: the vector keeps the light-time (for the Sun the
    // geometric) distance, so that a topocentric correction starts from the true length. The rates
    // come from the vector as the step leaves it, whose length goes with the velocity.
    g.apparent = position;
    g.position = (distance / vectorLength(position)) * position;
    g.place = toPolar(g.position);
    return g;
}

Vec3 velocityOfDate(const FrameQuantities& frames, const Vec3& position, const Vec3& velocity) {
    return velocity + multiply(frames.eclipticMotion, position);
}

double distanceIndex(const ChartRecord& chart, int b, double r) {
    const ElementRecord& el = chart.elementRecords[b];
    if (el.a <= 0) return 0;
    if (b == body::moon) return 100 * ((1 + el.e) * el.a - r) / (2 * el.a * el.e);
    const ElementRecord& earth = chart.elementRecords[body::sun];
    const double qE = earth.a * (1 - earth.e), QE = earth.a * (1 + earth.e);
    const double q = el.a * (1 - el.e), Q = el.a * (1 + el.e);
    double nearest = q - QE, farthest = Q + QE;
    if (b == body::sun) {
        nearest = qE;
        farthest = QE;
    } else if (b == body::mercury || b == body::venus) {
        nearest = qE - Q;
    }
    return 100 - 100 * (r - nearest) / (farthest - nearest);
}

namespace {

// The daily motion that counts with the SIDEREAL option: the sidereal longitude is counted from a
// point that precesses with the equinox, so the motion of the ecliptic of date stays out.
Vec3 eclipticVelocity(const EngineOptions& options, const FrameQuantities& frames, const Vec3& position,
                      const Vec3& velocity) {
    return options.sidereal ? velocity : velocityOfDate(frames, position, velocity);
}

}  // namespace

Vec3 apparentVelocityOfDate(const EngineOptions& options, const FrameQuantities& frames, const Vec3& position,
                            const Vec3& velocity) {
    const double nutationRate = frames.nutationRate / degreesPerRadian;
    const Vec3 equinoxMotion{-nutationRate * position[1], nutationRate * position[0], 0};
    return eclipticVelocity(options, frames, position, velocity) + equinoxMotion;
}

void storePosition(const EngineContext& engine, ChartRecord& chart, int b, const GeocentricPlace& geo, double index) {
    auto& row = chart.positions[b];
    const FrameQuantities& frames = chart.frames;
    const ObliquityTable& obliquities = frames.obliquities;
    const Rates ecliptic = ratesOf(geo.apparent, apparentVelocityOfDate(engine.options, frames, geo.apparent, geo.velocity));
    row[col::lonSpeed] = ecliptic.longitude * degreesPerRadian;
    row[col::latSpeed] = ecliptic.latitude * degreesPerRadian;

    Vec3 equatorial = multiply(frames.nutationMatrix, eclipticToEquatorial(2, geo.position, obliquities));
    Polar place = geo.place;
    if (engine.options.topocentric) {
        equatorial = equatorial - chart.observer.position;
        place = toPolar(eclipticToEquatorial(-1, equatorial, obliquities));
    } else {
        place.longitude += chart.nutationLongitude;
    }
    row[col::longitude] = normalize(place.longitude);
    row[col::latitude] = place.latitude;
    row[col::distance] = place.distance;
    row[col::distanceIndex] = index;
    if (b < 97) row[col::semidiameter] = engine.points[b].constants[2] / place.distance / 3600;

    const Vec3 rateBase = engine.options.topocentric
                              ? equatorial
                              : multiply(frames.nutationMatrix, eclipticToEquatorial(2, geo.apparent, obliquities));
    // The motion turned to the true equator of date, and the turning of that frame.
    const Vec3 equatorialVelocity = multiply(frames.nutationMatrix, eclipticToEquatorial(2, geo.velocity, obliquities)) +
                                    multiply(frames.equatorMotion, rateBase);
    const Rates eq = ratesOf(rateBase, equatorialVelocity);
    const Polar radec = toPolar(equatorial);
    row[col::rightAscension] = radec.longitude;
    row[col::declination] = radec.latitude;
    row[col::raSpeed] = eq.longitude * degreesPerRadian;
    row[col::declSpeed] = eq.latitude * degreesPerRadian;
    row[col::distSpeed] = geo.distanceRate;

    const StateVector& helio = chart.helioVectors[b];
    const Polar h = toPolar(helio.position);
    const Rates hr = ratesOf(helio.position, eclipticVelocity(engine.options, frames, helio.position, helio.velocity));
    auto& helioRow = chart.helioPositions[b];
    helioRow[helioCol::longitude] = h.longitude;
    helioRow[helioCol::latitude] = h.latitude;
    helioRow[helioCol::distance] = h.distance;
    helioRow[helioCol::lonSpeed] = hr.longitude * degreesPerRadian;
    helioRow[helioCol::latSpeed] = hr.latitude * degreesPerRadian;
}

void apparentPlace(const EngineContext& engine, ChartRecord& chart, int b, const StateVector& helio) {
    chart.helioVectors[b] = helio;
    if (b == body::sun) {
        const ObliquityTable& obliquities = chart.frames.obliquities;
        chart.sunEquatorial = {eclipticToEquatorial(2, helio.position, obliquities),
                               eclipticToEquatorial(2, helio.velocity, obliquities)};
    }
    const GeocentricPlace geo = lightTime(engine, chart, b);
    const double index = distanceIndex(chart, b, geo.place.distance);
    chart.motionCode[b] =
        motionCodeOf(geo.apparent, apparentVelocityOfDate(engine.options, chart.frames, geo.apparent, geo.velocity));
    storePosition(engine, chart, b, geo, index);
}

}  // namespace orvel
