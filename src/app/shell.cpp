#include "app/shell.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "app/command_table.h"
#include "app/configuration.h"
#include "app/database.h"
#include "app/guards.h"
#include "app/menu.h"
#include "app/menu_index.h"
#include "app/program.h"
#include "app/radix.h"
#include "app/report_commands.h"
#include "app/wheel_window.h"
#include "io/table_file.h"
#include "io/text.h"

namespace orvel {

namespace {

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// What a command that fails must leave as it found it: the radix and the working chart.
struct RadixSnapshot {
    explicit RadixSnapshot(const Program& p)
        : radix(p.radix),
          chart(p.chart),
          texts(p.texts),
          radixJD(p.state.radixJD),
          radixLatitude(p.state.radixLatitude),
          radixLongitude(p.state.radixLongitude),
          freshRadix(p.state.freshRadix),
          unsavedChart(p.state.unsavedChart),
          chartName(p.state.chartName) {}

    void restore(Program& p) const {
        p.radix = radix;
        p.chart = chart;
        p.texts = texts;
        p.state.radixJD = radixJD;
        p.state.radixLatitude = radixLatitude;
        p.state.radixLongitude = radixLongitude;
        p.state.freshRadix = freshRadix;
        p.state.unsavedChart = unsavedChart;
        p.state.chartName = chartName;
    }

