#include "chart/table_of_houses.h"

namespace orvel {

namespace {

constexpr double degreesPerMinuteOfTime = 0.25;

// The cusps that polar Placidus finds by sampling: XI, XII, II, III.
bool sampledCusp(int entry) { return entry == cusp::xi || entry == cusp::xii || entry == cusp::ii || entry == cusp::iii; }

bool sampledPlacidus(const ChartRecord& chart, const HouseRequest& request) {
    return chart.polarLatitude && (request.system == house::placidus || request.system == house::geodetic);
}

}  // namespace

double houseTableStep(int minutes) { return minutes * degreesPerMinuteOfTime; }

std::vector<double> houseTableSiderealTimes(double step) {
    std::vector<double> times;
    if (!(step > 0)) return times;
    for (int i = 0; i * step <= houseTableEnd; ++i) times.push_back(i * step);
    return times;
}

HouseTableRow houseTableRow(ChartRecord& chart, HouseRequest request, double theta) {
    request.tableOfHouses = true;
    chart.armc = theta;
    computeAngles(chart, request.system);
    computeHouses(chart, request, {});
    HouseTableRow row;
    row.siderealTime = theta;
    row.inverted = chart.housesInverted;
    const bool sampled = sampledPlacidus(chart, request);
    for (int k = 0; k < houseTableCusps; ++k) {
        const int entry = k + 1;
        row.cusps[static_cast<std::size_t>(k)] = chart.houseCusps[static_cast<std::size_t>(entry)];
        row.ambiguous[static_cast<std::size_t>(k)] =
            sampled && sampledCusp(entry) && chart.cuspCrossings[static_cast<std::size_t>(entry)] != 1;
    }
    return row;
}

}  // namespace orvel
