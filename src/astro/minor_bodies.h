#pragma once
// The minor bodies: the built-in element table of the four main asteroids, the tabulated positions of
// the centaurs and trans-Neptunian objects (long.fle) and of the damocloids (asteroid.fle), and the
// orbital elements of objects given from outside (the user object, named.dat, distant.dat).
//
// Everything here is referred to the ecliptic and equinox J2000.0; tables and files run in
// dynamical time.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "astro/close_passes.h"
#include "astro/kepler.h"
#include "io/integer_file.h"

namespace orvel {

inline constexpr int firstLongRangeBody = 11, lastLongRangeBody = 92;  // centaurs and TNOs
inline constexpr int firstMainAsteroid = 93, lastMainAsteroid = 96;    // Ceres, Pallas, Juno, Vesta
inline constexpr int userObjectPoint = 97;                             // the working slot of user objects
inline constexpr int firstDamocloidPoint = 103, lastDamocloidPoint = 106;  // damocloid j is point 102 + j

// ---- Coverage ----------------------------------------------------------------------------------------

// Day numbers (Julian Day - 1721089, universal time) strictly between which the charts, the searches
// and the command-line ephemeris compute the minor bodies: the searches clamp their intervals to
// them, pointComputable (the body range of a chart) and the engine's routes ask them. The tables hold
// what their interpolation needs over the whole span, with room for ΔT at the far end.
struct DaySpan {
    double first = 0, last = 0;
    bool contains(double dayNumber) const { return dayNumber > first && dayNumber < last; }
};

// Points 11..92, long.fle.
inline constexpr DaySpan longRangeCoverage{-181.5, 768218.5};
// Points 93..96 and 103..106, the main-asteroid element table and asteroid.fle: from 10 June 1700,
// where the interpolation of the element table can start, to the end of 31 December 2199.
inline constexpr DaySpan mainAsteroidCoverage{621043.5, 803504.5};

// The span of a minor body (points 11..96 and 103..106); nothing for any other point.
std::optional<DaySpan> minorBodyCoverage(int point);

// ---- Main-asteroid element table ---------------------------------------------------------------------

inline constexpr double mainAsteroidFirstDay = 620883.5;  // day number (TT) of the first record
inline constexpr double mainAsteroidStep = 80;            // days

// The four bodies' records one after the other, as many as the file holds: element j of record r
// (counting from 0) of point 93 + k, scaled by 1e6 and rounded, at 6 (records k + r) + j; the
// elements in the order a (AU), M, e, ω, i, Ω (degrees).
struct MainAsteroidTable {
    std::vector<std::int32_t> values;

    std::size_t recordsPerBody() const { return values.size() / (4 * 6); }
};

// Reads main_asteroid_elements.csv (per record e, i, ω, Ω, a, M; the same number of records for each
// body, at least six). Throws InstallationError.
MainAsteroidTable loadMainAsteroidTable(const std::string& path);

// The element record of main asteroid 93..96 at a dynamical-time day number, interpolated from six
// records; nothing where the stencil would leave the table.
std::optional<ElementRecord> mainAsteroid(const MainAsteroidTable& table, int body, double dynamicalDay);

// ---- Tabulated positions -----------------------------------------------------------------------------

// Heliocentric position and velocity of body 11..92 from long.fle at a dynamical-time day number;
// nothing outside the file's range or when the file cannot be read there.
std::optional<StateVector> longRangeState(const IntegerFile& file, int body, double dynamicalDay);

// The same of damocloid j = 1..4 (point 102 + j) from asteroid.fle, whose four blocks of records are
// of equal length, as many as the file holds; nothing also for a body whose records are all zero (no
// published orbit). A file that cannot hold four equal blocks counts as unreadable.
std::optional<StateVector> damocloidState(const IntegerFile& file, int j, double dynamicalDay);

// long.fle and asteroid.fle, open while a chart computation or a command that computes a long run of
// instants needs them. Openings nest: the files are closed when the last holder goes. The close passes
// of close_passes.txt are read at the first opening from a directory and kept (a small table, and
// charts are computed often).
class MinorBodyFiles {
public:
    class Holder {
    public:
        explicit Holder(MinorBodyFiles* files) : files_(files) {}
        Holder(Holder&& other) noexcept : files_(other.files_) { other.files_ = nullptr; }
        Holder(const Holder&) = delete;
        Holder& operator=(const Holder&) = delete;
        Holder& operator=(Holder&&) = delete;
        ~Holder() {
            if (files_) files_->release();
        }

    private:
        MinorBodyFiles* files_;
    };

    // Opens both files from `installDir` (ending in "/") unless a holder has them open already.
    [[nodiscard]] Holder open(const std::string& installDir);

    const IntegerFile& longRange() const { return longRange_; }
    const IntegerFile& damocloids() const { return damocloids_; }
    // None when close_passes.txt is missing or damaged: long.fle then serves alone, and no file is named.
    const std::vector<ClosePass>& closePasses() const { return closePasses_; }

    // The names of the files a route needed and could not read since they were opened.
    std::vector<std::string> unreadableFiles() const;

private:
    void release();

    IntegerFile longRange_, damocloids_;
    std::vector<ClosePass> closePasses_;
    std::optional<std::string> closePassesDir_;  // where closePasses_ were read from
    int holders_ = 0;
};

// Body 11..92 from the open files, as the long-range route takes it: from the finer records of a close
// pass where one serves the date, from long.fle elsewhere. The close passes only refine long.fle: while
// it is not open, neither serves.
std::optional<StateVector> longRangeState(const MinorBodyFiles& files, int body, double dynamicalDay);

// ---- Elements given from outside ----------------------------------------------------------------

// Orbital elements as the user and the element lists give them: angles in degrees, the mean anomaly at
// the epoch, the epoch as a Julian Day.
struct OrbitElements {
    std::string name;
    double a = 0;  // AU; not positive: no object
    double meanAnomaly = 0;
    double e = 0;
    double perihelionArgument = 0;  // ω
    double node = 0;                // Ω
    double inclination = 0;
    double epochJD = 0;
};

// Whether elements given from outside describe an orbit that two-body motion places: elliptic
// (0 <= e < 1), its perihelion a (1 - e) outside the Sun (at least the Sun's radius) and its
// semi-major axis at most maximumSemiMajorAxis, beyond which the Sun holds no orbit. Beyond these
// bounds the motion gives speeds above light's or positions that overflow.
inline constexpr double sunRadius = 0.0046524;             // AU
inline constexpr double maximumSemiMajorAxis = 1e6;        // AU
bool placeableOrbit(const OrbitElements& elements);

// The user object the program starts with: Damocles.
OrbitElements startUpUserElements();

// The element record (J2000.0, radians) with the mean longitude carried from the epoch to `julianDay`
// by the two-body mean motion k / a^1.5.
ElementRecord elementRecordAt(const OrbitElements& elements, double julianDay);

}  // namespace orvel
