#pragma once
// The radix record: the program-wide chart that every chart computation fills.
#include <array>

#include "astro/fundamental_arguments.h"
#include "astro/kepler.h"
#include "astro/lunar_theory.h"
#include "astro/precession.h"
#include "astro/time_scales.h"

namespace orvel {

inline constexpr int chartPointCount = 106;

// Angles and house cusps, indexed 1..28 (entry 0 unused): 1-12 cusps X, XI, XII, I, II, III, IV..IX;
// 13 Ascendant, 14 Midheaven, 15 Vertex, 16 Part of Fortune (day); 17-28 half-house points 10.5..9.5.
using HouseCusps = std::array<double, 29>;

// Distances of cusps I..XII from cusp I (entries 1..12) and 360 (entry 13); entry 0 unused.
using HousePositionTable = std::array<double, 14>;

// Column numbers of the position table (1-based, as reports name them).
namespace col {
inline constexpr int longitude = 1, latitude = 2, distance = 3, rightAscension = 4, declination = 5,
                     lonSpeed = 6, distanceIndex = 7, semidiameter = 8, raSpeed = 9, declSpeed = 10,
                     distSpeed = 11, latSpeed = 12;
}

// Column numbers of the heliocentric table `helioPositions`.
namespace helioCol {
inline constexpr int longitude = 1, latitude = 2, distance = 3, lonSpeed = 4, latSpeed = 5, distSpeed = 6;
}

// Column numbers of the phase table `phaseData`.
namespace phaseCol {
inline constexpr int illuminated = 1, phaseAngle = 2, brightness = 3, magnitude = 4, elongation = 5;
}

struct Observer {
    double longitude = 0;   // geographic longitude, degrees, west positive
    double latitude = 0;    // geographic latitude, degrees, north positive
    double height = 0;      // metres
    double geocentricLatitude = 0;
    double sinLatitude = 0, cosLatitude = 1;  // of the latitude used for houses
    double radius = 1;      // geocentric radius in Earth radii
    std::array<double, 3> position{};  // geocentric position vector, AU
    double zoneOffset = 0;  // time correction in hours added for the time kind
    bool geocentricEntry = false;  // the latitude was entered as geocentric
};

// The further lunar points of the astronomical-data report: longitudes of date, degrees 0..360.
struct LunarExtras {
    double moonTopocentric = 0;         // the Moon seen from the observer, whatever TOPOCENTRIC says
    double meanNode = 0;
    double trueNode = 0;
    double trueNodeTopocentric = 0;
    double southNodeTopocentric = 0;    // the descending true node, topocentric
    double meanApogee = 0;
    double trueApogee = 0;
    double trueApogeeTopocentric = 0;
    double truePerigeeTopocentric = 0;
    double emptyFocusTopocentric = 0;   // the second focus of the osculating orbit
    double naturalApogee = 0;           // set for ephemeris generation only
    double naturalPerigee = 0;
    std::array<double, 2> darkMoons{};  // "Dark Moon S.F.", "Dark Moon S.E."
};

struct ChartRecord {
    // Identity and time.
    int chartKind = 0;   // 0 none, 1 radix, 2 solar return, 4 second chart, 8 transit instant, 9 progressed
    int timeKind = 1;    // 1..7; negated once a kind 5..7 chart has been converted
    double chartJD = 0;  // day number (Julian Day - 1721089), universal time
    double utHours = 0;
    double deltaT = 0;   // days
    double T = 0;        // Julian centuries of dynamical time since J2000.0
    double T1950 = 0;
    double decimalYear = 0;
    std::array<double, 6> tauPowers{};  // (T / 10)^0 .. (T / 10)^5
    double sunMeanMotion = 0, tropicalYear = 0, siderealYear = 0, solarRate = 0, siderealMonth = 0;

    // Quantities of date.
    double sinObliquity = 0, cosObliquity = 1, obliquity = 0;
    double nutationLongitude = 0, nutationObliquity = 0;
    double equationOfTime = 0;
    double siderealTime0 = 0, sidRatio = 1.00273790935, armc = 0;
    double sunApparentLongitude = 0;
    double siderealOffset = 0, zodiacOffset = 0;
    FundamentalArguments fundamentals;  // of T
    LunarQuantities lunar;              // mean longitudes of date of the Moon and the Sun, lunar mean motion
    FrameQuantities frames;             // nutation, obliquities, precession angles and matrices of date
    Matrix3 radixNutation = identityMatrix;  // the nutation matrix kept when the radix was listed

    Observer observer;

    // Per-point tables, indexed by point number 1..106 (row 0 unused); columns 1..12.
    std::array<std::array<double, 13>, chartPointCount + 1> positions{};
    std::array<int, chartPointCount + 1> signIndex{};
    std::array<int, chartPointCount + 1> motionCode{};
    std::array<double, 103> radixLongitudes{};
    LunarExtras lunarExtras;  // recomputed with every Moon
    int lunarPhaseDay = 0;    // day of the lunation, 1..28

    // The ephemeris engine's per-body results.
    // H(b), V(b): heliocentric position and velocity, mean ecliptic and equinox of date, as the engine
    // delivered them; row 2 holds the geocentric Sun.
    std::array<StateVector, chartPointCount + 1> helioVectors{};
    // Heliocentric longitude, latitude (degrees), distance (AU), daily motions in longitude and
    // latitude (degrees per day) in columns 1..5; row 2 the geocentric geometric Sun; row 97 the Sun
    // seen from the Earth-Moon barycentre (with its distance rate in column 6).
    std::array<std::array<double, 7>, chartPointCount + 1> helioPositions{};
    // Osculating elements of date (a, L, e, longitude of perihelion, i, node); a = 0: none.
    std::array<ElementRecord, chartPointCount + 1> elementRecords{};
    // Illuminated fraction, phase angle (degrees), brightness term, visual magnitude and elongation
    // (degrees) in columns 1..5, for the bodies below 97 but the Sun (chart/phase.h).
    std::array<std::array<double, 6>, chartPointCount + 1> phaseData{};
    StateVector sunEquatorial;          // the geocentric Sun, mean equator and equinox of date
    int skippedBodies = 0;              // bodies without a route, counted by the dispatcher
    ElementRecord earthMeanElements;    // of the time set-up, mean ecliptic and equinox J2000.0

    // Angles and houses.
    HouseCusps houseCusps{};
    HousePositionTable housePositionTable{};
    std::array<int, 29> cuspCrossings{};  // polar Placidus: solutions found, by houseCusps index
    bool polarLatitude = false;           // |latitude| >= 90 - obliquity
    bool housesInverted = false;          // polar chart with the houses turned by 180 degrees
};

// Store the time arguments, sidereal time and frame quantities of date in the record's fields.
void storeTimeArguments(ChartRecord& chart, const TimeArguments& t);
void storeSiderealTime(ChartRecord& chart, const SiderealTime& s);
void storeFrameQuantities(ChartRecord& chart, const FrameQuantities& f);

}  // namespace orvel
