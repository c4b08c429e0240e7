#include "commands/returns.h"

#include <cmath>
#include <optional>
#include <string>

#include "app/chart_computation.h"
#include "app/entry.h"
#include "app/guards.h"
#include "app/lunar_return_table.h"
#include "app/program.h"
#include "app/quotidian.h"
#include "app/radix.h"
#include "app/report_commands.h"
#include "app/return_steps.h"
#include "astro/calendar.h"
#include "chart/returns.h"
#include "io/csv.h"
#include "report/channel.h"

namespace orvel {

namespace {

constexpr int solarReturnKind = 2, secondChartKind = 4, returnSearchKind = 8;
constexpr int universalTimeKind = 1;
constexpr int firstYear = -4712, lastYear = 8000;

void showNoConvergence(Program& p) {
    const std::string pad(17, ' ');
    p.ui.messageBox("THE RETURN WAS NOT FOUND:|the iteration does not converge", pad + "ENTER" + pad, 1);
}

// ---- Solar return ----------------------------------------------------------------------------------

struct SolarReturnRequest {
    int year = 2011;
    bool sidereal = false;
    int direction = 1;   // +1 direct, -1 converse
    bool demiReturn = false;
    int ingress = 0;     // 1 Aries, 2 Cancer, 3 Libra, 4 Capricorn; 0 none
};

std::optional<SolarReturnRequest> askSolarReturn(Program& p) {
    Form form = okCancelForm("solarReturn", "solar return", "Text1", 330, 250);
    form.controls = {label("guia1", "year of the return:", 12, 14, 150, 22),
                     textField("Text1", "2011 ", 170, 12, 80, 24),
                     checkBox("rsid", "sidereal ", false, 12, 46, 150, 22),
                     checkBox("rconv", "converse ", false, 12, 70, 150, 22),
                     checkBox("demiR", "demi-return(+180) ", false, 12, 94, 180, 22),
                     label("guia2", "cardinal ingresses:", 12, 124, 150, 22),
                     radioButton("rari", "Aries", false, 12, 148, 90, 22),
                     radioButton("rcan", "Cancer", false, 104, 148, 90, 22),
                     radioButton("rlib", "Libra", false, 12, 172, 90, 22),
                     radioButton("rcap", "Capricorn", false, 104, 172, 100, 22),
                     button("cmdOK", "OK", 60, 206, 100, 32),
                     button("cmdQuit", "Cancel", 170, 206, 100, 32)};
    std::optional<SolarReturnRequest> request;
    p.ui.runForm(form, [&](Form& f, const std::string& control, FormEvent event) {
        if (event == FormEvent::Close || control == "cmdQuit") return true;
        if (control != "cmdOK") return false;
        const std::optional<int> year = parseWholeNumber(f.control("Text1").text, firstYear, lastYear);
        if (!year) {
            showInputError(p);
            return false;
        }
        SolarReturnRequest r;
        r.year = *year;
        r.sidereal = f.control("rsid").checked;
        r.direction = f.control("rconv").checked ? -1 : 1;
        r.demiReturn = f.control("demiR").checked;
        const char* ingresses[] = {"rari", "rcan", "rlib", "rcap"};
        for (int k = 0; k < 4; ++k)
            if (f.control(ingresses[k]).checked) r.ingress = k + 1;
        request = r;
        return true;
    });
    return request;
}

// The instant of the solar return asked for. Without a radix there is no radix Sun: the return is
// then the ingress (into Aries unless another one was chosen).
std::optional<double> solarReturnInstant(Program& p, SolarReturnRequest request) {
    const bool radix = p.state.radixJD != 0.0;
    if (!radix && request.ingress == 0) request.ingress = 1;
    if (request.ingress != 0) {
        const double target = (request.ingress - 1) * 90.0;
        const double t0 = dateToDayNumber(1, 1, request.year, request.year >= 1582);
        double t = sunReturnStep(p, t0, target, request.sidereal, request.ingress);
        // The ingress of the year asked for, not the one of the year before.
        if (t < t0) t += p.chart.tropicalYear;
        return solarReturnInstant(p, t, target, request.sidereal, request.ingress);
    }
    const double radixSun = p.radix.chart.positions[body::sun][col::longitude];
    const double target = normalize(radixSun + (request.demiReturn ? 180 : 0));
    // The calendar year of the birth: the return of that year is the birth itself.
    const auto radixYear = static_cast<int>(std::floor(decimalYearOf(p.state.radixJD, p.state.gregorianReform)));
    const double t0 = solarReturnStart(p.state.radixJD, request.year, radixYear, request.direction);
    double t = sunReturnStep(p, t0, target, request.sidereal, 0);
    if (request.demiReturn) t = placedDemiReturn(t, t0, request.direction, p.chart.siderealYear);
    return solarReturnInstant(p, t, target, request.sidereal, 0);
}

// The chart's name with the return's marker.
std::string withMarker(const std::string& name, const std::string& marker) {
    return name.empty() ? marker : name + " " + marker;
}

// Computes and lists the return chart at `instant` under the title.
void listReturnChart(Program& p, double instant, int chartKind, const std::string& title, const std::string& marker) {
    ChartRecord& c = p.chart;
    c.chartJD = instant;
    c.utHours = dayNumberToDate(instant, p.state.gregorianReform).hours;
    c.timeKind = universalTimeKind;
    c.chartKind = chartKind;
    buildHeaderTexts(p);
    p.state.chartName = withMarker(p.state.chartName, marker);
    reportHeading(p, title);
    computeChart(p, body::sun, p.state.bodyCount);
    finishReport(p.report);
}

// The place of the return, in universal time; false when cancelled.
bool askReturnPlace(Program& p) {
    p.chart.timeKind = universalTimeKind;
    return askLongitude(p) && askLatitude(p);
}

// ---- Lunar return ----------------------------------------------------------------------------------

// The start of the lunar return search: the whole number of sidereal months between the radix and the
// date asked for, from the radix forward (direct) or backward (converse).
double lunarReturnStart(double radixJD, double date, double siderealMonth, int direction) {
    const double months = std::round((date - radixJD) / siderealMonth);
    return radixJD + direction * months * siderealMonth;
}

}  // namespace

void solarReturnCommand(Program& p) {
    OptionsGuard options(p);
    restoreRadix(p);
    const std::optional<SolarReturnRequest> request = askSolarReturn(p);
    if (!request) return;
    p.options.precessed = request->sidereal;
    if (!askReturnPlace(p)) {
        reinstateRadixCopies(p);
        return;
    }
    const std::optional<double> instant = solarReturnInstant(p, *request);
    if (!instant) {
        reinstateRadixCopies(p);
        showNoConvergence(p);
        return;
    }
    listReturnChart(p, *instant, solarReturnKind, "  SolRETURN", "SR " + std::to_string(request->year));
    if (p.state.radixJD == 0.0) storeRadix(p);
    if (p.state.freshRadix) return;
    const int table = p.ui.messageBox("|PROGRESSED SOLAR RETURN|or SOLAR QUOTIDIAN?", "PSSR|SOLAR QUOTIDIAN|CANCEL", 3);
    if (table != 1 && table != 2) return;
    const ChartRecord returnChart = p.chart;
    const bool directOrIngress = request->direction > 0 || request->ingress != 0;
    quotidianTable(p, table == 1 ? QuotidianKind::ProgressedReturn : QuotidianKind::SolarQuotidian,
                   directOrIngress ? 1 : -1);
    p.chart = returnChart;
}

void lunarReturnCommand(Program& p) {
    if (!askDate(p) || !askReturnPlace(p)) {
        reinstateRadixCopies(p);
        return;
    }
    const bool precessed = p.options.sidereal || p.options.precessed;
    const int answer = p.ui.messageBox(std::string(precessed ? "Precession-corrected|" : "|") + "  LUNAR RETURN",
                                       "  Direct  |  Converse  ", 1);
    const int direction = answer == 2 ? -1 : 1;
    ChartRecord& c = p.chart;
    const ChartRecord& radix = p.radix.chart;
    c.chartJD = lunarReturnStart(p.state.radixJD, c.chartJD, radix.siderealMonth, direction);
    c.chartKind = returnSearchKind;
    computeTimeQuantities(p);
    const double correction = precessed ? radix.siderealOffset - c.siderealOffset : 0;
    const std::optional<double> instant = moonReturnStep(p, radix.positions[body::moon][col::longitude] + correction, c.T);
    if (!instant) {
        reinstateRadixCopies(p);
        showNoConvergence(p);
        return;
    }
    listReturnChart(p, *instant, secondChartKind, "  LUNReturn", "LR");
    const ReturnChart lunarReturn = returnChartOf(c, direction);
    if (p.ui.messageBox("PROGRESS THE|LUNAR RETURN?|(Nicewander method)", "  YES |  NO", 2) != 1) return;
    const ChartRecord returnChart = p.chart;
    progressedLunarReturnTable(p, lunarReturn);
    p.chart = returnChart;
}

}  // namespace orvel
