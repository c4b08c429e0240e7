#pragma once
// The planetary series along one search or table (astro/series_timeline.h). While a scope lives,
// every engine context made from the program (engineOf) follows its timeline, so that the fixed steps
// of a table turn the series on by rotation and the bisections of a search read them from Chebyshev
// segments. Scopes nest: an inner scope keeps the outer one's timeline. The states agree with the
// series evaluated afresh within 1e-12 AU.
#include <memory>

namespace orvel {

struct Program;
class SeriesTimeline;

class TimelineScope {
public:
    explicit TimelineScope(Program& p);
    ~TimelineScope();
    TimelineScope(const TimelineScope&) = delete;
    TimelineScope& operator=(const TimelineScope&) = delete;

private:
    Program& p_;
    std::unique_ptr<SeriesTimeline> own_;  // none when an outer scope's timeline is in use
};

}  // namespace orvel
