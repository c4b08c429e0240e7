#include "astro/series_timeline.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>
#include <vector>

#include "astro/engine.h"
#include "astro/vector_kernels.h"
#include "astro/vector_series.h"

namespace orvel {

namespace {

// The largest angle (radians) by which cosines and sines are turned with the series of the small
// angle kernel: its first neglected terms, e^8 / 8! and e^9 / 9!, stay below 1e-18.
constexpr double smallAngle = 0.02;

constexpr std::size_t segmentPoints = SeriesTimeline::segmentDegree + 1;
// Segments kept per body before the oldest are let go: a search keeps using the few around its
// current instant.
constexpr std::size_t segmentsKept = 64;


// The cosines and sines of each frequency times one step.
struct Turn {
    double step = 0;
    bool made = false;
    std::vector<double> cosines, sines;
};


double chebyshevNode(std::size_t k) {
    return std::cos(std::numbers::pi * (static_cast<double>(k) + 0.5) / static_cast<double>(segmentPoints));
}


}  // namespace

struct SeriesTimeline::Segment {
    double start = 0;  // tau
    std::array<std::array<double, 6>, segmentPoints> coefficients{};  // position and velocity

    StateVector at(double segmentTau, double tau) const {
        const double u = 2 * (tau - start) / segmentTau - 1;
        // Clenshaw's recurrence for each of the six components.
        std::array<double, 6> b1{}, b2{};
        for (std::size_t j = segmentPoints; j-- > 1;) {
            for (std::size_t q = 0; q < 6; ++q) {
                const double b = 2 * u * b1[q] - b2[q] + coefficients[j][q];
                b2[q] = b1[q];
                b1[q] = b;
            }
        }
        StateVector s;
        for (std::size_t q = 0; q < 3; ++q) {
            s.position[q] = u * b1[q] - b2[q] + coefficients[0][q];
            s.velocity[q] = u * b1[q + 3] - b2[q + 3] + coefficients[0][q + 3];
        }
        return s;
    }
};

struct SeriesTimeline::Body {
    const ArrangedSeries* series = nullptr;
    double nearbyTau = 0;  // the largest tau for which a small-angle turn is exact
    double segmentTau = 0;

    std::int64_t segmentIndexOf(double tau) const {
        return static_cast<std::int64_t>(std::floor(tau / segmentTau));
    }

    bool hasLast = false;
    double lastTau = 0;
    StateVector last;

    bool hasForward = false;  // the instants that advance the timeline, and the fixed step between them
    double forwardTau = 0;
    double step = 0;

    bool anchored = false;  // cosines and sines of every frequency at anchorTau
    double anchorTau = 0;
    int stepsSinceAnchor = 0;
    std::vector<double> cosines, sines;
    std::vector<double> scratchCosines, scratchSines;
    // For the segments: each frequency's cosine and sine at the middle of a segment, and times the
    // offset of each Chebyshev point from the middle (point k at k times the table's size).
    std::vector<double> middleCosines, middleSines;
    std::vector<double> pointCosines, pointSines;
    std::array<Turn, 2> turns;
    std::size_t turn = 0;

