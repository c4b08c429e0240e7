#include "astro/galactic_points.h"

#include "astro/engine.h"
#include "astro/precession.h"

namespace orvel {

namespace {

constexpr int equatorialPlane = 2;
constexpr int meanObliquityOfDate = 2;

}  // namespace

GalacticDirection galacticDirection(GalacticPoint point) {
    switch (point) {
        case GalacticPoint::centre:
            return {266.41682625, -29.007796944444443, false};
        case GalacticPoint::northPole:
            return {192.25, 27.4, true};
        case GalacticPoint::greatAttractor:
            return {243.875, -60.9, false};
    }
    return {};
}

Polar galacticPosition(GalacticPoint point, const FixedObjectDate& date, const TimeTables& tables) {
    const GalacticDirection d = galacticDirection(point);
    Vec3 p = toVector(d.rightAscension, d.declination, 1);
    if (d.b1950) p = rotateFrame(3, equatorialPlane, p, date.frames, tables);
    p = rotateFrame(8, equatorialPlane, p, date.frames, tables);
    // Annual aberration: the apparent direction leans toward the Earth's motion, which is the
    // geocentric Sun's velocity negated.
    p = p - lightTimePerAU * date.sun.velocity;
    Polar ecliptic = toPolar(eclipticToEquatorial(-meanObliquityOfDate, p, date.frames.obliquities));
    ecliptic.longitude = normalize(ecliptic.longitude + date.frames.nutation.longitude);
    ecliptic.distance = 1;
    return ecliptic;
}

}  // namespace orvel
