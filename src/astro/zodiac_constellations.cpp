#include "astro/zodiac_constellations.h"

#include <cmath>
#include <string>

#include "astro/frames.h"
#include "astro/precession.h"

namespace orvel {

namespace {

constexpr double j2000DayNumber = 730456.0;
constexpr double scanStep = 0.5;       // degrees; narrower than any zodiacal constellation's stretch
constexpr int bisectionSteps = 40;     // a boundary to well below 1e-9 degree

// The sign (1..12) a constellation on the ecliptic counts for; 0 for one outside the zodiac.
int signOfConstellation(const std::string& abbreviation) {
    static const char* const names[] = {"", "Ari", "Tau", "Gem", "Cnc", "Leo", "Vir",
                                        "Lib", "Sco", "Sgr", "Cap", "Aqr", "Psc"};
    if (abbreviation == "Oph") return 8;
    for (int sign = 1; sign <= 12; ++sign)
        if (abbreviation == names[sign]) return sign;
    return 0;
}

class EclipticWalk {
public:
    explicit EclipticWalk(const std::vector<ConstellationBoundary>& table)
        : table_(table), obliquity_(meanObliquityArcseconds(0.0) / 3600.0 * M_PI / 180.0) {}

    // The constellation of the ecliptic point of a longitude (mean ecliptic and equinox of J2000.0).
    std::string at(double longitude) const {
        double l = longitude * M_PI / 180.0;
        double rightAscension = normalize(std::atan2(std::sin(l) * std::cos(obliquity_), std::cos(l)) * 180.0 / M_PI);
        double declination = std::asin(std::sin(obliquity_) * std::sin(l)) * 180.0 / M_PI;
        return constellationOf(table_, rightAscension, declination, j2000DayNumber);
    }

    // The longitude between `before` (in `from`) and `after` (not in it) where the constellation changes.
    double boundary(double before, double after, const std::string& from) const {
        for (int i = 0; i < bisectionSteps; ++i) {
            double middle = (before + after) / 2;
            (at(middle) == from ? before : after) = middle;
        }
        return after;
    }

private:
    const std::vector<ConstellationBoundary>& table_;
    double obliquity_;
};

}  // namespace

std::array<double, 13> zodiacConstellationWidths(const std::vector<ConstellationBoundary>& table) {
    EclipticWalk walk(table);
    std::array<double, 13> widths{};
    // Start at a boundary so that every stretch is whole: the first change of constellation after 0°.
    std::string current = walk.at(0.0);
    double start = 0;
    for (double l = scanStep; l <= 360.0; l += scanStep) {
        std::string next = walk.at(l);
        if (next != current) {
            start = walk.boundary(l - scanStep, l, current);
            current = walk.at(start);
            break;
        }
    }
    int sign = signOfConstellation(current);
    double from = start;
    for (double l = start + scanStep; l <= start + 360.0 + scanStep; l += scanStep) {
        double at = std::min(l, start + 360.0);
        std::string next = walk.at(at);
        if (next == current && at < start + 360.0) continue;
        double to = at < start + 360.0 ? walk.boundary(at - scanStep, at, current) : start + 360.0;
        if (sign != 0) widths[static_cast<std::size_t>(sign)] += to - from;
        if (at >= start + 360.0) break;
        current = walk.at(to);
        int nextSign = signOfConstellation(current);
        if (nextSign != 0) sign = nextSign;
        from = to;
    }
    return widths;
}

}  // namespace orvel