    std::unordered_map<std::int64_t, Segment> segments;
    std::unordered_map<std::int64_t, int> refinements;  // instants inside steps, per segment
};

double SeriesTimeline::segmentDays(int body) {
    switch (body) {
        case 2: case 3: return 8;
        case 4: case 5: case 6: return 32;
        default: return 16;
    }
}

SeriesTimeline::SeriesTimeline(const PlanetTables& tables, VectorUnit unit) : tables_(tables), unit_(unit) {}

SeriesTimeline::~SeriesTimeline() = default;

SeriesTimeline::Body& SeriesTimeline::bodyOf(int body) {
    std::unique_ptr<Body>& b = bodies_[static_cast<std::size_t>(body)];
    if (!b) {
        b = std::make_unique<Body>();
        b->series = &arrangedSeriesOf(tables_, body);
        const std::size_t n = b->series->frequencies.size();
        const auto& f = b->series->frequencies;
        double largest = 0;
        for (double x : f) largest = std::max(largest, std::fabs(x));
        b->nearbyTau = largest > 0 ? smallAngle / largest : 1;
        b->segmentTau = segmentDays(body) / daysPerMillennium;
        for (auto* v :
             {&b->cosines, &b->sines, &b->scratchCosines, &b->scratchSines, &b->middleCosines, &b->middleSines})
            v->resize(n);
        for (Turn& t : b->turns) {
            t.cosines.resize(n);
            t.sines.resize(n);
        }
    }
    return *b;
}

namespace {

// The state from cosines and sines of the frequencies at tau.
StateVector sumsAt(const ArrangedSeries& series, const VectorKernels& kernels, const std::vector<double>& cosines,
                   const std::vector<double>& sines, double tau) {
    SeriesGroupSums sums;
    kernels.seriesSums(series.view(), cosines.data(), sines.data(), sums.values.data(), sums.rates.data());
    return stateOfGroupSums(sums, tau);
}

void sinCosAt(const ArrangedSeries& series, const VectorKernels& kernels, double tau, std::vector<double>& cosines,
              std::vector<double>& sines) {
    kernels.sinCosOfMultiples(series.frequencies.data(), series.frequencyCount, tau, cosines.data(), sines.data());
}

}  // namespace

// The series at the Chebyshev points of the segment, each turned from the middle of the segment by
// the fixed offset of the point, and the coefficients fitted to them.
SeriesTimeline::Segment SeriesTimeline::segmentOf(Body& b, const VectorKernels& kernels, std::int64_t index) {
    const ArrangedSeries& series = *b.series;
    const std::size_t n = series.frequencies.size();
    if (b.pointCosines.empty()) {
        b.pointCosines.resize(segmentPoints * n);
        b.pointSines.resize(segmentPoints * n);
        for (std::size_t k = 0; k < segmentPoints; ++k)
            kernels.sinCosOfMultiples(series.frequencies.data(), series.frequencyCount,
                                      b.segmentTau * chebyshevNode(k) / 2, b.pointCosines.data() + k * n,
                                      b.pointSines.data() + k * n);
    }
    Segment segment;
    segment.start = static_cast<double>(index) * b.segmentTau;
    const double middle = segment.start + b.segmentTau / 2;
    sinCosAt(series, kernels, middle, b.middleCosines, b.middleSines);
    std::array<std::array<double, 6>, segmentPoints> values{};
    for (std::size_t k = 0; k < segmentPoints; ++k) {
        b.scratchCosines = b.middleCosines;
        b.scratchSines = b.middleSines;
        kernels.rotate(b.scratchCosines.data(), b.scratchSines.data(), b.pointCosines.data() + k * n,
                       b.pointSines.data() + k * n, series.frequencies.data(), 0.0, series.frequencyCount);
        const double tau = middle + b.segmentTau * chebyshevNode(k) / 2;
        const StateVector s = sumsAt(series, kernels, b.scratchCosines, b.scratchSines, tau);
        for (std::size_t q = 0; q < 3; ++q) {
            values[k][q] = s.position[q];
            values[k][q + 3] = s.velocity[q];
        }
    }
    const double points = static_cast<double>(segmentPoints);
    for (std::size_t j = 0; j < segmentPoints; ++j) {
        std::array<double, 6> c{};
        for (std::size_t k = 0; k < segmentPoints; ++k) {
            const double w =
                std::cos(std::numbers::pi * static_cast<double>(j) * (static_cast<double>(k) + 0.5) / points);
            for (std::size_t q = 0; q < 6; ++q) c[q] += w * values[k][q];
        }
        for (double& x : c) x *= (j == 0 ? 1 : 2) / points;
        segment.coefficients[j] = c;
    }
    return segment;
}

StateVector SeriesTimeline::state(int body, double tau) {
    const VectorKernels* kernels = kernelsOf(unit_);
    if (!kernels) {
        ++counts_.direct;
        return seriesState(tables_, body, tau, VectorUnit::scalar);
    }
    Body& b = bodyOf(body);
    if (b.hasLast && tau == b.lastTau) {
        ++counts_.repeated;
        return b.last;
    }
    const ArrangedSeries& series = *b.series;
    const std::int64_t segmentIndex = b.segmentIndexOf(tau);

    auto fromSegment = [&]() {
        auto found = b.segments.find(segmentIndex);
        if (found == b.segments.end()) {
            if (b.segments.size() >= segmentsKept) b.segments.clear();
            found = b.segments.emplace(segmentIndex, segmentOf(b, *kernels, segmentIndex)).first;
            ++counts_.segments;
        }
        ++counts_.chebyshev;
        return found->second.at(b.segmentTau, tau);
    };
    auto anchorAt = [&]() {
        sinCosAt(series, *kernels, tau, b.cosines, b.sines);
        b.anchored = true;
        b.anchorTau = tau;
        b.stepsSinceAnchor = 0;
        ++counts_.direct;
        return sumsAt(series, *kernels, b.cosines, b.sines, tau);
    };
    auto advanceTo = [&](const StateVector& s) {
        b.hasForward = true;
        b.forwardTau = tau;
        return s;
    };

    StateVector result;
    const double d = tau - b.forwardTau;
    const bool fixedStep = b.hasForward && b.step != 0 && std::fabs(d - b.step) <= b.nearbyTau;
    if (fixedStep && std::fabs(b.step) * stepsPerSegment <= b.segmentTau) {
        result = advanceTo(fromSegment());
    } else if (fixedStep) {
        if (b.anchored && b.anchorTau == b.forwardTau && b.stepsSinceAnchor < reanchorSteps) {
            Turn& t = b.turns[b.turn];
            if (!t.made) {
                sinCosAt(series, *kernels, t.step, t.cosines, t.sines);
                t.made = true;
            }
            kernels->rotate(b.cosines.data(), b.sines.data(), t.cosines.data(), t.sines.data(),
                            series.frequencies.data(), d - t.step, series.frequencyCount);
            b.anchorTau = tau;
            ++b.stepsSinceAnchor;
            ++counts_.stepped;
            result = advanceTo(sumsAt(series, *kernels, b.cosines, b.sines, tau));
        } else {
            result = advanceTo(anchorAt());
        }
    } else if (b.anchored && std::fabs(tau - b.anchorTau) <= b.nearbyTau) {
        kernels->turnBySmallAngles(b.cosines.data(), b.sines.data(), series.frequencies.data(), tau - b.anchorTau,
                                   series.frequencyCount, b.scratchCosines.data(), b.scratchSines.data());
        ++counts_.nearby;
        result = sumsAt(series, *kernels, b.scratchCosines, b.scratchSines, tau);
    } else if (b.segments.contains(segmentIndex)) {
        result = fromSegment();
    } else if (b.hasForward && d * b.step < 0) {
        // Inside the last step: the bisection of a bracket.
        if (b.refinements[segmentIndex]++ > 0) {
            result = fromSegment();
        } else {
            sinCosAt(series, *kernels, tau, b.scratchCosines, b.scratchSines);
            ++counts_.direct;
            result = sumsAt(series, *kernels, b.scratchCosines, b.scratchSines, tau);
        }
    } else {
        // The first instant, or a new step: its size is taken as the step from now on.
        if (b.hasForward) {
            std::size_t other = 1 - b.turn;
            if (std::fabs(b.turns[b.turn].step - d) <= b.nearbyTau) {
                other = b.turn;
            } else if (std::fabs(b.turns[other].step - d) > b.nearbyTau) {
                b.turns[other].step = d;
                b.turns[other].made = false;
            }
            b.turn = other;
            b.step = b.turns[other].step;
        }
        result = advanceTo(anchorAt());
    }
    b.hasLast = true;
    b.lastTau = tau;
    b.last = result;
    return result;
}

}  // namespace orvel
