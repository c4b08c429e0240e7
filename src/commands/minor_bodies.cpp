#include "commands/minor_bodies.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <vector>

#include "app/entry.h"
#include "app/paths.h"
#include "app/program.h"
#include "app/report_commands.h"
#include "astro/calendar.h"
#include "astro/constellations.h"
#include "astro/element_lists.h"
#include "app/chart_computation.h"
#include "app/minor_body_points.h"
#include "io/csv.h"
#include "io/numeric_value.h"
#include "report/channel.h"
#include "report/list_views.h"
#include "report/notation.h"
#include "io/text.h"

namespace orvel {

namespace {

constexpr double listStep = 24;  // trial integration step of the lists' double click, days
constexpr double firstEpochDay = 218753.5;   // the epochs the window accepts lie strictly between these
constexpr double lastEpochDay = 1242160.5;   // day numbers (1 January 599 and 3401, 0h)

std::string padded(const std::string& text, int blanks) {
    const std::string pad(static_cast<std::size_t>(blanks), ' ');
    return pad + text + pad;
}

std::vector<std::string> fileLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") != std::string::npos) lines.push_back(line);
    }
    return lines;
}

double perihelionDistance(const OrbitElements& o) { return o.a * (1 - o.e); }

// The working chart's time set-up and Sun, which every user-object position needs.
void prepareChart(Program& p) {
    computeChart(p, 0, 0);
    computeBodies(engineOf(p), p.chart, 2, 2);
}

// Point 97 at the chart's time by two-body motion from the epoch.
void placeTwoBody(Program& p, const OrbitElements& o) {
    const ElementRecord el = elementRecordAt(o, p.chart.chartJD + julianDayOffset);
    placeUserObject(engineOf(p), p.chart, elementsToState(el, gaussianConstant));
}

// Point 97 at the chart's time by integrating the orbit from the epoch.
void placeIntegrated(Program& p, const OrbitElements& o, double step) {
    const StateVector atEpoch = elementsToState(elementRecordAt(o, o.epochJD), gaussianConstant);
    const StateVector end = integrateOrbit(p, atEpoch, o.epochJD - julianDayOffset, p.chart.chartJD, step);
    placeUserObject(engineOf(p), p.chart, end);
}

std::string constellationOfPoint(const Program& p, int b) {
    const auto& row = p.chart.positions[static_cast<std::size_t>(b)];
    return constellationOf(p.tables.constellations, row[col::rightAscension], row[col::declination], p.chart.chartJD);
}

// The message of an integrated object: heading, the chart's date and universal time, and point 97's
// longitude, latitude, declination and constellation.
void showIntegratedPosition(Program& p, const std::string& heading) {
    const Notation nt = listNotation(p);
    const auto& row = p.chart.positions[userObjectPoint];
    const std::string text = heading + "|" + trimmed(dateShortText(nt, p.chart.chartJD)) + "|" +
                             trimmed(angleText(nt, p.chart.utHours, 24, 1)) + "|lon = " +
                             zodiacText(nt, row[col::longitude], 0).longForm + "|lat = " +
                             trimmed(degMinText(nt, row[col::latitude], 360, 0)) + "|dec = " +
                             trimmed(degMinText(nt, row[col::declination], 360, 0)) + "|IAU = " +
                             constellationOfPoint(p, userObjectPoint);
    p.ui.messageBox(text, padded("OK", 20), 1);
}

std::string uncertaintyText(double arcSeconds) {
    return arcSeconds > 1000 ? numberText(arcSeconds / 3600, 5, 1) + " deg" : numberText(arcSeconds, 9, 1);
}

// ---- The orbital-elements window -----------------------------------------------------------------------

const char* const dateError = "    error in the target date!";
const char* const elementsError = "    error in the orbital elements!";
const char* const insideOrbitError = "    inside the Earth's orbit!";

std::string numberField(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", x);
    return text;
}

