// The phenomena search against the Swiss Ephemeris (its JPL-based files), compared in dynamical time
// in windows of 1950-2050: sign ingresses of the Sun and the planets against roots of the library's
// apparent longitudes, within the time the body needs to move 0.3" (plus 1 s; Jupiter 0.75", the
// accuracy of its table); stations of Mercury against roots of the library's daily motion, within the
// time in which that motion changes by 0.05" a day (plus 1 s); Mercury's greatest elongations against
// extremes of the library's separation of Mercury and the Sun, within 2 minutes. The largest
// departures are printed.
#include <swephexp.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

#include "astro/calendar.h"
#include "astro/search.h"
#include "chart/phenomena.h"
#include "support/installed_tables.h"

namespace orvel {
namespace {

using test::tables;

class PhenomenaReference : public ::testing::Test {
protected:
    static void SetUpTestSuite() { swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe")); }
    static void TearDownTestSuite() { swe_close(); }
};

constexpr double second = 1.0 / 86400;
constexpr int swissBody[] = {SE_MOON, SE_MOON, SE_SUN, SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER};

struct Event {
    double tt;         // Julian Day, dynamical time
    double longitude;  // of the first body
};

// Every event of the query over [first, last) (day numbers, universal time), as the command finds them.
std::vector<Event> searchEvents(const PhenomenonQuery& query, double first, double last) {
    const ChartContext context{EngineContext{tables().ephemeris, tables().points, EngineOptions{}},
                               tables().ayanamsas, TimeSetup{}, BodyRangeOptions{}, HouseRequest{}, 0, {}};
    ChartRecord chart;
    PhenomenonFunction f(context, chart, query);
    const double step = defaultPhenomenonStep(query.bodies.first);
    std::vector<Event> events;
    for (double t = first;;) {
        const SearchEvent e = findNextRoot(f, t, last, step);
        if (!e.found()) break;
        EXPECT_TRUE(f.computeAt(e.t));
        events.push_back({e.t + julianDayOffset + chart.deltaT, chart.positions[static_cast<std::size_t>(query.bodies.first)][1]});
        t = e.t + step;
    }
    return events;
}

std::array<double, 6> swiss(int body, double tt, int flags = 0) {
    std::array<double, 6> x{};
    char error[AS_MAXCH];
    EXPECT_GE(swe_calc(tt, body, SEFLG_SWIEPH | SEFLG_SPEED | flags, x.data(), error), 0) << error;
    return x;
}

// The root of g nearest `guess`: the bracket widens until g changes sign, then bisection.
double rootNear(const std::function<double(double)>& g, double guess) {
    for (double w = 0.01; w < 4; w *= 2) {
        double lo = guess - w, hi = guess + w;
        double glo = g(lo), ghi = g(hi);
        if (glo * ghi > 0) continue;
        for (int i = 0; i < 60; ++i) {
            const double m = (lo + hi) / 2, gm = g(m);
            if ((gm < 0) == (glo < 0)) {
                lo = m;
                glo = gm;
            } else {
                hi = m;
            }
        }
        return (lo + hi) / 2;
    }
    ADD_FAILURE() << "no reference root near JD " << guess;
    return guess;
}

// Day numbers of 1 January of `count` distinct years drawn from 1950-2049 (the last `span` years
// fitting), and the day number `span` years later.
std::vector<std::pair<double, double>> windows(int count, int span, unsigned seed) {
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> years(1950, 2050 - span);
    std::vector<std::pair<double, double>> result;
    for (int n = 0; n < count; ++n) {
        const int y = years(generator);
        result.push_back({dateToDayNumber(1, 1, y, true), dateToDayNumber(1, 1, y + span, true)});
    }
    return result;
}

TEST_F(PhenomenaReference, IngressesWithinTheTimeToMoveThreeTenthsOfAnArcSecond) {
    struct Case {
        int body, windows, years;
        double arcseconds;  // the motion the allowed time stands for
    };
    // Jupiter: its table departs from the library by up to half an arc second seen from the Earth
    // (0.53" at its ingress of 28 July 2021), so its instants are held to 0.75".
    const Case cases[] = {{2, 5, 1, 0.3}, {3, 3, 1, 0.3}, {4, 3, 1, 0.3}, {5, 3, 2, 0.3}, {6, 1, 12, 0.75}};
    for (const Case& c : cases) {
        double worst = 0;  // in units of the allowed time
        int count = 0;
        for (auto [first, last] : windows(c.windows, c.years, 1000 + static_cast<unsigned>(c.body))) {
            PhenomenonQuery q;
            q.kind = phenomenon::ingress;
            q.bodies = {c.body, 0};
            const std::vector<Event> events = searchEvents(q, first, last);
            if (c.body == 2) {
                EXPECT_EQ(events.size(), 12u * static_cast<std::size_t>(c.years));
            }
            for (const Event& e : events) {
                const double boundary = 30 * std::round(e.longitude / 30);
                const double reference =
                    rootNear([&](double t) { return std::remainder(swiss(swissBody[c.body], t)[0] - boundary, 360.0); }, e.tt);
                const double speed = std::fabs(swiss(swissBody[c.body], reference)[3]) * 3600;  // "/day
                const double allowed = c.arcseconds / speed + second;
                worst = std::max(worst, std::fabs(e.tt - reference) / allowed);
                ++count;
                EXPECT_LT(std::fabs(e.tt - reference), allowed)
                    << "body " << c.body << " boundary " << boundary << " JD " << reference << ": "
                    << (e.tt - reference) * 86400 << " s";
            }
        }
        std::printf("ingresses of body %d: %d, largest departure %.2f of the allowed time\n", c.body, count, worst);
    }
}

TEST_F(PhenomenaReference, MercuryStationsWithinTheTimeOfFiveHundredthsOfAnArcSecondADay) {
    double worst = 0, worstSeconds = 0;
    int count = 0;
    for (auto [first, last] : windows(4, 1, 2024)) {
        PhenomenonQuery q;
        q.kind = phenomenon::station;
        q.bodies = {3, 0};
        const std::vector<Event> events = searchEvents(q, first, last);
        EXPECT_GE(events.size(), 5u);
        for (const Event& e : events) {
            const double reference = rootNear([](double t) { return swiss(SE_MERCURY, t)[3]; }, e.tt);
            const double change = std::fabs(swiss(SE_MERCURY, reference + 0.05)[3] - swiss(SE_MERCURY, reference - 0.05)[3]) /
                                  0.1 * 3600;  // "/day each day
            const double allowed = 0.05 / change + second;
            worst = std::max(worst, std::fabs(e.tt - reference) / allowed);
            worstSeconds = std::max(worstSeconds, std::fabs(e.tt - reference) * 86400);
            ++count;
            EXPECT_LT(std::fabs(e.tt - reference), allowed) << "JD " << reference << ": " << (e.tt - reference) * 86400 << " s";
        }
    }
    std::printf("Mercury stations: %d, largest departure %.1f s, %.2f of the allowed time\n", count, worstSeconds, worst);
}

// The great-circle separation (degrees) of two directions of right ascension and declination.
double separationOf(const std::array<double, 6>& a, const std::array<double, 6>& b) {
    constexpr double d = 3.14159265358979323846 / 180;
    const double h = std::pow(std::sin((a[1] - b[1]) * d / 2), 2) +
                     std::cos(a[1] * d) * std::cos(b[1] * d) * std::pow(std::sin((a[0] - b[0]) * d / 2), 2);
    return 2 * std::asin(std::sqrt(h)) / d;
}

TEST_F(PhenomenaReference, MercuryGreatestElongationsWithinTwoMinutes) {
    auto elongation = [](double t) {
        return separationOf(swiss(SE_MERCURY, t, SEFLG_EQUATORIAL), swiss(SE_SUN, t, SEFLG_EQUATORIAL));
    };
    double worst = 0;
    int count = 0;
    for (auto [first, last] : windows(4, 1, 7)) {
        PhenomenonQuery q;
        q.kind = phenomenon::separationExtremes;
        q.bodies = {2, 3};
        for (const Event& e : searchEvents(q, first, last)) {
            if (elongation(e.tt) < 10) continue;  // the conjunctions
            const double reference =
                rootNear([&](double t) { return (elongation(t + 0.01) - elongation(t - 0.01)) / 0.02; }, e.tt);
            worst = std::max(worst, std::fabs(e.tt - reference) * 1440);
            ++count;
            EXPECT_LT(std::fabs(e.tt - reference) * 1440, 2) << "JD " << reference;
        }
    }
    EXPECT_GE(count, 20);
    std::printf("Mercury greatest elongations: %d, largest departure %.2f minutes\n", count, worst);
}

}  // namespace
}  // namespace orvel
