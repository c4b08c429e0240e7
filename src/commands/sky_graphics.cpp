#include "commands/sky_graphics.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/chart_computation.h"
#include "app/configuration.h"
#include "app/date_range.h"
#include "app/guards.h"
#include "app/menu_index.h"
#include "app/minor_body_points.h"
#include "app/program.h"
#include "app/report_commands.h"
#include "app/sky_graphics.h"
#include "app/wheel_window.h"
#include "astro/calendar.h"
#include "chart/body_range.h"
#include "graphics/transit_graph.h"
#include "graphics/wheel_symbols.h"
#include "io/text.h"
#include "report/channel.h"
#include "report/notation.h"

namespace orvel {

namespace {

const std::string outOfRange = "    OUT OF RANGE";
constexpr int firstRefusedMapPoint = 97;   // the map takes the points below the user object
constexpr int skyPointLimit = 45;          // the sky views show the points up to 45
constexpr int sunPoint = 2, moonPoint = 1;
constexpr int lastSpherePoint = 102;       // the sphere offers the points up to the Midheaven
constexpr int radixLinePoints = 10;        // the transit graph's radix lines: the Moon to Pluto
// Searches take the Sun and the planets from their mean elements between these day numbers.
constexpr double fastRouteFirst = 218753.5, fastRouteLast = 1242160.5;
constexpr int transitInstantKind = 8;

// The points chosen in a selection dialog, lowest first.
std::vector<int> chosenPoints(const PointSet& chosen) {
    std::vector<int> points;
    for (int n = 1; n <= pointCount; ++n)
        if (chosen.test(static_cast<std::size_t>(n))) points.push_back(n);
    return points;
}

DrawingWindow graphicWindow(const WindowTitle& title, bool rightClickContinues) {
    DrawingWindow window;
    window.title = title.title();
    window.rightClickContinues = rightClickContinues;
    return window;
}

// ---- Graphic Transits ------------------------------------------------------------------------------

struct TransitRun {
    TransitQuantity quantity = TransitQuantity::Longitude;
    int first = 0;
    std::optional<int> second;
    DateRange range;
};

bool computableThroughout(const Program& p, int point, const DateRange& range) {
    for (double t : {range.first, range.last})
        if (!pointComputable(point, t, decimalYearOf(t, p.state.gregorianReform))) return false;
    return true;
}

// The working chart at instant t with the run's bodies (the Sun and the planets by their mean elements
// where the fast route holds).
void computeTransitInstant(Program& p, const TransitRun& run, double t) {
    p.chart.chartKind = transitInstantKind;
    p.chart.chartJD = t;
    ChartContext context = chartContextOf(p);
    context.engine.options.fastMode = t > fastRouteFirst && t < fastRouteLast;
    computeChart(context, p.chart, {0, 0, false});
    computeSingleBody(context, p.chart, run.first);
    if (run.second) computeSingleBody(context, p.chart, *run.second);
}

// The run's samples; false when the user stopped it.
bool sampleTransits(Program& p, const TransitRun& run, TransitGraphRequest& graph) {
    const double radixJD = p.state.radixJD;
    const DateRange& r = run.range;
    MinorBodyFiles::Holder files = openMinorBodyFiles(p);
    bool first = true;
    const int low = static_cast<int>(std::min(r.first, r.last)), high = static_cast<int>(std::max(r.first, r.last));
    for (double t = r.first; r.step > 0 ? t <= r.last : t >= r.last; t += r.step) {
        if (stopPressed(p.report)) return false;
        p.ui.setProgress(low, high, static_cast<int>(t));
        computeTransitInstant(p, run, t);
        const ChartRecord& c = p.chart;
        const auto& elements = c.elementRecords[static_cast<std::size_t>(run.first)];
        if (first) graph.fullScale = fullScaleValue(run.quantity, run.first, elements, c.obliquity);
        first = false;
        TransitSample s;
        s.t = t;
        s.first = transitValue(run.quantity, c, run.first, radixJD);
        if (run.second)
            s.second = run.quantity == TransitQuantity::SemiMajorAxis ? pairDistance(c, run.first, *run.second)
                                                                       : transitValue(run.quantity, c, *run.second, radixJD);
        if (run.quantity == TransitQuantity::HelioDistance && elements.a > 0) {
            s.perihelion = elements.a * (1 - elements.e);
            s.aphelion = elements.a * (1 + elements.e);
        }
        graph.samples.push_back(s);
    }
    return true;
}

std::vector<RadixLine> radixLinesOf(const Program& p, TransitQuantity quantity) {
    std::vector<RadixLine> lines;
    for (int point = 1; point <= radixLinePoints; ++point)
        lines.push_back({pointSymbol(point, p.tables.points, true), transitValue(quantity, p.radix.chart, point, 0)});
    return lines;
}

std::optional<TransitRun> askTransitRun(Program& p) {
    TransitRun run;
    int answer = p.ui.messageBox("|GRAPHIC TRANSITS", transitQuantityButtons, 1);
    if (answer < 1 || answer > transitQuantityCount) return std::nullopt;
    run.quantity = static_cast<TransitQuantity>(answer);
    auto chosen = selectionDialog(p, "only 1 or 2 planets", pointCount, 2, PointSet());
    if (!chosen || chosen->none()) return std::nullopt;
    std::vector<int> points = chosenPoints(*chosen);
    run.first = points.front();
    if (points.size() > 1) run.second = points.back();
    auto range = dateRangeDialog(p);
    if (!range || range->step == 0) return std::nullopt;
    run.range = *range;
    for (int point : points) {
        if (!computableThroughout(p, point, run.range)) {
            p.ui.messageBox(outOfRange, "OK", 1);
            return std::nullopt;
        }
        if (point == userObjectPoint && !userObjectDefined(p)) return std::nullopt;
    }
    return run;
}

}  // namespace

void cartographyCommand(Program& p) {
    auto chosen = selectionDialog(p, "10 planets maximum (not recommended)", pointCount, 2, PointSet());
    if (!chosen || chosen->none()) return;
    std::vector<int> ends = chosenPoints(*chosen);
    const int first = ends.front(), last = ends.back();
    if (last >= firstRefusedMapPoint) {
        p.ui.messageBox(outOfRange, "OK", 1);
        return;
    }
    const int mode = p.ui.messageBox("\u00BFGEODETIC EQUIVALENTS|" + std::string(20, ' ') + "or|  ASTRO-CARTOGRAPHY?|",
                                     "geodetic|acg| cancel ", 2);
    if (mode != 1 && mode != 2) return;
    const MapMode mapMode = mode == 1 ? MapMode::Geodetic : MapMode::AstroCartography;
    WindowTitle title(p, menu::cartography);
    const std::vector<WorldMapRecord> coastline = loadCoastline(p);
    DrawingWindow window = graphicWindow(title, true);
    window.pointerMoved = showPointerPlace;
    showDrawingWindow(
        p,
        [&](DrawingSize size) {
            return cartographyMap(cartographyRequestOf(p, size, mapMode, first, last), coastline).drawing;
        },
        window);
}

void constellationsCommand(Program& p) {
    const int button = p.ui.messageBox(" |Horizontal field?", " 180 | 90 | 60 ", 1);
    if (button < 1 || button > static_cast<int>(std::size(constellationFields))) return;
    const double field = constellationFields[button - 1];
    WindowTitle title(p, menu::constellations);
    SkyViewRequest request = skyViewRequestOf(p, p.ui.drawingSize());
    request.bodies = skyBodiesOf(p, skyPointLimit, true);
    const DrawingWindow window = graphicWindow(title, false);
    for (int view = 0; view < constellationViewCount(field); ++view) {
        bool continued = showDrawingWindow(
            p,
            [&](DrawingSize size) {
                SkyViewRequest sized = request;
                sized.width = size.width;
                sized.height = size.height;
                return constellationView(sized, p.chart, field, view);
            },
            window);
        if (!continued) return;
    }
}

void horizonCommand(Program& p) {
    WindowTitle title(p, menu::horizon);
    SkyViewRequest request = skyViewRequestOf(p, p.ui.drawingSize());
    const std::vector<SkyBody> selected = skyBodiesOf(p, skyPointLimit, true);
    const std::vector<SkyBody> all = skyBodiesOf(p, skyPointLimit, false);
    const DrawingWindow window = graphicWindow(title, false);
    for (int view = 1; view <= horizonViewCount; ++view) {
        request.bodies = view == horizonViewCount ? all : selected;
        bool continued = showDrawingWindow(
            p,
            [&](DrawingSize size) {
                SkyViewRequest sized = request;
                sized.width = size.width;
                sized.height = size.height;
                return horizonView(sized, p.chart, view);
            },
            window);
        if (!continued) return;
    }
}

void sphereCommand(Program& p) {
    auto chosen = selectionDialog(p, "10 planets maximum", lastSpherePoint, 1, PointSet());
    if (!chosen || chosen->none()) return;
    const int point = chosenPoints(*chosen).front();
    WindowTitle title(p, menu::sphere);
    SkyViewRequest request = skyViewRequestOf(p, p.ui.drawingSize());
    request.stars.clear();
    request.bodies = {skyBodyOf(p, sunPoint), skyBodyOf(p, moonPoint), skyBodyOf(p, point)};
    showDrawingWindow(
        p,
        [&](DrawingSize size) {
            SkyViewRequest sized = request;
            sized.width = size.width;
            sized.height = size.height;
            return sphereView(sized, p.chart);
        },
        graphicWindow(title, false));
}

void graphicTransitsCommand(Program& p) {
    std::optional<TransitRun> run = askTransitRun(p);
    if (!run) return;
    RadixGuard radix(p);
    WindowTitle title(p, menu::graphicTransits);
    auto name = [&p](int point) { return trimmed(p.tables.points[static_cast<std::size_t>(point)].name); };
    TransitGraphRequest graph;
    graph.quantity = run->quantity;
    graph.start = run->range.first;
    graph.end = run->range.last;
    graph.fullScale = transitScale(run->quantity);
    graph.title = transitTitle(run->quantity) + name(run->first);
    if (run->second) graph.secondTitle = secondBodyTitle(run->quantity, name(*run->second));
    Notation nt = notationOf(p);
    nt.report = nullptr;
    graph.startDate = dateShortText(nt, run->range.first);
    graph.endDate = dateShortText(nt, run->range.last);
    p.report.stopRequested = false;
    p.ui.showReportButton(ReportButton::Stop, true);
    const bool finished = sampleTransits(p, *run, graph);
    p.ui.showReportButton(ReportButton::Stop, false);
    p.ui.hideProgress();
    if (finished && p.state.radixJD != 0) graph.radixLines = radixLinesOf(p, run->quantity);
    showDrawingWindow(
        p,
        [&](DrawingSize size) {
            TransitGraphRequest sized = graph;
            sized.width = size.width;
            sized.height = size.height;
            return transitGraph(sized).drawing;
        },
        graphicWindow(title, true));
}

}  // namespace orvel
