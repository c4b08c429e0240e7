#include "app/database.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "app/menu_index.h"
#include "app/entry.h"
#include "app/menu.h"
#include "app/paths.h"
#include "app/program.h"
#include "app/report_commands.h"
#include "astro/calendar.h"
#include "app/radix.h"
#include "io/csv.h"
#include "report/list_views.h"
#include "report/notation.h"

namespace orvel {

namespace {

const std::string enterButton = std::string(17, ' ') + "ENTER" + std::string(17, ' ');

std::optional<ChartRecordLine> recordOf(const std::vector<std::string>& fields) {
    if (fields.size() != 4) return std::nullopt;
    auto day = parseNumber(fields[0]);
    auto latitude = parseNumber(fields[1]);
    auto longitude = parseNumber(fields[2]);
    if (!day || !latitude || !longitude || std::fabs(*latitude) >= 90 || std::fabs(*longitude) > 180 ||
        !instantInRange(*day))
        return std::nullopt;
    return ChartRecordLine{*day, *latitude, *longitude, fields[3], fields[0], fields[1], fields[2]};
}

std::string dateTextOf(const CivilDate& d) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d %02d ", d.day, d.month);
    return buffer + intText(std::abs(d.year), 4);
}

// Loads a picked record into the working chart and the texts the entry dialogs will propose.
void loadRecord(Program& p, const ChartRecordLine& r) {
    p.state.chartName = r.name;
    p.chart.chartJD = r.dayNumber;
    p.state.gregorianReform = r.dayNumber + julianDayOffset > gregorianReformJD;
    CivilDate date = dayNumberToDate(r.dayNumber, p.state.gregorianReform);
    p.chart.utHours = date.hours;
    p.entry.dateText = dateTextOf(date);
    std::string time = angleText(notationOf(p), date.hours, 24, 1);
    if (!time.empty() && time[0] == ' ') time[0] = '0';
    p.entry.timeText = time;
    p.chart.observer.latitude = r.latitude;
    p.chart.observer.longitude = r.longitude;
    p.chart.observer.zoneOffset = 0;
    p.entry.latitudeText = latitudeShort(r.latitude);
    p.entry.longitudeText = longitudeShort(r.longitude);
    p.chart.timeKind = 1;
}

std::optional<std::string> chooseDatabaseFile(const Program& p, int menuIndex, bool fromDateDialog) {
    std::string personal = p.state.dataDir + "charts.csv";
    std::string sample = p.state.dataDir + "sample.csv";
    if (fileExists(personal) && (menuIndex == menu::personalDatabase || fromDateDialog)) return personal;
    if (!fromDateDialog && menuIndex == menu::sampleDatabase && fileExists(sample)) return sample;
    return std::nullopt;
}

ListView databaseList(const std::vector<ChartRecordLine>& records) {
    ListView view = databaseListView();
    for (const auto& r : records) view.rows.push_back({r.name, r.dayText, r.latitudeText, r.longitudeText});
    return view;
}

}  // namespace

DatabaseReading readChartDatabaseLines(const std::string& path) {
    DatabaseReading reading;
    std::ifstream in(path);
    if (!in) return reading;
    reading.opened = true;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        try {
            if (auto record = recordOf(splitCsvLine(line))) {
                reading.records.push_back(*record);
                continue;
            }
            reading.problem = DatabaseProblem{number, "not a day number, latitude, longitude and name"};
        } catch (const CsvError& e) {
            reading.problem = DatabaseProblem{number, e.what};
        }
        return reading;
    }
    if (in.bad()) reading.problem = DatabaseProblem{number, "the file could not be read to its end"};
    return reading;
}

std::optional<std::vector<ChartRecordLine>> readChartDatabase(const std::string& path) {
    DatabaseReading reading = readChartDatabaseLines(path);
    if (!reading.opened || reading.problem) return std::nullopt;
    return std::move(reading.records);
}

std::string chartDatabaseLine(double dayNumber, double latitude, double longitude, const std::string& name) {
    return numberText(dayNumber, 7, 6) + "," + numberText(latitude, 3, 4) + "," + numberText(longitude, 4, 4) + "," +
           quotedField(name);
}

std::optional<std::string> appendLineDurably(const std::string& path, const std::string& line) {
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return std::string(std::strerror(errno));
    std::string text = line + "\n";
    // A file whose last line lacks its line end (edited by hand) gets one first, so that records stay apart.
    int reader = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (reader >= 0) {
        char last = '\n';
        off_t size = ::lseek(reader, 0, SEEK_END);
        if (size > 0 && ::pread(reader, &last, 1, size - 1) == 1 && last != '\n') text = "\n" + text;
        ::close(reader);
    }
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            std::string error = std::strerror(n < 0 ? errno : ENOSPC);
            ::close(fd);
            return error;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        std::string error = std::strerror(errno);
        ::close(fd);
        return error;
    }
    if (::close(fd) != 0) return std::string(std::strerror(errno));
    return std::nullopt;
}

bool openDatabase(Program& p, int menuIndex, bool fromDateDialog) {
    if (!fromDateDialog) saveChart(p, true);
    auto path = chooseDatabaseFile(p, menuIndex, fromDateDialog);
    if (!path) {
        p.ui.messageBox("|NO DATABASE FILE!", enterButton, 1);
        return false;
    }
    auto records = readChartDatabase(*path);
    if (!records) {
        p.ui.messageBox("YOUR PERSONAL|DATABASE IS|CORRUPT!", enterButton, 1);
        return false;
    }
    auto picked = p.ui.pickFromList(databaseList(*records));
    if (!picked) return false;
    loadRecord(p, (*records)[static_cast<std::size_t>(*picked)]);
    if (fromDateDialog)
        p.entry.chartFromDatabase = true;
    else
        computeLoadedRadix(p);
    return true;
}

void saveChart(Program& p, bool ask) {
    p.state.unsavedChart = p.state.unsavedChart && p.state.radixJD != 0.0;
    if (!p.state.unsavedChart) return;
    int answer = 2;
    if (ask) answer = p.ui.messageBox("You haven't saved your data|Do you want to save it?", "         NO         |Yes!", 1);
    if (answer != 2) return;
    if (askName(p).empty()) return;
    std::string path = p.state.dataDir + "charts.csv";
    // A chart appended to a file that does not read back cleanly could never be loaded again.
    if (std::optional<DatabaseProblem> problem = readChartDatabaseLines(path).problem) {
        p.ui.messageBox("THE CHART WAS NOT SAVED!|" + path + " line " + std::to_string(problem->line) + ": " +
                            problem->what + "|mend the file with \"edit data\" (Disk menu) first",
                        "OK", 1);
        return;
    }
    auto error = appendLineDurably(
        path, chartDatabaseLine(p.state.radixJD, p.state.radixLatitude, p.state.radixLongitude, p.state.chartName));
    if (error) {
        p.ui.messageBox("THE CHART WAS NOT SAVED!|" + path + "|" + *error, "OK", 1);
        return;
    }
    p.state.unsavedChart = false;
    setMenuItem(p, menu::saveData, MenuItemState::Greyed);
}

}  // namespace orvel