Form elementsWindow(const OrbitElements& user) {
    Form f;
    f.name = "orbitalElements";
    f.caption = "   osculating orbital elements";
    f.width = 520;
    f.height = 430;
    f.okButton = "cmdOK";
    f.cancelButton = "cmdQuit";
    f.focus = "dlax";
    const struct {
        const char *field, *label, *caption;
        double value;
    } elements[] = {
        {"dlax", "guiaSE", "semi-major axis", user.a},
        {"dlvl", "guiaLM", "mean anomaly", user.meanAnomaly},
        {"dlpn", "guiaPH", "argument of perihelion", user.perihelionArgument},
        {"dlec", "guiaEX", "eccentricity", user.e},
        {"dlcl", "guiaIN", "inclination", user.inclination},
        {"dlan", "guiaNA", "ascending node", user.node},
        {"juliano", "guiajuliano", "julian day", user.epochJD},
    };
    int y = 52;
    for (const auto& e : elements) {
        f.controls.push_back(label(e.label, e.caption, 16, y + 4, 170, 22));
        f.controls.push_back(textField(e.field, numberField(e.value), 190, y, 130, 26));
        y += 32;
    }
    f.controls.push_back(label("guiastep", "int. step in days", 16, y + 4, 170, 22));
    f.controls.push_back(textField("stepsize", "12", 190, y, 130, 26));
    f.controls.push_back(label("guiaFecha", "TARGET DATE: D-M-Y", 16, y + 40, 170, 22));
    f.controls.push_back(textField("dlfecha", "01 01 1900", 190, y + 36, 130, 26));
    f.controls.push_back(label("guiaHora", "TARGET GMT TIME", 16, y + 72, 170, 22));
    f.controls.push_back(textField("dlhora", "00 00 00", 190, y + 68, 130, 26));
    f.controls.push_back(button("cmdNom", upperCased(user.name), 16, 12, 304, 30));
    f.controls.push_back(radioButton("aparente", "of date", true, 340, 52, 160, 24));
    f.controls.push_back(radioButton("catalogo", "J2000", false, 340, 80, 160, 24));
    const struct {
        const char *field, *label, *caption;
    } results[] = {{"textLON", "guia1", "longitude"},
                   {"textLAT", "guia2", "latitude"},
                   {"textAR", "guia3", "right ascension"},
                   {"textDEC", "guia4", "declination"}};
    int ry = 116;
    for (const auto& r : results) {
        f.controls.push_back(label(r.label, r.caption, 340, ry, 160, 20));
        f.controls.push_back(textField(r.field, "", 340, ry + 20, 160, 26));
        ry += 52;
    }
    f.controls.push_back(label("status", "", 16, y + 106, 480, 22));
    f.controls.push_back(button("cmdOK", "calculate", 16, y + 136, 150, 32));
    f.controls.push_back(button("cmdCowell", "integrate", 180, y + 136, 150, 32));
    f.controls.push_back(button("cmdQuit", "Exit", 344, y + 136, 150, 32));
    return f;
}

// The rows of the `elements` list from named.dat: name, epoch, a, M, e, ω, i, Ω as the file has them.
ListView namedElementsView(const std::string& path) {
    ListView view = elementsListView();
    for (const std::string& line : fileLines(path)) {
        std::vector<std::string> f;
        try {
            f = splitCsvLine(line);
        } catch (const CsvError&) {
            continue;
        }
        if (f.size() < 8) continue;
        for (auto& field : f) field = trimmed(field);
        view.rows.push_back({f[0], f[1], f[7], f[2], f[6], f[3], f[5], f[4]});
    }
    return view;
}

void chooseNamedObject(Program& p, Form& f, const ListView& view) {
    const std::optional<int> row = p.ui.pickFromList(view);
    if (!row) return;
    const auto& cells = view.rows[static_cast<std::size_t>(*row)];
    f.control("cmdNom").caption = upperCased(cells[0]);
    const char* const fields[] = {"juliano", "dlax", "dlvl", "dlec", "dlpn", "dlcl", "dlan"};
    for (std::size_t k = 0; k < std::size(fields); ++k) f.control(fields[k]).text = cells[k + 1];
}

OrbitElements windowElements(Form& f) {
    auto value = [&](const char* name) { return numericValue(f.control(name).text); };
    OrbitElements o;
    o.name = f.control("cmdNom").caption;
    o.a = value("dlax");
    o.meanAnomaly = value("dlvl");
    o.perihelionArgument = value("dlpn");
    o.e = value("dlec");
    o.inclination = value("dlcl");
    o.node = value("dlan");
    o.epochJD = value("juliano");
    return o;
}

