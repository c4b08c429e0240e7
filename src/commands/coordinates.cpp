#include "commands/coordinates.h"

#include <array>
#include <cmath>
#include <string>

#include "app/program.h"
#include "app/report_commands.h"
#include "astro/coordinate_conversion.h"
#include "astro/frames.h"
#include "report/notation.h"

namespace orvel {

namespace {

struct FrameControls {
    CoordinateFrame frame;
    const char* from;     // the "from" option button
    const char* to;       // the "to" option button
    const char* caption;
    const char* firstName;
    const char* secondName;
};

constexpr std::array<FrameControls, 4> frames{{
    {CoordinateFrame::equatorJ2000, "from_eqt_2000", "to_eqt_2000", "mean equator of J2000", "J2000 right ascension",
     "J2000 declination"},
    {CoordinateFrame::equatorOfDate, "from_eqt_date", "to_eqt_date", "true equator of date",
     "apparent right ascension of date", "apparent declination of date"},
    {CoordinateFrame::eclipticJ2000, "from_zod_2000", "to_zod_2000", "mean ecliptic of J2000", "J2000 longitude",
     "J2000 latitude"},
    {CoordinateFrame::eclipticOfDate, "from_zod_date", "to_zod_date", "true ecliptic of date",
     "apparent longitude of date", "apparent latitude of date"},
}};

const char* const hoursHint = "hrs        min        sec";
const std::string degreesHint = "\u00B0" + std::string(10, ' ') + "'" + std::string(9, ' ') + "\"";
constexpr const char* optionToolTip = "click to select";
constexpr long secondsPerCircle = 1296000, secondsPerSign = 108000, secondsOfTimePerDay = 86400;

const FrameControls& checkedFrame(const Form& f, bool to) {
    for (const FrameControls& c : frames)
        if (f.find(to ? c.to : c.from)->checked) return c;
    return frames[0];
}

// Shows which coordinates the "from" frame takes and which "to" frames it can go to: any other one,
// the frames of date only with a chart. A "to" frame that can no longer be chosen gives way to the
// first that can.
void showFromFrame(Form& f, const FrameControls& from, bool chart) {
    const bool hours = isEquatorial(from.frame);
    f.control("guia1a").caption = from.firstName;
    f.control("guia1b").caption = hours ? hoursHint : degreesHint;
    f.control("guia2a").caption = from.secondName;
    f.control("guia2b").caption = degreesHint;
    for (const FrameControls& c : frames) {
        FormControl& to = f.control(c.to);
        to.enabled = c.frame != from.frame && (chart || isJ2000(c.frame));
    }
    if (f.control(checkedFrame(f, true).to).enabled) return;
    for (const FrameControls& c : frames) f.control(c.to).checked = false;
    for (const FrameControls& c : frames) {
        if (!f.control(c.to).enabled) continue;
        f.control(c.to).checked = true;
        break;
    }
}

void showToFrame(Form& f, const FrameControls& to) {
    f.control("guia3").caption = to.firstName;
    f.control("guia4").caption = to.secondName;
}

// Whole seconds, so that a value a hair below a boundary is shown after it.
double roundedSeconds(double x, double secondsPerUnit) { return std::round(x * secondsPerUnit) / secondsPerUnit; }

std::string latitudeText(const Notation& nt, double degrees) {
    double rounded = roundedSeconds(degrees, 3600);
    if (rounded == 0) rounded = 0;  // no "-0"
    return angleText(nt, rounded, 360, 1);
}

std::string rightAscensionText(const Notation& nt, double degrees) {
    const long seconds = std::lround(normalize(degrees) / 15 * 3600) % secondsOfTimePerDay;
    return angleText(nt, static_cast<double>(seconds) / 3600, 24, 1);
}

// Degrees, minutes and seconds within the sign, a blank and the sign's abbreviation.
std::string signText(const Program& p, const Notation& nt, double longitude) {
    const long seconds = std::lround(normalize(longitude) * 3600) % secondsPerCircle;
    const long sign = seconds / secondsPerSign;
    const double within = static_cast<double>(seconds - sign * secondsPerSign) / 3600;
    return angleText(nt, within, 360, 1) + " " + p.tables.signs[static_cast<std::size_t>(sign + 1)].abbreviation;
}

SexagesimalTexts boxes(const Form& f, const char* prefix) {
    const std::string p = prefix;
    return {f.find(p + "a")->text, f.find(p + "b")->text, f.find(p + "c")->text};
}

void convert(Program& p, Form& f, bool chart) {
    ConversionRequest request;
    request.from = checkedFrame(f, false).frame;
    request.to = checkedFrame(f, true).frame;
    request.first = firstCoordinate(boxes(f, "Text_1"), isEquatorial(request.from));
    request.second = secondCoordinate(boxes(f, "Text_2"));
    request.catalog = f.control("catalog").checked;
    const ConvertedPosition result = convertCoordinates(request, {chart ? &p.chart.frames : nullptr});
    Notation nt = notationOf(p);
    nt.report = nullptr;
    f.control("text4").caption = latitudeText(nt, result.second);
    f.control("text3").caption =
        isEquatorial(request.to) ? rightAscensionText(nt, result.first) : signText(p, nt, result.first);
}

Form conversionForm(bool chart) {
    Form form;
    form.name = "coordinatesConversion";
    form.caption = "    equatorial to zodiacal conversion...";
    form.font = "terminal";
    form.width = 600;
    form.height = 340;
    form.okButton = "cmdOK";
    form.cancelButton = "cmdQuit";
    form.focus = "Text_1a";
    form.controls = {
        label("guia1a", "", 16, 10, 270, 20),         label("guia1b", "", 16, 32, 270, 20),
        textField("Text_1a", "0", 16, 54, 60, 24),    textField("Text_1b", "0.0", 96, 54, 60, 24),
        textField("Text_1c", "0", 176, 54, 80, 24),   label("guia2a", "", 16, 90, 270, 20),
        label("guia2b", "", 16, 112, 270, 20),        textField("Text_2a", "0", 16, 134, 60, 24),
        textField("Text_2b", "0.0", 96, 134, 60, 24), textField("Text_2c", "0", 176, 134, 80, 24),
        label("convert_from", "from:", 320, 10, 250, 20),
    };
    auto option = [&](const char* name, const char* caption, bool checked, int y, const char* group) {
        FormControl c = radioButton(name, caption, checked, 320, y, 260, 22);
        c.group = group;
        c.toolTip = optionToolTip;
        form.controls.push_back(c);
    };
    int y = 32;
    for (const FrameControls& c : frames) {
        option(c.from, c.caption, c.frame == CoordinateFrame::equatorJ2000, y, "from");
        y += 24;
    }
    form.controls.push_back(label("convert_to", "to:", 320, y + 6, 250, 20));
    y += 28;
    for (const FrameControls& c : frames) {
        option(c.to, c.caption, c.frame == CoordinateFrame::eclipticJ2000, y, "to");
        y += 24;
    }
    form.controls.push_back(checkBox("catalog", "use the mean ecliptic of J2000", false, 16, 172, 290, 22));
    FormControl ofDate1 = label("of_date1", " conversion 'of date' is possible", 16, 200, 290, 20);
    FormControl ofDate2 = label("of_date2", " only after you enter Orvel data.", 16, 220, 290, 20);
    ofDate1.visible = ofDate2.visible = !chart;
    form.controls.push_back(ofDate1);
    form.controls.push_back(ofDate2);
    form.controls.push_back(label("guia3", "", 16, 262, 270, 20));
    form.controls.push_back(label("text3", "", 16, 284, 270, 20));
    form.controls.push_back(label("guia4", "", 300, 262, 270, 20));
    form.controls.push_back(label("text4", "", 300, 284, 270, 20));
    form.controls.push_back(button("cmdOK", "CONVERT", 140, 306, 120, 28));
    form.controls.push_back(button("cmdQuit", "EXIT", 340, 306, 120, 28));
    for (const FrameControls& c : frames)
        form.control(c.from).enabled = chart || isJ2000(c.frame);
    showFromFrame(form, frames[0], chart);
    showToFrame(form, checkedFrame(form, true));
    return form;
}

}  // namespace

void coordinatesCommand(Program& p) {
    const bool chart = p.state.radixJD != 0.0;
    Form form = conversionForm(chart);
    p.ui.runForm(form, [&](Form& f, const std::string& control, FormEvent event) {
        if (event == FormEvent::Close || control == "cmdQuit") return true;
        if (control == "cmdOK") {
            convert(p, f, chart);
            return false;
        }
        for (const FrameControls& c : frames) {
            if (control == c.from) {
                showFromFrame(f, c, chart);
                showToFrame(f, checkedFrame(f, true));
            } else if (control == c.to) {
                showToFrame(f, c);
            }
        }
        return false;
    });
}

}  // namespace orvel
