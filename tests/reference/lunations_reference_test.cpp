// The lunations of the mean-phase method against the Swiss Ephemeris: the instants of new and full
// moon against the Sun-Moon conjunctions and oppositions of its apparent longitudes (JPL-based files,
// dynamical time), and the eclipses of 2000-2030 against its eclipse searches.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "astro/fundamental_arguments.h"
#include "astro/lunations.h"

namespace orvel {
namespace {

constexpr double j2000 = 2451545.0;
constexpr double secondsPerDay = 86400;
constexpr double chartSpacing = 150;  // days between the charts the lunations are counted from

void useSwissFiles() {
    static const bool ready = [] {
        swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
        return true;
    }();
    (void)ready;
}

struct Lunation {
    int phase;
    double jdTT;      // the corrected instant
    Eclipse eclipse;  // kind None unless the method marks one
};

// Every new and full moon from jd0 to jd1 (dynamical time), each counted as the program does, from a
// chart at most about six lunations before it (k = 1..6 new moons, their full moons).
std::vector<Lunation> lunationsBetween(double jd0, double jd1) {
    std::vector<Lunation> found;
    for (double chart = jd0; chart < jd1; chart += chartSpacing) {
        const double T = (chart - j2000) / 36525;
        const LunationArguments a = lunationArguments(T, fundamentalArguments(T));
        const double quarter = synodicMonth(T) / 4;
        for (int k = 0; k <= 6; ++k) {
            for (int phase : {phase::newMoon, phase::fullMoon}) {
                const double mean = meanNewMoon(a, k) + phase * quarter;
                const double t = lunationInstant(a, phase, mean);
                if (t < 0 || t >= chartSpacing || chart + t >= jd1) continue;
                Eclipse e = nearNode(a, mean) ? eclipseAt(a, phase, mean) : Eclipse{};
                found.push_back({phase, chart + t, e});
            }
        }
    }
    std::sort(found.begin(), found.end(), [](const Lunation& x, const Lunation& y) { return x.jdTT < y.jdTT; });
    return found;
}

// The Moon's apparent longitude less the Sun's, less the phase angle, in -180..180 degrees, and its rate.
void elongationFromPhase(double jdTT, double phaseAngle, double& value, double& rate) {
    double sun[6], moon[6];
    char error[AS_MAXCH];
    EXPECT_GE(swe_calc(jdTT, SE_SUN, SEFLG_SWIEPH | SEFLG_SPEED, sun, error), 0) << error;
    EXPECT_GE(swe_calc(jdTT, SE_MOON, SEFLG_SWIEPH | SEFLG_SPEED, moon, error), 0) << error;
    value = std::remainder(moon[0] - sun[0] - phaseAngle, 360.0);
    rate = moon[3] - sun[3];
}

// The reference instant of the conjunction (0) or opposition (180) nearest to jdTT, by Newton's rule
// on the apparent longitudes.
double swissPhase(double jdTT, double phaseAngle) {
    double t = jdTT;
    for (int i = 0; i < 20; ++i) {
        double value, rate;
        elongationFromPhase(t, phaseAngle, value, rate);
        const double step = value / rate;
        t -= step;
        if (std::fabs(step) < 1e-8) break;
    }
    return t;
}

TEST(LunationsReference, NewAndFullMoons1900To2100WithinTwoMinutes) {
    useSwissFiles();
    const std::vector<Lunation> lunations = lunationsBetween(2415020.5, 2488069.5);  // 1900-2100
    ASSERT_GT(lunations.size(), 4940u);
    double worst = 0, worstAt = 0;
    for (std::size_t i = 0; i < lunations.size(); ++i) {
        const Lunation& l = lunations[i];
        if (i > 0) {
            ASSERT_GT(l.jdTT - lunations[i - 1].jdTT, 13) << "JDE " << l.jdTT;  // none twice, none missed
        }
        const double seconds = (l.jdTT - swissPhase(l.jdTT, l.phase == phase::newMoon ? 0 : 180)) * secondsPerDay;
        if (std::fabs(seconds) > std::fabs(worst)) {
            worst = seconds;
            worstAt = l.jdTT;
        }
        EXPECT_LT(std::fabs(seconds), 120) << "JDE " << l.jdTT;
    }
    std::cout << lunations.size() << " new and full moons, worst " << worst << " s at JDE " << std::fixed
              << std::setprecision(5) << worstAt << "\n";
}

// ---- Eclipses ------------------------------------------------------------------------------------

constexpr double eclipseStart = 2451544.5, eclipseEnd = 2462867.5;  // 2000 January 1 to 2031 January 1
constexpr double limitMargin = 0.01;     // cases this close to a limit of γ are left out
constexpr double faintPenumbral = 0.02;  // reference penumbral eclipses below this magnitude are left out

struct Reference {
    double jdTT;
    EclipseKind kind;
    bool hybrid = false;
    double penumbralMagnitude = 1;
};

std::vector<Reference> swissSolarEclipses() {
    std::vector<Reference> found;
    double t = eclipseStart;
    char error[AS_MAXCH];
    double tret[10];
    while (true) {
        const int32 flag = swe_sol_eclipse_when_glob(t, SEFLG_SWIEPH, 0, tret, 0, error);
        EXPECT_GE(flag, 0) << error;
        if (flag < 0 || tret[0] >= eclipseEnd) break;
        EclipseKind kind = EclipseKind::Partial;
        if (flag & SE_ECL_TOTAL) kind = EclipseKind::Total;
        if (flag & (SE_ECL_ANNULAR | SE_ECL_ANNULAR_TOTAL)) kind = EclipseKind::Annular;
        found.push_back({tret[0] + swe_deltat(tret[0]), kind, (flag & SE_ECL_ANNULAR_TOTAL) != 0});
        t = tret[0] + 20;
    }
    return found;
}

std::vector<Reference> swissLunarEclipses() {
    std::vector<Reference> found;
    double t = eclipseStart;
    char error[AS_MAXCH];
    double tret[10], attr[20], geopos[3] = {0, 0, 0};
    while (true) {
        const int32 flag = swe_lun_eclipse_when(t, SEFLG_SWIEPH, 0, tret, 0, error);
        EXPECT_GE(flag, 0) << error;
        if (flag < 0 || tret[0] >= eclipseEnd) break;
        EclipseKind kind = EclipseKind::Penumbral;
        if (flag & SE_ECL_TOTAL) kind = EclipseKind::Total;
        if (flag & SE_ECL_PARTIAL) kind = EclipseKind::Partial;
        EXPECT_GE(swe_lun_eclipse_how(tret[0], SEFLG_SWIEPH, geopos, attr, error), 0) << error;
        found.push_back({tret[0] + swe_deltat(tret[0]), kind, false, attr[1]});
        t = tret[0] + 20;
    }
    return found;
}

// Whether |γ| lies within the margin of a limit that decides the method's answer.
bool nearALimit(const Lunation& l) {
    const double g = std::fabs(l.eclipse.gamma), u = l.eclipse.u;
    const std::vector<double> limits = l.phase == phase::newMoon
                                           ? std::vector<double>{1.5433 + u, 0.9972, 0.9972 + std::fabs(u)}
                                           : std::vector<double>{1.571 + u, 1.0157 - u, 0.4707 - u};
    return std::any_of(limits.begin(), limits.end(), [g](double limit) { return std::fabs(g - limit) < limitMargin; });
}

const char* kindName(EclipseKind k) {
    switch (k) {
        case EclipseKind::Total: return "total";
        case EclipseKind::Annular: return "annular";
        case EclipseKind::Partial: return "partial";
        case EclipseKind::Penumbral: return "penumbral";
        case EclipseKind::None: break;
    }
    return "none";
}

TEST(LunationsReference, EclipseKinds2000To2030AgreeWithTheEclipseSearches) {
    useSwissFiles();
    const std::vector<Lunation> lunations = lunationsBetween(eclipseStart, eclipseEnd);
    std::vector<Reference> solar = swissSolarEclipses(), lunar = swissLunarEclipses();
    ASSERT_GT(solar.size(), 60u);
    ASSERT_GT(lunar.size(), 60u);
    int marked = 0, compared = 0, leftOut = 0;
    for (const Lunation& l : lunations) {
        const std::vector<Reference>& references = l.phase == phase::newMoon ? solar : lunar;
        auto match = std::find_if(references.begin(), references.end(),
                                  [&](const Reference& r) { return std::fabs(r.jdTT - l.jdTT) < 1; });
        const Reference* r = match == references.end() ? nullptr : &*match;
        const bool faint = r && r->kind == EclipseKind::Penumbral && r->penumbralMagnitude < faintPenumbral;
        if (l.eclipse.kind != EclipseKind::None) ++marked;
        if (!r && l.eclipse.kind == EclipseKind::None) continue;
        if (faint || nearALimit(l)) {
            ++leftOut;
            continue;
        }
        ++compared;
        ASSERT_TRUE(r) << "JDE " << l.jdTT << ": the method marks a " << kindName(l.eclipse.kind)
                       << " eclipse the reference does not have, gamma " << l.eclipse.gamma;
        const bool hybridAccepted = r->hybrid && (l.eclipse.kind == EclipseKind::Total || l.eclipse.kind == EclipseKind::Annular);
        EXPECT_TRUE(l.eclipse.kind == r->kind || hybridAccepted)
            << "JDE " << l.jdTT << ": " << kindName(l.eclipse.kind) << " against " << kindName(r->kind) << ", gamma "
            << l.eclipse.gamma << ", u " << l.eclipse.u;
    }
    // Every reference eclipse falls on one of the lunations.
    for (const auto* references : {&solar, &lunar})
        for (const Reference& r : *references)
            EXPECT_TRUE(std::any_of(lunations.begin(), lunations.end(),
                                    [&](const Lunation& l) { return std::fabs(r.jdTT - l.jdTT) < 1; }))
                << "reference eclipse at JDE " << r.jdTT;
    std::cout << solar.size() << " solar and " << lunar.size() << " lunar reference eclipses; " << marked
              << " marked by the method, " << compared << " compared, " << leftOut << " left out\n";
}

}  // namespace
}  // namespace orvel
