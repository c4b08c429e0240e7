#include "app/entry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/atlas_entry.h"
#include "app/command_table.h"
#include "app/database.h"
#include "app/program.h"
#include "app/report_commands.h"
#include "astro/calendar.h"
#include "astro/time_scales.h"
#include "app/chart_computation.h"
#include "io/text.h"
#include "report/notation.h"

namespace orvel {

namespace {

constexpr int fieldWidth = 150;

// The small captionless entry window shared by the date, time, longitude and latitude dialogs.
Form entryForm(const std::string& name, const std::string& field, const std::string& text, int height) {
    Form form;
    form.name = name;
    form.overtype = true;
    form.focus = field;
    form.okButton = "cmdOK";
    form.cancelButton = "cmdQuit";
    form.width = 330;
    form.height = height;
    form.controls.push_back(textField(field, text, 16, 36, fieldWidth, 26));
    form.controls.push_back(button("cmdOK", "OK", 200, 20, 100, 28));
    form.controls.push_back(button("cmdQuit", "Cancel", 200, 54, 100, 28));
    return form;
}

// A chart taken from the database keeps its place, except for the returns, which always ask for it.
bool placeFromDatabase(const Program& p) {
    bool placeAsked = commandDescriptor(p.state.menuIndex).asksPlace;
    return p.entry.chartFromDatabase && !placeAsked;
}

enum class Outcome { Waiting, Accepted, Cancelled };

// Runs an entry form: OK with an empty field counts as Cancel; `accept` reads the text and returns
// false (after telling the user) when it is not valid.
bool runEntryForm(Program& p, Form& form, const std::string& field,
                  const std::function<bool(Form&)>& accept,
                  const std::function<void(Form&, const std::string&)>& other = nullptr) {
    Outcome outcome = Outcome::Waiting;
    p.ui.runForm(form, [&](Form& f, const std::string& control, FormEvent event) {
        if (event == FormEvent::Close || control == "cmdQuit") {
            outcome = Outcome::Cancelled;
        } else if (control == "cmdOK") {
            if (f.control(field).text.empty())
                outcome = Outcome::Cancelled;
            else if (accept(f))
                outcome = Outcome::Accepted;
        } else if (other && event == FormEvent::Click) {
            other(f, control);
        }
        return outcome != Outcome::Waiting;
    });
    return outcome == Outcome::Accepted;
}

std::u32string cleaned(const std::string& text) { return withoutCarriageReturns(decodeUtf8(text)); }

// The proposed current time: the clock time plus the configured zone offset, and the day it falls on.
struct TimeProposal {
    std::string text;
    int dayOffset = 0;
};

TimeProposal currentTimeProposal(Program& p) {
    std::tm now = p.localTime();
    double hours = now.tm_hour + now.tm_min / 60.0 + now.tm_sec / 3600.0 + p.options.zoneOffset;
    TimeProposal proposal;
    if (hours < 0) {
        hours += 24;
        proposal.dayOffset = -1;
    } else if (hours > 24) {
        hours -= 24;
        proposal.dayOffset = 1;
    }
    proposal.text = angleText(notationOf(p), hours, 24, 1);
    return proposal;
}

// The atlas, read on its first use; nothing (and the message said) when its file is missing or damaged.
const Atlas* loadedAtlas(Program& p) {
    if (p.atlas) return &*p.atlas;
    try {
        p.atlas = Atlas::load(p.state.installDir + atlasFileName);
        return &*p.atlas;
    } catch (const AtlasError& e) {
        p.ui.messageBox(atlasErrorMessage(e), "OK", 1);
        return nullptr;
    }
}

// The place search: a name typed, the matches listed, one picked. The picked place's position becomes
// the proposal of the longitude and latitude dialogs, and its zone the zone of the civil time kind.
bool chooseAtlasPlace(Program& p) {
    const Atlas* atlas = loadedAtlas(p);
    if (!atlas) return false;
    Form form = okCancelForm("atlasSearch", "atlas", "place", 420, 120);
    form.controls = {label("guia1", "place (name, region or country):", 16, 12, 380, 20),
                     textField("place", p.entry.atlasQuery, 16, 36, 260, 26),
                     button("cmdOK", "search", 290, 34, 110, 28), button("cmdQuit", "Cancel", 290, 70, 110, 28)};
    constexpr std::size_t listedPlaces = 200;
    bool chosen = false;
    p.ui.runForm(form, [&](Form& f, const std::string& control, FormEvent event) {
        if (event == FormEvent::Close || control == "cmdQuit") return true;
        if (control != "cmdOK") return false;
        p.entry.atlasQuery = f.control("place").text;
        AtlasSearchResult result = atlas->search(p.entry.atlasQuery, listedPlaces);
        if (result.status != AtlasSearchStatus::found) {
            p.ui.messageBox(result.status == AtlasSearchStatus::queryTooShort ? atlasQueryTooShortText
                                                                               : atlasNothingFoundText,
                            "OK", 1);
            return false;
        }
        std::optional<int> row = p.ui.pickFromList(atlasListView(result));
        if (!row) return false;
        const AtlasPlace& place = result.places[static_cast<std::size_t>(*row)];
        p.entry.longitudeText = longitudeEntryText(place.longitude);
        p.entry.latitudeText = latitudeEntryText(place.latitude);
        p.entry.atlasZone = place.zone;
        p.entry.atlasPlace = place.name;
        return chosen = true;
    });
    return chosen;
}

// The civil clock time of the atlas place turned into universal time: the correction in hours, or
// nothing when the time does not exist there (the user was told) or the user cancelled.
std::optional<double> civilTimeCorrection(Program& p) {
    CivilTimeStep step = civilTimeStep(p.entry.atlasZone, p.chart.chartJD);
    switch (step.action) {
        case CivilTimeStep::Action::accept:
            if (!step.message.empty()) p.ui.messageBox(step.message, "OK", 1);
            return step.corrections.at(0);
        case CivilTimeStep::Action::choose: {
            int answer = p.ui.messageBox(step.message, step.buttons, 1);
            return step.corrections.at(static_cast<std::size_t>(std::clamp(answer, 1, 2) - 1));
        }
        case CivilTimeStep::Action::refuse:
            p.ui.messageBox(step.message, "OK", 1);
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

void showInputError(Program& p) {
    std::string pad(22, ' ');
    p.ui.messageBox(" your input is wrong!|  please try again...", pad + "retry" + pad, 1);
}

int digitAt(const std::u32string& text, std::size_t position) {
    if (position < 1 || position > text.size()) return 0;
    char32_t c = text[position - 1];
    return c >= U'0' && c <= U'9' ? static_cast<int>(c - U'0') : 0;
}

std::u32string withoutCarriageReturns(const std::u32string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\r')
            ++i;
        else
            out += text[i];
    }
    return out;
}

DateFields readDate(const std::string& text) {
    std::u32string t = cleaned(text);
    auto c = [&](std::size_t i) { return digitAt(t, i); };
    return {10 * c(1) + c(2), 10 * c(4) + c(5), 1000 * c(7) + 100 * c(8) + 10 * c(9) + c(10)};
}

double readHours(const std::string& text) {
    std::u32string t = cleaned(text);
    auto c = [&](std::size_t i) { return digitAt(t, i); };
    return (10 * c(1) + c(2)) + (10 * c(4) + c(5)) / 60.0 + (10 * c(7) + c(8)) / 3600.0;
}

double readLongitude(const std::string& text) {
    std::u32string t = cleaned(text);
    auto c = [&](std::size_t i) { return digitAt(t, i); };
    double value = 100 * c(1) + 10 * c(2) + c(3) + (10 * c(5) + c(6)) / 60.0 + (10 * c(7) + c(8)) / 3600.0;
    bool east = t.size() >= 4 && (t[3] == U'e' || t[3] == U'E');
    return east ? -value : value;
}

double readLatitude(const std::string& text) {
    std::u32string t = cleaned(text);
    auto c = [&](std::size_t i) { return digitAt(t, i); };
    double value = 10 * c(1) + c(2) + (10 * c(4) + c(5)) / 60.0 + (10 * c(6) + c(7)) / 3600.0;
    bool south = t.size() >= 3 && (t[2] == U's' || t[2] == U'S');
    return south ? -value : value;
}

std::string todayDateText(const Program& p) {
    std::tm now = p.localTime();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d %02d %04d", now.tm_mday, now.tm_mon + 1, now.tm_year + 1900);
    return buffer;
}

bool askDate(Program& p) {
    p.entry.chartFromDatabase = false;
    if (p.entry.dateText.empty()) p.entry.dateText = todayDateText(p);
    Form form = entryForm("askDate", "textf", p.entry.dateText, 200);
    form.controls.push_back(label("guia1", "dd mm yyyy", 16, 14, fieldWidth, 20));
    form.controls.push_back(button("database", "DATABASE", 16, 72, 140, 28));
    form.controls.push_back(button("ahora", "HERE NOW", 16, 104, 140, 28));
    form.controls.push_back(radioButton("oldstyle", "old style (Julian)", false, 170, 92, 160, 22));
    form.controls.push_back(radioButton("newstyle", "new style (Gregorian)", true, 170, 116, 160, 22));
    form.controls.push_back(checkBox("BCE", "BCE - Before Christ (BC)", false, 16, 148, 300, 22));

    auto accept = [&](Form& f) {
        p.entry.dateText = f.control("textf").text;
        DateFields d = readDate(p.entry.dateText);
        bool bce = f.control("BCE").checked;
        bool valid = d.month >= 1 && d.month <= 12 && d.day <= 31 && d.year <= (bce ? 4713 : 8000);
        if (!valid) {
            showInputError(p);
            f.control("textf").text = todayDateText(p);
            return false;
        }
        if (p.entry.chartFromDatabase) return true;
        int year = bce ? 1 - d.year : d.year;
        p.state.gregorianReform = !(f.control("oldstyle").checked || year < 1582);
        p.chart.chartJD = dateToDayNumber(d.day, d.month, year, p.state.gregorianReform);
        return true;
    };
    auto buttons = [&](Form& f, const std::string& control) {
        if (control == "database") {
            if (openDatabase(p, p.state.menuIndex, true)) f.control("textf").text = p.entry.dateText;
        } else if (control == "ahora") {
            p.entry.latitudeText = p.options.homeLatitude;
            p.entry.longitudeText = p.options.homeLongitude;
            p.state.chartName = "--" + todayDateText(p) + "--";
            p.entry.timeText = "1";
            p.entry.dateText = todayDateText(p);
            f.control("textf").text = p.entry.dateText;
            f.control("BCE").checked = false;
            f.control("oldstyle").checked = false;
            f.control("newstyle").checked = true;
        }
    };
    return runEntryForm(p, form, "textf", accept, buttons);
}

bool askTime(Program& p) {
    if (p.entry.chartFromDatabase) return true;
    TimeProposal proposal = currentTimeProposal(p);
    if (p.entry.timeText.empty() || p.entry.timeText == "1") p.entry.timeText = proposal.text;
    const double dateJD = p.chart.chartJD;
    bool placeChosen = false;
    for (;;) {
        Form form = entryForm("askTime", "text1", p.entry.timeText, 276);
        form.controls.push_back(label("guia1", "hh mm ss", 16, 14, fieldWidth, 20));
        const char* kinds[][2] = {{"gt", "gmt = universal time"},  {"ht", "expected time zone"},
                                  {"dt", "daylight time (+1h)"},   {"lt", "local mean time"},
                                  {"tt", "apparent solar time"},   {"rt", "sunrise (enter 6h)"},
                                  {"zt", "sunset (enter 18h)"},    {"ct", civilTimeKindCaption}};
        int y = 72;
        for (const auto& k : kinds) {
            form.controls.push_back(radioButton(k[0], k[1], std::string(k[0]) == "gt", 16, y, 240, 22));
            y += 24;
        }
        auto accept = [&](Form& f) {
            const std::string& text = f.control("text1").text;
            double hours = readHours(text);
            if (hours < 0 || hours > 36) {
                showInputError(p);
                return false;
            }
            p.entry.timeText = text;
            int dayOffset = text == proposal.text ? proposal.dayOffset : 0;
            p.chart.chartJD = dateJD + hours / 24.0 + dayOffset;
            p.chart.timeKind = 1;
            for (int k = 0; k < civilTimeKind; ++k)
                if (f.control(kinds[k][0]).checked) p.chart.timeKind = k + 1;
            p.chart.utHours = hours;
            return true;
        };
        if (!runEntryForm(p, form, "text1", accept)) return false;
        if (p.chart.timeKind != civilTimeKind) return true;
        // The civil time of a place needs the place's zone: the place comes from the atlas, once.
        if (!placeChosen && !chooseAtlasPlace(p)) return false;
        placeChosen = true;
        if (std::optional<double> correction = civilTimeCorrection(p)) {
            p.entry.civilTimeCorrection = *correction;
            return true;
        }
    }
}

bool askLongitude(Program& p) {
    if (placeFromDatabase(p)) return true;
    Form form = entryForm("askLongitude", "Text1", p.entry.longitudeText, 130);
    form.controls.push_back(label("guia1", "longitude", 16, 14, fieldWidth, 20));
    form.controls.push_back(button("atlas", "ATLAS", 16, 72, 140, 28));
    auto accept = [&](Form& f) {
        const std::string& text = f.control("Text1").text;
        double value = readLongitude(text);
        p.entry.longitudeText = text;
        if (std::fabs(value) > 180) {
            showInputError(p);
            return false;
        }
        double correction = p.chart.timeKind == civilTimeKind ? p.entry.civilTimeCorrection
                                                              : clockToUniversal(p.chart.timeKind, value);
        p.chart.utHours += correction;
        p.chart.chartJD += correction / 24.0;
        p.chart.observer.zoneOffset = correction;
        p.chart.observer.longitude = value;
        computeSiderealTime(p.chart, p.chart.chartJD, p.state.radixJD);
        return true;
    };
    auto atlas = [&](Form& f, const std::string& control) {
        if (control == "atlas" && chooseAtlasPlace(p)) f.control("Text1").text = p.entry.longitudeText;
    };
    return runEntryForm(p, form, "Text1", accept, atlas);
}

bool askLatitude(Program& p) {
    if (placeFromDatabase(p)) return true;
    Form form = entryForm("askLatitude", "Text2", p.entry.latitudeText, 100);
    form.controls.push_back(label("guia2", "latitude", 16, 14, fieldWidth, 20));
    form.controls.push_back(checkBox("gc", "geocentric latitude", false, 16, 68, 170, 22));
    auto accept = [&](Form& f) {
        const std::string& text = f.control("Text2").text;
        double value = readLatitude(text);
        p.entry.latitudeText = text;
        if (std::fabs(value) >= 90) {
            showInputError(p);
            return false;
        }
        p.chart.observer.geocentricEntry = f.control("gc").checked;
        p.chart.observer.latitude = value;
        computeObserver(p.chart);
        return true;
    };
    return runEntryForm(p, form, "Text2", accept);
}

std::string askName(Program& p) {
    if (p.entry.chartFromDatabase) return p.state.chartName;
    Form form;
    form.name = "askName";
    form.okButton = "cmdOK";
    form.focus = "quien";
    form.width = 420;
    form.height = 110;
    form.controls = {label("guia1", "name of person or event:", 16, 12, 380, 20),
                     textField("quien", p.state.chartName, 16, 36, 380, 26), button("cmdOK", "OK", 160, 72, 100, 28)};
    p.ui.runForm(form, [](Form&, const std::string& control, FormEvent event) {
        return event == FormEvent::Close || control == "cmdOK";
    });
    std::string name;
    for (char c : form.control("quien").text)
        if (c != '\r' && c != '\n') name += c;
    p.state.chartName = name;
    return name;
}

bool askChart(Program& p) {
    if (!askDate(p) || !askTime(p) || !askLongitude(p) || !askLatitude(p)) return false;
    askName(p);
    return true;
}

void showCalendar(Program& p) {
    Form form;
    form.name = "calendar";
    form.caption = "calendar";
    form.okButton = "exit";
    form.width = 300;
    form.height = 260;
    FormControl calendar = label("calendar", "", 10, 10, 280, 200);
    calendar.kind = FormControl::Kind::Calendar;
    form.controls = {calendar, button("exit", "exit", 100, 218, 100, 30)};
    p.ui.runForm(form, [](Form&, const std::string& control, FormEvent event) {
        return event == FormEvent::Close || control == "exit";
    });
}

}  // namespace orvel