bool validTargetDate(const DateFields& d) { return d.month >= 1 && d.month <= 12 && d.day <= 31 && d.year >= 600 && d.year <= 3400; }

bool acceptedElements(const OrbitElements& o) {
    const double epochDay = o.epochJD - julianDayOffset;
    return o.meanAnomaly >= 0 && o.meanAnomaly <= 360 && o.node >= 0 && o.node <= 360 && o.inclination >= 0 &&
           o.inclination <= 180 && placeableOrbit(o) && epochDay > firstEpochDay && epochDay < lastEpochDay;
}

// The day number of a target date: Gregorian from the reform on, Julian before.
double targetDayNumber(const DateFields& d, double hours) {
    const bool gregorian = dateToDayNumber(d.day, d.month, d.year, true) + julianDayOffset >= gregorianReformJD;
    return dateToDayNumber(d.day, d.month, d.year, gregorian) + hours / 24;
}

// Point 97's apparent longitude and latitude and its right ascension and declination of date, or
// referred back to the mean equinox J2000.0 (nutation removed, precession undone).
struct ShownPlace {
    Polar ecliptic;
    Polar equatorial;
};

ShownPlace shownPlace(const Program& p, bool j2000Frame) {
    const auto& row = p.chart.positions[userObjectPoint];
    ShownPlace s;
    s.ecliptic = {row[col::longitude], row[col::latitude], 1};
    s.equatorial = {row[col::rightAscension], row[col::declination], 1};
    if (!j2000Frame) return s;
    const ChartRecord& c = p.chart;
    const Vec3 ecliptic = toVector(s.ecliptic.longitude - c.nutationLongitude, s.ecliptic.latitude, 1);
    s.ecliptic = toPolar(rotateFrame(toJ2000, 1, ecliptic, c.frames, p.ephemeris.time));
    const Vec3 equatorial = multiplyTransposed(c.frames.nutationMatrix,
                                               toVector(s.equatorial.longitude, s.equatorial.latitude, 1));
    s.equatorial = toPolar(rotateFrame(toJ2000, 2, equatorial, c.frames, p.ephemeris.time));
    return s;
}

void showWindowResults(Program& p, Form& f) {
    const Notation nt = listNotation(p);
    const ShownPlace s = shownPlace(p, f.control("catalogo").checked);
    f.control("textLON").text = zodiacText(nt, s.ecliptic.longitude, 0).longForm;
    f.control("textLAT").text = trimmed(degMinText(nt, s.ecliptic.latitude, 360, 0));
    f.control("textAR").text = trimmed(angleText(nt, s.equatorial.longitude / 15, 24, 1));
    f.control("textDEC").text = trimmed(degMinText(nt, s.equatorial.latitude, 360, 0));
}

// "calculate" (two-body) or "integrate": checks the target date and the elements, then places the
// object at the target time and shows its position.
void computeWindowObject(Program& p, Form& f, bool integrate) {
    std::string& status = f.control("status").caption;
    const DateFields date = readDate(f.control("dlfecha").text);
    if (!validTargetDate(date)) {
        status = dateError;
        return;
    }
    const OrbitElements o = windowElements(f);
    const double step = numericValue(f.control("stepsize").text);
    if (!acceptedElements(o) || (integrate && !(step > 0))) {
        status = elementsError;
        return;
    }
    if (integrate && perihelionDistance(o) <= 1) {
        status = insideOrbitError;
        return;
    }
    status.clear();
    p.chart.chartJD = targetDayNumber(date, readHours(f.control("dlhora").text));
    prepareChart(p);
    p.userElements = o;
    if (integrate)
        placeIntegrated(p, o, 2 * step);  // the first halving makes the typed step the first trial
    else
        placeTwoBody(p, o);
    showWindowResults(p, f);
}

}  // namespace

