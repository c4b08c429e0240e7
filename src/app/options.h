#pragma once
// The option record read from orvel.cgf and changed by the options dialogs, and the selection of
// planets (the points a listing shows).
#include <bitset>
#include <string>

namespace orvel {

inline constexpr int pointCount = 106;  // points are numbered 1..106

struct Options {
    double zoneOffset = 0;       // hours added to local clock time to get Universal Time
    std::string homeLongitude;   // entry layout, at most 8 characters ("084W0500")
    std::string homeLatitude;    // entry layout, at most 7 characters ("33S3000")
    bool geometric = false;      // true positions without light-time
    bool universalTime = false;  // Universal Time with delta-T applied; false: dynamical time
    bool precessed = false;
    bool sidereal = false;
    bool topocentric = false;
    int nodeMode = 0;            // 0 none, 1 mean, 2 true (osculating) node
    int apogeeMode = 0;          // 0 none, 1 mean, 2 true (osculating) apogee
    std::string houseCode;       // first four letters of a Houses menu entry, upper case
    bool centaurs = false;
    int ayanamsaIndex = 0;       // 1..9, 9 is the user-defined ayanamsa
    bool unequal = false;
    std::string ephemerisPath;   // directory of the Swiss Ephemeris files
    std::string userAyanamsa;    // text of a number, degrees
    std::string userAyanamsaEpoch;  // text of a number, Julian Day
    bool named = false;          // of the centaurs, only the named ones
    bool centaurGlyphs = false;

    bool operator==(const Options&) const = default;
};

// One bit per point; bit n is point n (bit 0 unused).
using PointSet = std::bitset<pointCount + 1>;

// The selection of planets at start-up: points 1-45, 50-53, 93-96, 98 and 99.
PointSet initialSelection();

}  // namespace orvel