    RadixCopy radix;
    ChartRecord chart;
    PositionTexts texts;
    double radixJD, radixLatitude, radixLongitude;
    bool freshRadix, unsavedChart;
    std::string chartName;
};

// A command stopped by an unexpected error: the chart is put back, the user told, and the program
// carries on.
void reportFailedCommand(Program& p, const RadixSnapshot& before, const std::string& what) {
    before.restore(p);
    p.report.cancelled = true;
    p.ui.hideProgress();
    p.ui.messageBox("THE COMMAND STOPPED:|" + what + "|the chart is as it was before", blanks(17) + "ENTER" + blanks(17), 1);
}

std::string upperFirstFour(const std::string& name) { return upperCased(name.substr(0, 4)); }

void chooseConfiguredHouseSystem(Program& p) {
    for (int k = 1; k <= 15; ++k) {
        if (upperFirstFour(p.state.houseName[static_cast<std::size_t>(k)]) == p.options.houseCode) {
            p.state.houseSystem = k;
            p.state.houseMenuIndex = menu::houseSystemItem(k);
            return;
        }
    }
}

void installMenuBar(Program& p) {
    p.ui.installMenu(p.state.menuText);
    setMenuItem(p, menu::printerOutput, MenuItemState::Normal);
    setMenuItem(p, menu::fileOutput, MenuItemState::Normal);
    if (p.report.outputToPrinter)
        setMenuItem(p, menu::printerOutput, MenuItemState::Checked);
    else if (p.report.outputRedirected)
        setMenuItem(p, menu::fileOutput, MenuItemState::Checked);
    setMenuItem(p, p.state.houseMenuIndex, MenuItemState::Checked);
    setMenuItem(p, menu::quotidian, MenuItemState::Greyed);
}

void resetPerCommandState(Program& p) {
    ReportChannel& r = p.report;
    r.cancelled = false;
    r.finished = true;
    r.keyPressed = 0;
    r.screenSuppressed = false;
    r.stopRequested = false;
    r.screenY = 0;
    r.degreeSign = "\u00B0";
    p.report.graphicCommand = false;
    p.report.alternateWheel = false;
    p.chart.chartKind = 0;
    p.state.harmonic = 1;
    p.state.menuIndex = 0;
    p.state.singleBodyShortcut = false;
}

void clearWindow(Program& p) {
    p.ui.clearScreen();
    p.ui.hideTextBox();
    p.ui.hideList();
    p.ui.hideProgress();
    for (auto b : {ReportButton::ToFile, ReportButton::Cancel, ReportButton::Continue, ReportButton::Options,
                   ReportButton::Stop, ReportButton::Legend})
        p.ui.showReportButton(b, false);
}

void unlockChartMenus(Program& p) {
    for (int i = menu::firstChartItem + 1; i <= menu::lastChartItem; ++i) setMenuItem(p, i, MenuItemState::Normal);
    setMenuItem(p, menu::coordinates, MenuItemState::Normal);
    setMenuItem(p, menu::saveData, MenuItemState::Normal);
    setMenuItem(p, menu::quotidian, MenuItemState::Greyed);
    p.state.freshRadix = false;
}

}  // namespace

int radixState(const Program& p) {
    if (p.state.radixJD == 0.0) return 0;
    return std::fabs(p.chart.chartJD - p.state.radixJD) < 1e-6 ? 1 : 2;
}

void clearRadix(Program& p) {
    p.state.radixJD = 0.0;
    p.chart = ChartRecord{};
    for (int i = menu::firstChartItem + 1; i <= menu::lastChartItem; ++i) setMenuItem(p, i, MenuItemState::Greyed);
    setMenuItem(p, menu::saveData, MenuItemState::Greyed);
    for (int i : {menu::sabianOracle, menu::solarReturn, menu::graphicTransits, menu::positionAccuracy})
        setMenuItem(p, i, MenuItemState::Normal);
    p.state.gregorianReform = true;
    p.state.freshRadix = true;
}

void showAbout(Program& p) {
    Form form;
    form.name = "about";
    form.caption = "about ORVEL";
    form.okButton = "cmdOK";
    form.width = 420;
    form.height = 256;
    form.controls = {
        label("title", "ORVEL", 20, 16, 380, 30),
        label("subtitle", "astrology and positional astronomy", 20, 50, 380, 22),
        label("engine", "Planets: VSOP87; Moon: ELP/MPP02; precession and nutation: IAU.", 20, 86, 380, 22),
        label("data", "Charts: charts.csv in " + p.state.dataDir, 20, 112, 380, 40),
        label("atlas", "Atlas: contains data from GeoNames (CC BY 4.0).", 20, 156, 380, 22),
        button("cmdOK", "OK", 160, 202, 100, 32),
    };
    setTitlesEnabled(p, false);
    p.ui.runForm(form, [](Form&, const std::string&, FormEvent) { return true; });
    setTitlesEnabled(p, true);
}

void showInstallationError(Program& p) {
    p.ui.messageBox("INSTALLATION FILE|   READ ERROR|PROGRAM WILL END", blanks(20) + "ENTER" + blanks(20), 1);
}

void startUp(Program& p) {
    readConfiguration(p);
    p.state.bodyCount = 96;
    p.state.configuredBodyCount = 96;
    p.state.displayBase = 54;
    p.state.radixJD = 0.0;
    p.entry.longitudeText = p.options.homeLongitude;
    p.entry.latitudeText = p.options.homeLatitude;
    p.state.selection = initialSelection();
    p.state.houseMenuIndex = menu::firstHouseSystem;
    p.state.houseSystem = 1;
    p.report.outputRedirected = false;
    p.report.outputToPrinter = false;
    p.state.gregorianReform = true;
    p.state.freshRadix = true;
    p.ephemeris = loadEphemerisTables(p.state.installDir);
    p.tables = loadBuiltinTables(p.state.installDir);
    p.tables.symbols = loadSymbolTable(symbolFilePath(p.state.dataDir, p.state.installDir));
    p.libraryAsteroids = libraryAsteroidList(p.state.installDir);
    loadMenu(p.state.installDir + "menu.txt", p.state);
    chooseConfiguredHouseSystem(p);
    setScreenFont(p.report, 14);
    p.state.windowTitle = windowTitleFor(p, "ORVEL for Windows");
    p.ui.setWindowTitle(p.state.windowTitle);
    layOutWindow(p, p.ui.screenHeight() > 600);
    installMenuBar(p);
    clearRadix(p);
    showAbout(p);
}

int chooseChart(Program& p, int menuIndex) {
    if (p.report.outputToPrinter && !p.report.graphicCommand) startPrintedPage(p.report, p.state.chartName);
    int answer = 0;
    if (radixState(p) == 2 && !p.state.freshRadix) {
        ChartChoice choice = commandDescriptor(menuIndex).chartChoice;
        if (choice == ChartChoice::AskWhich)
            answer = p.ui.messageBox("|Which of the 2 radicals?", "        radix        |        same         ", 2);
        else if (choice == ChartChoice::Radix)
            answer = 1;
    }
    if (answer == 1) restoreRadix(p);
    return answer;
}

void runCommand(Program& p, const CommandDescriptor& command) {
    p.state.menuIndex = command.menuIndex;
    p.report.graphicCommand = command.graphic;
    p.state.singleBodyShortcut = command.singleBodyShortcut;
    RadixSnapshot before(p);
    try {
        if (command.chartChoice == ChartChoice::Skipped) {
            if (command.run) command.run(p);
            return;
        }
        chooseChart(p, command.menuIndex);
        if (command.run) command.run(p);
        if (p.report.outputToPrinter && !p.report.graphicCommand) finishPrintedPage(p.report);
    } catch (const std::exception& e) {
        reportFailedCommand(p, before, e.what());
    } catch (const InstallationError& e) {
        reportFailedCommand(p, before, e.file + ": " + e.detail);
    }
}

void dispatchIndex(Program& p, int menuIndex) { runCommand(p, commandDescriptor(menuIndex)); }

void dispatch(Program& p, int entry) { dispatchIndex(p, menuIndexOfEntry(p.state, entry + 1)); }

void handleKey(Program& p, int scanCode) {
    bool needsRadix = scanCode >= scan::f2 && scanCode <= scan::f8;
    if (needsRadix && p.state.radixJD == 0.0) return;
    switch (scanCode) {
        case scan::f1:
            clearRadix(p);
            dispatchIndex(p, menu::radix);
            return;
        case scan::f2:
            dispatchIndex(p, menu::astronomicalData);
            return;
        case scan::f3:
            dispatchIndex(p, menu::fullDisplay);
            return;
        case scan::f4:
            dispatchIndex(p, menu::sortAll);
            return;
        case scan::f9:
            p.state.menuIndex = menu::globalDefaults;
            chooseChart(p, menu::globalDefaults);
            globalDefaults(p);
            if (p.report.outputToPrinter) finishPrintedPage(p.report);
            return;
        case scan::esc:
            p.state.menuIndex = menu::exit;
            return;
        case scan::f5:
        case scan::f6:
        case scan::f7:
        case scan::f8:
            functionKeyWheel(p, scanCode == scan::f6 || scanCode == scan::f8, scanCode == scan::f7 || scanCode == scan::f8);
            return;
        default:
            return;
    }
}

bool confirmExit(Program& p) {
    saveChart(p, true);
    return p.ui.messageBox("Are you sure you|want to exit Orvel?", "      &Yes      |      &No!      ", 1) == 1;
}

bool mainLoopTurn(Program& p) {
    resetPerCommandState(p);
    p.state.bodyCount = bodyCountForOptions(p);
    clearWindow(p);
    setTitlesEnabled(p, true);
    UiEvent event = p.ui.waitEvent();
    if (event.kind == UiEvent::Kind::End) return false;
    setTitlesEnabled(p, false);
    openReportFile(p.report);
    if (event.kind == UiEvent::Kind::Menu)
        dispatch(p, event.entry);
    else
        handleKey(p, event.scanCode);
    int command = p.state.menuIndex;
    MenuUnlock unlock = commandDescriptor(command).unlock;
    bool unlocks = unlock == MenuUnlock::Always || (unlock == MenuUnlock::WhenFresh && p.state.freshRadix);
    if (radixState(p) != 0 && unlocks) unlockChartMenus(p);
    closeReportFile(p.report);
    return command != menu::exit || !confirmExit(p);
}

int runProgram(Program& p) {
    try {
        startUp(p);
    } catch (const InstallationError& e) {
        std::fprintf(stderr, "orvel: installation file %s: %s\n", e.file.c_str(), e.detail.c_str());
        showInstallationError(p);
        return 1;
    }
    while (mainLoopTurn(p)) {
    }
    closeReportFile(p.report);
    return 0;
}

}  // namespace orvel
