#include "chart/combined_charts.h"

#include "astro/frames.h"

namespace orvel {

ChartMoment davisonMoment(const ChartMoment& first, const ChartMoment& second) {
    return {(first.dayNumber + second.dayNumber) * 0.5, (first.longitude + second.longitude) * 0.5,
            (first.latitude + second.latitude) * 0.5};
}

double compositeLongitude(double a, double b) { return normalize((a + b) * 0.5); }

}  // namespace orvel
