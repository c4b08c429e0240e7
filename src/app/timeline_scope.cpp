#include "app/timeline_scope.h"

#include "app/program.h"
#include "astro/series_timeline.h"

namespace orvel {

TimelineScope::TimelineScope(Program& p) : p_(p) {
    if (p_.seriesTimeline) return;
    own_ = std::make_unique<SeriesTimeline>(p_.ephemeris.planets);
    p_.seriesTimeline = own_.get();
}

TimelineScope::~TimelineScope() {
    if (own_) p_.seriesTimeline = nullptr;
}

}  // namespace orvel