ListRow bodyListRow(Program& p, ListRow leading, int b) {
    const Notation nt = listNotation(p);
    const auto n = static_cast<std::size_t>(b);
    const auto& row = p.chart.positions[n];
    const int motion = p.chart.motionCode[n];
    const std::string mark = motion >= 1 && motion <= 4 ? motionMarks[static_cast<std::size_t>(motion)] : "  ";
    const double period = std::pow(p.chart.elementRecords[n].a, 1.5);
    ListRow cells = std::move(leading);
    cells.insert(cells.end(), {numberText(row[col::longitude], 3, 2), zodiacText(nt, row[col::longitude], 0).longForm + " " + mark,
                               constellationOfPoint(p, b), latitudeShort(row[col::latitude]),
                               latitudeShort(row[col::declination]), numberText(period, 5, 1)});
    return cells;
}

void orbitalElementsCommand(Program& p) {
    const std::string namedPath = p.state.installDir + "named.dat";
    const ListView named = fileExists(namedPath) ? namedElementsView(namedPath) : elementsListView();
    Form form = elementsWindow(p.userElements);
    p.ui.runForm(form, [&](Form& f, const std::string& control, FormEvent event) {
        if (event == FormEvent::Close || control == "cmdQuit") return true;
        if (event != FormEvent::Click) return false;
        if (control == "cmdNom")
            chooseNamedObject(p, f, named);
        else if (control == "cmdOK" || control == "cmdCowell")
            computeWindowObject(p, f, control == "cmdCowell");
        return false;
    });
}

void namedAsteroidsCommand(Program& p) {
    const std::string path = p.state.installDir + "named.dat";
    if (!fileExists(path)) {
        p.ui.messageBox("|NO ELEMENTS FILE!", padded("ENTER", 17), 1);
        return;
    }
    prepareChart(p);
    std::vector<OrbitElements> objects;
    ListView view = tabularView(4);
    for (const std::string& line : fileLines(path)) {
        const std::optional<OrbitElements> o = namedElements(line);
        if (!o || !placeableOrbit(*o)) continue;
        placeTwoBody(p, *o);
        view.rows.push_back(bodyListRow(p, {o->name}, userObjectPoint));
        objects.push_back(*o);
    }
    for (int b = 1; b <= 10; ++b)
        view.rows.push_back(bodyListRow(p, {trimmed(p.tables.points[static_cast<std::size_t>(b)].name)}, b));
    showListUntilClosed(p, view, [&](int row) {
        if (row < 0 || row >= static_cast<int>(objects.size())) return;
        const OrbitElements& o = objects[static_cast<std::size_t>(row)];
        if (perihelionDistance(o) <= 1) {
            p.ui.messageBox("objects coming inside|the Earth's orbit are|not yet integrated.", padded("OK", 20), 1);
            return;
        }
        placeIntegrated(p, o, listStep);
        showIntegratedPosition(p, upperCased(o.name));
    });
}

void distantObjectsCommand(Program& p) {
    const std::string path = p.state.installDir + "distant.dat";
    if (!fileExists(path)) {
        p.ui.messageBox("|NO DISTANT FILE!", padded("ENTER", 17), 1);
        return;
    }
    prepareChart(p);
    std::vector<DistantRecord> objects;
    ListView view = tabularView(5);
    for (const std::string& line : fileLines(path)) {
        const DistantRecord r = distantRecord(line);
        const OrbitElements& o = r.elements;
        if (!placeableOrbit(o)) continue;
        placeTwoBody(p, o);
        const double km = std::pow(10.0, 3.6684550065040282 - 0.2 * r.magnitude);
        ListRow row = bodyListRow(p, {o.name, r.number, distantClass(o.a, o.e)}, userObjectPoint);
        row.insert(row.end(), {numberText(p.chart.helioPositions[userObjectPoint][helioCol::distance], 4, 1),
                               numberText(o.a * (1 + o.e), 4, 1), numberText(perihelionDistance(o), 4, 1),
                               numberText(km, 4, 1), uncertaintyText(r.currentUncertainty),
                               uncertaintyText(r.uncertaintyRate * 36525), uncertaintyText(r.peakUncertainty)});
        view.rows.push_back(std::move(row));
        objects.push_back(r);
    }
    showListUntilClosed(p, view, [&](int row) {
        if (row < 0 || row >= static_cast<int>(objects.size())) return;
        const DistantRecord& r = objects[static_cast<std::size_t>(row)];
        placeIntegrated(p, r.elements, listStep);
        showIntegratedPosition(p, trimmed(r.number + " " + upperCased(r.elements.name)));
    });
}

}  // namespace orvel
