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
//  - instants inside the last step (the bisection of a bracket) and steps of less than a quarter of a
//    day: Chebyshev polynomials fitted over segments of 8 days to the full series at 13 points of the
//    segment, positions and velocities each; a segment is made when a second such instant falls into
//    it, and kept until the timeline ends;
//  - the same instant again (the Earth for each body of one search step): the state already given.
// Any other instant is evaluated afresh. A timeline belongs to one search: make it when the search
// starts and let it go when the search ends. Tau is in Julian millennia of dynamical time from J2000.0.
#include <array>
#include <memory>

#include "astro/kepler.h"
#include "astro/planet_tables.h"
#include "astro/vector_units.h"

namespace orvel {

class SeriesTimeline {
public:
    static constexpr int reanchorSteps = 512;
    static constexpr double segmentDays = 8;
    static constexpr int segmentDegree = 12;
    static constexpr double chebyshevStepDays = 0.25;  // fixed steps up to this go to the segments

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
    Body& bodyOf(int body);

    const PlanetTables& tables_;
    VectorUnit unit_;
    std::array<std::unique_ptr<Body>, seriesBodyCount + 1> bodies_;
    Counts counts_;
};

}  // namespace orvel
