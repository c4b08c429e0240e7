#include "astro/observer.h"
#include "astro/angles.h"

#include <cmath>
#include <numbers>

namespace orvel {

namespace {
constexpr double polarRatio = 0.9966471893188065;  // polar to equatorial radius of the Earth
constexpr double astronomicalUnitKm = 149597870.691;
}  // namespace

ObserverPlace observerVector(double latitude, double heightKm, double armc) {
    double phi = latitude * radiansPerDegree;
    double c = 1.0 / std::sqrt(std::cos(phi) * std::cos(phi) + polarRatio * polarRatio * std::sin(phi) * std::sin(phi));
    double s = polarRatio * polarRatio * c;
    double u = heightKm / earthEquatorialRadiusKm;
    double xi = (u + c) * std::cos(phi);
    double eta = (u + s) * std::sin(phi);
    ObserverPlace place;
    place.geocentricLatitude = std::atan(eta / xi) * degreesPerRadian;
    place.radius = std::sqrt(xi * xi + eta * eta);
    place.vector = toVector(armc, place.geocentricLatitude, place.radius * earthEquatorialRadiusKm / astronomicalUnitKm);
    return place;
}

double horizontalParallax(double distance) {
    return asinDeg(earthEquatorialRadiusKm / (distance * astronomicalUnitKm));
}

}  // namespace orvel
