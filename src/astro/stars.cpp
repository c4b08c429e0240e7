#include "astro/stars.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <optional>

#include "astro/light_deflection.h"
#include "io/csv.h"
#include "io/table_file.h"

namespace orvel {

namespace {

constexpr double masPerYearToRadiansPerCentury = 4.84813681109536e-07;
constexpr double masToRadians = 4.84813681109536e-09;
constexpr double kmPerSecondToAuPerCentury = 21.09495276;
constexpr double lightDaysPerAU = 0.005775518304412;
constexpr double degreesPerRadian = 57.29577951308232;
constexpr std::size_t starItems = 8;

// One catalogue line being read: its failures name the file and the line.
struct CatalogueLine {
    const std::string& path;
    int lineNumber;

    [[noreturn]] void fail(const std::string& what) const {
        throw InstallationError{path, "line " + std::to_string(lineNumber) + ": " + what};
    }

    double value(const std::string& field, const char* item) const {
        auto v = parseNumber(field);
        if (!v) fail(std::string("bad ") + item + " \"" + field + "\"");
        return *v;
    }

    int16_t shortInteger(const std::string& field, const char* item) const {
        double v = value(field, item);
        if (v != std::trunc(v) || std::fabs(v) > std::numeric_limits<int16_t>::max())
            fail(std::string("bad ") + item + " \"" + field + "\"");
        return static_cast<int16_t>(v);
    }
};

StarRecord starOf(const std::vector<std::string>& items, const CatalogueLine& line) {
    if (items.size() != starItems) line.fail(std::to_string(items.size()) + " items, expected 8");
    StarRecord star;
    const double rightAscension = sexagesimalValue(line.value(items[0], "right ascension"));
    if (!(rightAscension >= 0 && rightAscension < 24)) line.fail("right ascension out of range \"" + items[0] + "\"");
    const double declination = sexagesimalValue(line.value(items[1], "declination"));
    if (!(declination >= -90 && declination <= 90)) line.fail("declination out of range \"" + items[1] + "\"");
    star.rightAscension = static_cast<float>(rightAscension);
    star.declination = static_cast<float>(declination);
    star.properMotionRA = line.shortInteger(items[2], "proper motion");
    star.properMotionDec = line.shortInteger(items[3], "proper motion");
    star.parallax = line.shortInteger(items[4], "parallax");
    star.radialVelocity = line.shortInteger(items[5], "radial velocity");
    star.magnitude = line.shortInteger(items[6], "magnitude");
    if (items[7].empty() || items[7].size() > starNameWidth) line.fail("bad name \"" + items[7] + "\"");
    star.name = items[7];
    star.name.resize(starNameWidth, ' ');
    return star;
}

// The geocentric Sun of the date turned back to the mean equator and equinox of J2000.0, the frame in
// which the catalogue's directions take their annual parallax, deflection and aberration.
StateVector sunInCatalogueFrame(const FixedObjectDate& date) {
    const Matrix3& precession = date.frames.equatorialPrecession;
    return {multiplyTransposed(precession, date.sun.position), multiplyTransposed(precession, date.sun.velocity)};
}

// The Sun's light deflection, annual aberration with the Earth's velocity (the Sun's geocentric
// velocity negated), then the precession from J2000.0 and the nutation.
Vec3 apparentFromCatalogueFrame(Vec3 p, const StateVector& sun, const FixedObjectDate& date) {
    p = starDeflectedBySun(p, -1.0 * sun.position);
    for (int k = 0; k < 3; ++k) p[k] -= lightDaysPerAU * sun.velocity[k];
    return multiply(date.frames.nutationMatrix, multiply(date.frames.equatorialPrecession, p));
}

}  // namespace

double sexagesimalValue(double x) {
    const double a = std::fabs(x);
    const double degrees = std::trunc(a);
    const double f = (a - degrees) * 100 + 1e-13;
    const double minutes = std::trunc(f);
    const double seconds = (f - minutes) * 100;
    const double value = degrees + minutes / 60 + seconds / 3600;
    return x < 0 ? -value : value;
}

StarCatalogue loadStarCatalogue(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw InstallationError{path, "cannot be opened"};
    StarCatalogue catalogue;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        const auto first = text.find_first_not_of(" \t\r");
        if (first == std::string::npos || text[first] == '#') continue;
        catalogue.push_back(readStarLine(text, path, number));
    }
    if (in.bad()) throw InstallationError{path, "read error"};
    if (catalogue.size() != starCatalogueSize)
        throw InstallationError{path, "has " + std::to_string(catalogue.size()) + " stars, expected " +
                                          std::to_string(starCatalogueSize)};
    return catalogue;
}

StarRecord readStarLine(const std::string& text, const std::string& path, int lineNumber) {
    const CatalogueLine line{path, lineNumber};
    std::vector<std::string> items;
    try {
        items = splitCsvLine(text);
    } catch (const CsvError& e) {
        line.fail(e.what);
    }
    return starOf(items, line);
}

StarPlace readStar(const StarCatalogue& catalogue, int n, const FixedObjectDate& date) {
    const StarRecord& star = catalogue.at(static_cast<std::size_t>(n - 1));
    const double alpha = star.rightAscension * 15.0 / degreesPerRadian;
    const double delta = star.declination / degreesPerRadian;
    const double muAlpha = star.properMotionRA * masPerYearToRadiansPerCentury;
    const double muDelta = star.properMotionDec * masPerYearToRadiansPerCentury;
    const double parallax = star.parallax * masToRadians;
    const double radial = star.radialVelocity * kmPerSecondToAuPerCentury * parallax;

    const double x = std::cos(delta) * std::cos(alpha), y = std::cos(delta) * std::sin(alpha), z = std::sin(delta);
    const double t = date.T;
    Vec3 p{x + (radial * x - muAlpha * y - muDelta * std::sin(delta) * std::cos(alpha)) * t,
           y + (radial * y + muAlpha * x - muDelta * std::sin(delta) * std::sin(alpha)) * t,
           z + (radial * z + muDelta * std::cos(delta)) * t};
    const StateVector sun = sunInCatalogueFrame(date);
    for (int k = 0; k < 3; ++k) p[k] += parallax * sun.position[k];  // annual parallax

    const Polar place = toPolar(apparentFromCatalogueFrame(p, sun, date));
    return {place.longitude, place.latitude, star.magnitude / 10.0, star.name};
}

Vec3 apparentDirection(double rightAscension, double declination, const FixedObjectDate& date) {
    return apparentFromCatalogueFrame(toVector(rightAscension, declination, 1), sunInCatalogueFrame(date), date);
}

}  // namespace orvel
