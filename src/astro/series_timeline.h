#pragma once
// The planetary series along the instants of a search or a table. A SeriesTimeline gives the same
// states as seriesState (within 1e-12 AU in position; every term stays in the sums) at less cost
// when the instants follow each other as searches and tables ask for them:
//  - steps of a fixed size (an ephemeris table, the scanning phase of a search): each frequency's
//    cosine and sine are turned on by the rotation of one step instead of being evaluated again, and
//    steps that differ a little from that size (a table in universal time, whose steps in dynamical
//    time follow the change of Delta T) are turned on by the small remainder; after `reanchorSteps`
//    steps the series is evaluated afresh, so that the rounding of the rotations never builds up;
//  - an instant close to the last step (a rate taken over a short interval): turned from it;
//  - instants inside the last step (the bisection of a bracket), and fixed steps of which a segment
//    holds at least `stepsPerSegment`: Chebyshev polynomials of degree 12 fitted to the full series at
//    13 points of a segment, positions and velocities each, over segments of 8 days (the Earth and
//    Mercury, whose series have terms of 6 to 7 days), 16 days (Saturn to Neptune, the Earth-Moon
//    barycentre) or 32 days (Venus, Mars, Jupiter); a segment is made when a second such instant
//    falls into it, or at once for the fixed steps, and kept until the timeline ends;
//  - the same instant again (the Earth for each body of one search step): the state already given.
// Any other instant is evaluated afresh. A timeline belongs to one search: make it when the search
// starts and let it go when the search ends. Tau is in Julian millennia of dynamical time from J2000.0.
#include <array>
#include <memory>

#include "astro/kepler.h"
#include "astro/planet_tables.h"
#include "astro/vector_kernels.h"
#include "astro/vector_units.h"

namespace orvel {

class SeriesTimeline {
public:
    static constexpr int reanchorSteps = 512;
    static constexpr int segmentDegree = 12;
    // A segment is made for 13 evaluations of the series; the rotation of one step costs about three
    // quarters of one: from 18 steps per segment on the segments cost less.
    static constexpr double stepsPerSegment = 18;

    // The length of the segments of body 2..10, days.
    static double segmentDays(int body);

    // How the states were obtained, for the tests and the benchmarks.
    struct Counts {
        long repeated = 0;   // the same instant again
        long stepped = 0;    // turned on by one step
        long nearby = 0;     // turned from the last step by a small angle
        long chebyshev = 0;  // from a segment
        long direct = 0;     // evaluated afresh (segments not counted)
        long segments = 0;   // segments made
    };

    // The scalar unit has no vector kernels: the timeline then evaluates every instant afresh.
    explicit SeriesTimeline(const PlanetTables& tables, VectorUnit unit = widestVectorUnit());
    SeriesTimeline(const SeriesTimeline&) = delete;
    SeriesTimeline& operator=(const SeriesTimeline&) = delete;
    ~SeriesTimeline();

    // The series of body 2..10 at tau: heliocentric position and velocity, as seriesState gives them.
    StateVector state(int body, double tau);

    Counts counts() const { return counts_; }

private:
    struct Body;
    struct Segment;
    Body& bodyOf(int body);
    Segment segmentOf(Body& b, const VectorKernels& kernels, std::int64_t index);

    const PlanetTables& tables_;
    VectorUnit unit_;
    std::array<std::unique_ptr<Body>, seriesBodyCount + 1> bodies_;
    Counts counts_;
};

}  // namespace orvel
