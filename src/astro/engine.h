#pragma once
// The ephemeris engine: the body dispatcher and the routes that yield a body's heliocentric state
// vector (planetary series, mean elements, outer-planet table), the osculating elements of a state
// vector, and the apparent-place step that turns a state vector into the chart's position rows.
//
// Every route ends with a heliocentric position (AU) and velocity (AU per day), rectangular, mean
// ecliptic and equinox of date; for body 2 it is the geocentric Sun. The velocity is the motion in
// space (a J2000.0 velocity turned to the frame of date): the apparent-place step adds the turning of
// the frames of date to the daily motions. The chart's time set-up must have run on the record (T,
// tauPowers, deltaT, the frame quantities, the observer).
#include <functional>
#include <optional>
#include <string>

#include "astro/ephemeris_tables.h"
#include "astro/frames.h"
#include "astro/kepler.h"
#include "astro/minor_bodies.h"
#include "astro/chart_record.h"
#include "astro/point_table.h"
#include "astro/precession.h"

namespace orvel {

// The observation options and program-wide flags the engine reads.
struct EngineOptions {
    bool geometric = false;      // GEOMETRIC: no light-time and no aberration
    bool topocentric = false;    // TOPOCENTRIC: positions seen from the observer
    bool ephemerisTime = false;  // EPHEMERIS TIME: ΔT = 0 (time set-up)
    bool sidereal = false;       // SIDEREAL: nutation 0 and the sidereal zodiac offset (time set-up)
    bool precessed = false;      // PRECESSED: zodiac offset of derived charts (time set-up)
    int nodeMode = 0;            // NODE option: 0 none, 1 mean, 2 true node
    int apogeeMode = 0;          // BM option: 0 none, 1 mean, 2 true apogee
    bool fastMode = false;       // searches: the Sun and Mercury to Neptune from mean elements
    bool singleBodyShortcut = false;  // Sort All, Generate Ephemerides: computeOneBody keeps the time
                                      // set-up and the Sun already computed
};

// What every engine operation works with: the loaded tables, the point table (size constants) and
// the options; for the minor bodies the open long-range and damocloid files and the user object.
struct EngineContext {
    const EphemerisTables& tables;
    const PointTable& points;
    EngineOptions options;
    const MinorBodyFiles* files = nullptr;         // none: bodies 11..92 and 103..106 have no route
    const OrbitElements* userObject = nullptr;     // none: point 97 has no route
};

inline constexpr double lightTimePerAU = 0.005775518304412;  // days
// Day numbers strictly between which the searches compute the Sun and Mercury to Neptune from mean
// elements (`fastMode`): 1 January 599 to 1 January 3401, 0h.
inline constexpr DaySpan fastModeSpan{218753.5, 1242160.5};
// From this day number on the giant planets come from the series; Pluto has no table beyond it.
inline constexpr double outerTableEnd = 1095538.5;

// Bodies of the planetary theory.
namespace body {
inline constexpr int moon = 1, sun = 2, mercury = 3, venus = 4, mars = 5, jupiter = 6, saturn = 7, uranus = 8,
                     neptune = 9, pluto = 10;
}  // namespace body

// ---- Dispatch -------------------------------------------------------------------------------------

// For each body from `first` to `last`: its state vector by its route, then the apparent place.
// Bodies without a route at the chart's date are skipped and counted in `chart.skippedBodies`.
void computeBodies(const EngineContext& engine, ChartRecord& chart, int first, int last);

// The route of one body: its heliocentric state vector of date (and its element record filled), or
// nothing when the body has no route at the chart's date (the minor bodies outside their coverage,
// minorBodyCoverage, whatever their tables hold).
std::optional<StateVector> bodyState(const EngineContext& engine, ChartRecord& chart, int body);

// The engine part of the single-body entry of reports, searches and tables: the Sun first (unless
// `singleBodyShortcut`: the caller has it), then the body: 3..96 through the dispatcher, 97 the user
// object, 103..106 the damocloids. The caller recomputes the chart's time set-up beforehand unless
// `singleBodyShortcut`. Returns false when the body has no route here.
bool computeOneBody(const EngineContext& engine, ChartRecord& chart, int body);

// ---- Minor bodies ------------------------------------------------------------------------------------

// The user object (point 97) at the chart's date from the user elements, two-body: its element record
// filled, its state of date; nothing without a user object (a not positive).
std::optional<StateVector> userObjectState(const EngineContext& engine, ChartRecord& chart);

// Damocloid j = 1..4 (point 102 + j) from asteroid.fle: its element record filled, its state of date;
// nothing outside its coverage or where the file has no position.
std::optional<StateVector> damocloid(const EngineContext& engine, ChartRecord& chart, int j);

// The last steps for a user-supplied object whose heliocentric J2000.0 state is known: its osculating
// elements, the rotation to the date and the apparent place of point 97.
void placeUserObject(const EngineContext& engine, ChartRecord& chart, const StateVector& j2000State);

// ---- Planetary series ----------------------------------------------------------------------------

// The series of body 2..10 of vsopm.fle at tau (Julian millennia of dynamical time from J2000.0):
// heliocentric position and velocity, mean ecliptic and equinox J2000.0; the velocity from the
// derivative of each term in the same pass.
StateVector seriesState(const PlanetTables& tables, int body, double tau);

// The series route: the geocentric Sun for body 2 (the negated Earth); the element record of bodies
// below 10 filled; the result rotated to the mean ecliptic of date.
StateVector planetSeries(const EphemerisTables& tables, ChartRecord& chart, int body);

// The Sun seen from the Earth-Moon barycentre, mean ecliptic and equinox of date, stored in polar form
// in row 97 of `helioPositions` (longitude, latitude, distance, and their rates per day).
void barycentreSun(const EphemerisTables& tables, ChartRecord& chart);

// ---- Mean elements (fast mode) -----------------------------------------------------------------------

// The six mean elements of body 2..9 at tau, mean ecliptic and equinox J2000.0 (angles in radians).
ElementRecord meanElements(const PlanetTables& tables, int body, double tau);

// Adds the long-period terms of the giant planets to a and L.
void periodicTerms(const PlanetTables& tables, int body, double tau, ElementRecord& elements);

// Fast mode: the state vector of body 2..9 from its mean elements with the periodic terms, precessed
// to the date (geocentric Sun for body 2). Fills the element record.
StateVector meanElementState(const EphemerisTables& tables, ChartRecord& chart, int body);

// The equation of centre (degrees): mode > 0 the series in e for mean anomaly `meanAnomaly`
// (degrees); mode <= 0 the closed form, which divides by e and is exact when the angle given is the
// true anomaly (it returns true minus mean anomaly for that true anomaly).
double equationOfCentre(double eccentricity, double meanAnomaly, int mode);

// The same with the eccentricity of body b: for the Earth (2) that of the chart's time set-up, for
// Mercury to Neptune their mean eccentricity of the chart's date.
double equationOfCentre(const PlanetTables& tables, const ChartRecord& chart, int body, double meanAnomaly,
                        int mode);

// Shows a message box: text lines separated by "|", button captions separated by "|".
using EngineMessage = std::function<void(const std::string& text, const std::string& buttons)>;

// Whether minor bodies (count > 10) can be computed over [tStart, tEnd] (day numbers): outside
// 1701-2018 the long-range file must exist. Shows the message and returns false when it does not;
// the caller then cancels the command.
bool longRangeAvailable(double tStart, double tEnd, int count, const std::string& longRangePath,
                        const EngineMessage& showMessage);

// ---- Outer-planet table ----------------------------------------------------------------------------

// Heliocentric position and velocity of body 6..10 from pluton.fle at Julian Day `jdTT` (dynamical
// time), mean ecliptic and equinox J2000.0; nothing when the interpolation would leave the table.
std::optional<StateVector> outerPlanetState(const OuterPlanetTable& table, int body, double jdTT);

// The table route for the chart: the element record filled and the state rotated to the date.
std::optional<StateVector> outerPlanetTable(const EphemerisTables& tables, ChartRecord& chart, int body);

// ---- Osculating elements ---------------------------------------------------------------------------

// The mass factor f of a body: k (1 + 1/m) for bodies 2..10, k otherwise.
double massFactorOf(const PlanetTables& tables, int body);

// Two-body elements of a state vector for mass factor g: mu = g k, or for the Moon (body 1) mu = g^2
// with g its mean motion (radians per day).
ElementRecord elementsOfState(int body, const StateVector& state, double g);

// Fills the element record of `body` from its state vector: J2000.0 for every body but the Moon,
// whose state is of date. The elements are precessed to the date except for the Moon.
const ElementRecord& osculatingElements(ChartRecord& chart, int body, const StateVector& state, double g);

// ---- Apparent place --------------------------------------------------------------------------------

// The apparent-place step for a body whose heliocentric state vector (mean ecliptic and equinox of
// date; for the Sun the geocentric one, for the Moon the geocentric minus the Sun's) has just been
// computed: fills H(b), V(b), positions columns 1..12, helioPositions, motionCode, and for the Sun its
// equatorial vectors. The Sun (body 2) must be done first at the same instant.
void apparentPlace(const EngineContext& engine, ChartRecord& chart, int body, const StateVector& helio);

// What the light-time step leaves: the geocentric position (apparent unless GEOMETRIC) and its
// velocity, mean ecliptic and equinox of date, their direction and distance, and the light time.
struct GeocentricPlace {
    Vec3 position{};  // with the light-time (for the Sun the geometric) distance
    Vec3 apparent{};  // as the light-time and aberration step leaves it: the rates are taken from it
    Vec3 velocity{};  // of `apparent` in space: with GEOMETRIC the geocentric velocity
    Polar place;              // longitude, latitude (degrees), distance (AU; the Sun's is geometric)
    double distanceRate = 0;  // of that distance, AU per day
    double lightTime = 0;     // days; 0 with GEOMETRIC
};

// Light-time, the Sun's deflection of light (not for the Sun and the Moon) and the annual aberration
// on the geocentric vector of `body` from H(b), V(b), H(2), V(2). The velocity is that of the apparent
// vector: the body's velocity when the light left it (two-body accelerations over the light time),
// the change of the light time, of the deflection and of the aberration.
GeocentricPlace lightTime(const EngineContext& engine, const ChartRecord& chart, int body);

// A velocity in space given in the mean ecliptic and equinox of date turned into the rate of those
// coordinates: the motion of the ecliptic and equinox of date added.
Vec3 velocityOfDate(const FrameQuantities& frames, const Vec3& position, const Vec3& velocity);

// The same in the true ecliptic and equinox of date (the rate of the nutation in longitude added):
// the velocity whose longitude rate is the daily motion of the apparent longitude. With SIDEREAL the
// motion of the equinox stays out, the sidereal zodiac being fixed among the stars.
Vec3 apparentVelocityOfDate(const EngineOptions& options, const FrameQuantities& frames, const Vec3& position,
                            const Vec3& velocity);

// The distance index (percent) of body b at geocentric distance r; 0 for a body without elements.
double distanceIndex(const ChartRecord& chart, int body, double r);

// 1 retrograde, 2 stationary turning retrograde, 3 direct, 4 stationary turning direct.
int motionCodeOf(const Vec3& position, const Vec3& velocity);

// Fills the rows of body b: nutation, equator, the topocentric correction, rates of date (the turning
// of the frames of date included), heliocentric coordinates.
void storePosition(const EngineContext& engine, ChartRecord& chart, int body, const GeocentricPlace& geo,
                   double index);

// Rates of longitude and latitude (radians per day) and of distance (AU per day).
struct Rates {
    double longitude = 0;
    double latitude = 0;
    double distance = 0;
};

Rates ratesOf(const Vec3& position, const Vec3& velocity);

}  // namespace orvel
