#include "app/event_search.h"

#include "app/chart_computation.h"
#include "app/minor_body_points.h"
#include "app/program.h"

namespace orvel {

namespace {

ChartContext searchContext(Program& p, bool fast) {
    ChartContext context = chartContextOf(p);
    context.engine.options.fastMode = fast;
    return context;
}

}  // namespace

bool computeSearchPoint(Program& p, int point, bool fast, bool keepTimeSetUp) {
    ChartContext context = searchContext(p, fast);
    context.engine.options.singleBodyShortcut = keepTimeSetUp;
    if (!keepTimeSetUp) setUpChartInstant(context, p.chart);
    return computeSingleBody(context, p.chart, point);
}

void computeSearchChart(Program& p, int first, int last, bool fast) {
    MinorBodyFiles::Holder files = openMinorBodyFiles(p);
    computeChart(searchContext(p, fast), p.chart, {first, last, false});
}

EventSearch transitSearch(const Program& p, int kind, int moving, int target, bool bothMoving, double userLongitude) {
    EventSearch s;
    s.kind = transitKind(kind);
    s.moving = moving;
    s.target = target;
    s.bothMoving = bothMoving;
    s.radix.precessBack = p.options.sidereal || p.options.precessed;
    s.radix.precessed = p.options.precessed;
    s.radix.radixJD = p.state.radixJD;
    s.radix.radixNutation = p.radix.chart.frames.nutationMatrix;
    if (bothMoving)
        s.targetValue = 0;
    else if (s.kind.userLongitude)
        s.targetValue = userLongitude;
    else
        s.targetValue = radixTarget(p.radix.chart, target, s.kind);
    return s;
}

bool fastRouteAt(const EventSearch& search, double t) { return search.kind.fastRoute && fastModeSpan.contains(t); }

double eventValue(Program& p, EventSearch& search, double t) {
    p.chart.chartJD = t;
    const bool fast = fastRouteAt(search, t);
    const bool computed = computeSearchPoint(p, search.moving, fast) &&
                          (!search.bothMoving || computeSearchPoint(p, search.target, fast, true));
    if (!computed) {
        search.stopSearch = true;
        return 0;
    }
    const double value = search.bothMoving
                             ? transitingPairValue(p.chart, search.moving, search.target, search.kind.harmonic)
                             : transitingValue(p.chart, search.moving, search.kind, search.radix);
    // Two transiting bodies always compare longitudes, an angle whatever the kind.
    return eventDifference(value, search.targetValue, search.kind.angular || search.bothMoving);
}

SearchEvent findEvent(Program& p, EventSearch& search, double t, double step, double searchEnd,
                      const CancelPoll& cancel) {
    t += step;
    if (step > 0 ? t + step > searchEnd : t + step < searchEnd) return {SearchEvent::Status::Ended, t, 0};
    MinorBodyFiles::Holder files = openMinorBodyFiles(p);
    const TimeFunction f = [&](double x) { return eventValue(p, search, x); };
    const CancelPoll stop = [&] { return search.stopSearch || (cancel && cancel()); };
    SearchEvent event = findNextRoot(f, t, searchEnd, step, stop);
    if (search.stopSearch) event.status = SearchEvent::Status::Ended;
    return event;
}

}  // namespace orvel
