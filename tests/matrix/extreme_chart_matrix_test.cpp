// The extreme-chart matrix: every menu command and function key run on charts at the limits of the
// entry (the first and last days, the calendar reform, the poles, the polar circles, the date line,
// 0h and 36h, every time kind), each answering its prompts once with their first choice, once with
// their last (ScriptDriver::answerUnscripted says what these are) and once by cancelling. The house system, the ayanamsa (SIDEREAL) and CENTAURS turn with
// the charts. No command may crash, hang, stop on an unexpected error, print a NaN or an infinity, or
// change the radix when its prompts are cancelled.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <mutex>
#include <optional>
#include <regex>
#include <sstream>
#include <thread>

#include "app/command_table.h"
#include "app/menu_index.h"
#include "app/shell.h"
#include "support/session.h"

namespace orvel {
namespace {

using test::TempDataDir;

struct ExtremeChart {
    const char* limit;  // what the chart probes
    const char* date;   // the date dialog's answer
    const char* time;   // hh mm ss
    const char* kind;   // the time kind's radio button
    const char* longitude;
    const char* latitude;
    const char* atlasPlace;  // the place of a civil time (its longitude and latitude are the atlas's)
    int houseSystem;         // 1..15
    int ayanamsa;            // 0: tropical, else SIDEREAL with this ayanamsa (9: the user's)
    bool centaurs;
};

const ExtremeChart extremeCharts[] = {
    {"first day of the Julian period, 0h, north limit, 180 W", "01 01 4713;BCE=1;oldstyle=1", "00h00m00s", "gt",
     "180W0000", "89N5959", nullptr, 1, 0, false},
    {"first day of the Julian period at 36h, south limit, 180 E", "01 01 4713;BCE=1;oldstyle=1", "36h00m00s", "ht",
     "180E0000", "89S5959", nullptr, 2, 1, true},
    {"last day of the Julian calendar, equator, prime meridian", "04 10 1582;oldstyle=1", "00h00m00s", "dt",
     "000E0000", "00N0000", nullptr, 3, 2, false},
    {"first day of the Gregorian calendar at 36h, arctic circle", "15 10 1582", "36h00m00s", "lt", "180W0000",
     "66N3300", nullptr, 4, 3, true},
    {"last day of the range, 0h, antarctic circle", "31 12 8000", "00h00m00s", "tt", "180E0000", "66S3300", nullptr, 5,
     4, false},
    {"last day of the range at 36h: past its end, north limit", "31 12 8000", "36h00m00s", "rt", "000W0000",
     "89N5959", nullptr, 6, 5, true},
    {"sunrise at the north limit in the polar night", "21 12 2000", "06h00m00s", "rt", "000E0000", "89N5959", nullptr,
     7, 6, false},
    {"sunset at the arctic circle in the polar day", "21 06 2000", "18h00m00s", "zt", "180W0000", "66N3300", nullptr,
     8, 7, true},
    {"sunset at the antarctic circle in the polar night", "21 06 2000", "18h00m00s", "zt", "180E0000", "66S3300",
     nullptr, 9, 8, false},
    {"civil time at 36h on the date line (UTC+14)", "31 12 1999", "36h00m00s", "ct", nullptr, nullptr,
     "Tabwakea Village",
     10, 9, true},
    {"civil time in the last year of the range, high north", "31 12 8000", "00h00m00s", "ct", nullptr, nullptr,
     "Longyearbyen", 11, 0, false},
    {"apparent solar time on the first day of the Julian period", "01 01 4713;BCE=1;oldstyle=1", "12h00m00s", "tt",
     "000W0000", "00S0000", nullptr, 12, 1, true},
    {"last day of the Julian calendar at 36h, south limit", "04 10 1582;oldstyle=1", "36h00m00s", "lt", "180E0000",
     "89S5959", nullptr, 13, 2, false},
    {"first day of the Gregorian calendar, north limit, 180 E", "15 10 1582", "00h00m00s", "dt", "180E0000",
     "89N5959", nullptr, 14, 9, true},
    {"geodetic houses at 36h on the last day, south limit, 180 W", "31 12 8000", "36h00m00s", "gt", "180W0000",
     "89S5959", nullptr, 15, 3, false},
};

// A menu command or a function key, as the script line that chooses it.
struct Command {
    std::string line;
    bool startsNewChart = false;  // clears the radix by design, cancelled or not
};

std::string menuLine(int menuIndex) { return "menu " + std::to_string(menuIndex); }

// Every menu item with a command, and the function keys (Esc, which ends the program, aside).
std::vector<Command> everyCommand() {
    std::vector<Command> commands;
    for (int index = menu::sampleDatabase; index <= menu::about; ++index)
        if (commandDescriptor(index).run) commands.push_back({menuLine(index)});
    for (int key = 1; key <= 9; ++key) commands.push_back({"key F" + std::to_string(key), key == 1});
    return commands;
}

struct AnswerMode {
    const char* name;
    UnscriptedAnswer answer;
};
const AnswerMode answerModes[] = {
    {"first", UnscriptedAnswer::First}, {"last", UnscriptedAnswer::Last}, {"cancel", UnscriptedAnswer::Cancel}};
// The choices one command may take before its prompts are cancelled: enough for its dialogs, and an
// end to a prompt that comes back after every answer.
constexpr int choicesPerCommand = 25;
constexpr auto timeLimit = std::chrono::seconds(60);

// Ends the test program with the name of the run when one takes longer than the limit.
class Watchdog {
public:
    Watchdog() : thread_([this] { watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void arm(const std::string& run) {
        std::lock_guard lock(mutex_);
        run_ = run;
        deadline_ = std::chrono::steady_clock::now() + timeLimit;
        armed_ = true;
        wake_.notify_all();
    }
    void disarm() {
        std::lock_guard lock(mutex_);
        armed_ = false;
    }

private:
    void watch() {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            if (!armed_) {
                wake_.wait(lock);
                continue;
            }
            if (wake_.wait_until(lock, deadline_) == std::cv_status::timeout && armed_ &&
                std::chrono::steady_clock::now() >= deadline_) {
                std::fprintf(stderr, "HANG: %s took longer than %lld s\n", run_.c_str(),
                             static_cast<long long>(timeLimit.count()));
                std::fflush(stderr);
                std::_Exit(EXIT_FAILURE);
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::string run_;
    std::chrono::steady_clock::time_point deadline_;
    bool armed_ = false, stopping_ = false;
    std::thread thread_;
};

// The radix as the program keeps it. Restoring the radix computes it again from its day number, which
// may move a position by rounding, far below what any report shows.
struct RadixSnapshot {
    std::array<double, 3> identity;  // day number and place
    std::vector<double> positions;   // points, then house cusps
    std::vector<std::string> texts;
};
constexpr double roundingTolerance = 1e-5;  // degrees (0.04"), or the unit of the position's column

RadixSnapshot radixSnapshot(const Program& p) {
    RadixSnapshot r{{p.state.radixJD, p.state.radixLatitude, p.state.radixLongitude}, {}, {}};
    for (const auto& row : p.radix.chart.positions) r.positions.insert(r.positions.end(), row.begin(), row.end());
    const auto& cusps = p.radix.chart.houseCusps;
    r.positions.insert(r.positions.end(), cusps.begin(), cusps.end());
    const PositionTexts& t = p.radix.texts;
    r.texts.insert(r.texts.end(), t.longText.begin(), t.longText.end());
    r.texts.insert(r.texts.end(), t.cuspText.begin(), t.cuspText.end());
    return r;
}

bool samePosition(double a, double b) {
    return std::fabs(a - b) <= roundingTolerance || (std::isnan(a) && std::isnan(b));
}

// The parts of the radix that differ, named; empty when none does.
std::string radixChanges(const RadixSnapshot& before, const RadixSnapshot& after) {
    std::string changes;
    if (std::memcmp(before.identity.data(), after.identity.data(), sizeof before.identity) != 0)
        changes += " day number or place;";
    for (std::size_t i = 0; i < before.positions.size(); ++i)
        if (!samePosition(before.positions[i], after.positions[i])) {
            changes += " positions or house cusps (entry " + std::to_string(i) + ": " +
                       std::to_string(before.positions[i]) + " to " + std::to_string(after.positions[i]) + ");";
            break;
        }
    if (before.texts != after.texts) changes += " position texts;";
    return changes;
}

std::string entryAnswers(const ExtremeChart& chart) {
    std::string script = "answer " + std::string(chart.date) + "\nanswer " + chart.time + ";" + chart.kind + "=1\n";
    if (chart.atlasPlace)
        script += "answer " + std::string(chart.atlasPlace) + "\nanswer 1\nanswer\nanswer\n";
    else
        script += "answer " + std::string(chart.longitude) + "\nanswer " + chart.latitude + "\n";
    return script + "answer extreme\n";
}

Script scriptOf(const std::string& text) {
    std::istringstream in(text);
    return Script(in);
}

// The first line of a text that shows a NaN or an infinity as printf and the stream operators write
// them; empty when none does.
std::string lineWithNonNumber(const std::string& text) {
    static const std::regex nonNumber(R"((^|[^A-Za-z])[-+]?(nan|inf)([^A-Za-z]|$))", std::regex::icase);
    std::smatch m;
    if (!std::regex_search(text, m, nonNumber)) return {};
    auto at = static_cast<std::size_t>(m.position(0));
    std::size_t from = text.rfind('\n', at);
    from = from == std::string::npos ? 0 : from + 1;
    return text.substr(from, text.find('\n', at) - from);
}

// The scripted interaction, with the date range of searches and tables cut to its first month: the
// default range of eleven years takes minutes a command under the sanitizers, and the matrix looks for
// faults at the limits, not at every day of a decade.
class MatrixInteraction : public ScriptedInteraction {
public:
    using ScriptedInteraction::ScriptedInteraction;

    void runForm(Form& form, const FormHandler& handler) override {
        if (form.name == "dateRangeDialog") {
            form.control("Text2a").text = form.control("Text1a").text;
            form.control("Text2b").text = std::to_string(std::min(12, std::stoi(form.control("Text1b").text) + 1));
            form.control("Text2c").text = form.control("Text1c").text;
        }
        ScriptedInteraction::runForm(form, handler);
    }
};

class ExtremeChartMatrix : public ::testing::TestWithParam<ExtremeChart> {
protected:
    void SetUp() override {
        ui_ = std::make_unique<MatrixInteraction>(scriptOf("answer\n"), out_, false);  // the answer closes the about box
        program_ = std::make_unique<Program>(*ui_);
        Program& p = *program_;
        p.state.dataDir = p.state.installDir = dir_.path();
        startUp(p);
        p.localTime = [] {
            std::tm noon{};
            noon.tm_year = 100;
            noon.tm_mday = 1;
            noon.tm_hour = 12;
            return noon;
        };
        p.random.seed(1);
        startOptions_ = p.options;
        startSelection_ = p.state.selection;
    }

    // What a run starts from: the chart just entered with its settings. A run that leaves all this as it
    // was spares the next run the entry.
    struct StartingPoint {
        Options options;
        PointSet selection;
        int houseSystem = 0;
        std::vector<std::string> entryTexts;
        RadixSnapshot radix;
        bool operator==(const StartingPoint& other) const {
            return options == other.options && selection == other.selection && houseSystem == other.houseSystem &&
                   entryTexts == other.entryTexts && radixChanges(radix, other.radix).empty();
        }
    };

    StartingPoint startingPoint() const {
        const Program& p = *program_;
        return {p.options, p.state.selection, p.state.houseSystem,
                {p.entry.dateText, p.entry.timeText, p.entry.longitudeText, p.entry.latitudeText}, radixSnapshot(p)};
    }

    // Makes the chart the radix again with its settings, as a user types it in, unless the last run left
    // everything as the entry made it.
    void enterChart() {
        const ExtremeChart& chart = GetParam();
        Program& p = *program_;
        if (start_ && radixState(p) == 1 && startingPoint() == *start_) return;
        p.options = startOptions_;
        p.state.selection = startSelection_;
        p.state.harmonic = 1;
        clearRadix(p);
        ui_->answerUnscripted(UnscriptedAnswer::Cancel, 0);
        mainLoopTurn(menuLine(menu::houseSystemItem(chart.houseSystem)));
        p.options.sidereal = chart.ayanamsa != 0;
        p.options.ayanamsaIndex = chart.ayanamsa;
        p.options.centaurs = chart.centaurs;
        mainLoopTurn(menuLine(menu::radix) + "\n" + entryAnswers(chart));
        ASSERT_TRUE(ui_->scriptFinished()) << "the entry left answers over";
        ASSERT_NE(p.state.radixJD, 0.0) << "the chart was not taken:\n" << recentTrace();
        takeNewOutput();
        newDrawingShapes();
        start_ = startingPoint();
    }

    // One turn of the program's main loop on the script's lines.
    void mainLoopTurn(const std::string& lines) {
        ui_->extendScript(scriptOf(lines));
        orvel::mainLoopTurn(*program_);
    }

    std::string takeNewOutput() {
        ui_->flushScreen();
        std::string text = out_.str();
        out_.str("");
        traceSeen_ = ui_->trace().size();
        return text;
    }

    // The shapes of the drawings shown since the last call, one line each.
    std::string newDrawingShapes() {
        const auto& drawings = ui_->drawings();
        std::string text;
        for (; drawingsSeen_ < drawings.size(); ++drawingsSeen_)
            for (const Shape& shape : drawings[drawingsSeen_].shapes) text += describeShape(shape) + "\n";
        return text;
    }

    std::string recentTrace() const {
        const auto& trace = ui_->trace();
        std::string text;
        for (std::size_t i = traceSeen_; i < trace.size(); ++i) text += trace[i] + "\n";
        return text.size() > 4000 ? text.substr(text.size() - 4000) : text;
    }

    bool stoppedOnAnError() const {
        const auto& trace = ui_->trace();
        for (std::size_t i = traceSeen_; i < trace.size(); ++i)
            if (trace[i].rfind("message \"THE COMMAND STOPPED:", 0) == 0) return true;
        return false;
    }

    void run(const Command& command, const AnswerMode& mode) {
        Program& p = *program_;
        const std::string name = command.line + " answered with its " + mode.name + " choices on the chart at the " +
                                 GetParam().limit;
        SCOPED_TRACE(name);
        enterChart();
        if (HasFatalFailure()) return;
        const RadixSnapshot radixBefore = radixSnapshot(p);
        ui_->answerUnscripted(mode.answer, choicesPerCommand);
        watchdog_.arm(name);
        try {
            mainLoopTurn(command.line);
        } catch (const ScriptError& e) {
            ADD_FAILURE() << "a prompt could not be answered: " << e.what << "\n" << recentTrace();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "an error escaped: " << e.what() << "\n" << recentTrace();
        }
        watchdog_.disarm();
        ui_->answerUnscripted(UnscriptedAnswer::Cancel, 0);
        EXPECT_FALSE(stoppedOnAnError()) << recentTrace();
        const std::string trace = recentTrace();
        const std::string output = takeNewOutput();
        EXPECT_EQ(lineWithNonNumber(output), "") << "in the report";
        EXPECT_EQ(lineWithNonNumber(trace), "") << "in a prompt";
        EXPECT_EQ(lineWithNonNumber(newDrawingShapes()), "") << "in a drawing";
        if (mode.answer == UnscriptedAnswer::Cancel && !command.startsNewChart) {
            EXPECT_EQ(radixChanges(radixBefore, radixSnapshot(p)), "") << trace;
        }
    }

    TempDataDir dir_;
    std::ostringstream out_;
    std::unique_ptr<MatrixInteraction> ui_;
    std::unique_ptr<Program> program_;
    Options startOptions_;
    PointSet startSelection_;
    std::size_t traceSeen_ = 0;
    std::size_t drawingsSeen_ = 0;
    std::optional<StartingPoint> start_;
    Watchdog watchdog_;
};

TEST_P(ExtremeChartMatrix, EveryCommandWithFirstLastAndCancelledAnswers) {
    for (const Command& command : everyCommand())
        for (const AnswerMode& mode : answerModes) run(command, mode);
}

std::string chartTestName(const ::testing::TestParamInfo<ExtremeChart>& info) {
    return "chart" + std::to_string(info.index + 1);
}

INSTANTIATE_TEST_SUITE_P(Limits, ExtremeChartMatrix, ::testing::ValuesIn(extremeCharts), chartTestName);

}  // namespace
}  // namespace orvel
