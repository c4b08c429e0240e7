#pragma once
// The chart database: the personal file charts.csv (appended to by "save data") and sample.csv.
#include <optional>
#include <string>
#include <vector>

namespace orvel {

struct Program;

// One stored chart: day number (UT), latitude (north positive), longitude (west positive), name,
// with the texts as read.
struct ChartRecordLine {
    double dayNumber = 0, latitude = 0, longitude = 0;
    std::string name;
    std::string dayText, latitudeText, longitudeText;
};

// The first record of a database file that does not read, by its line number.
struct DatabaseProblem {
    int line = 0;
    std::string what;
};

struct DatabaseReading {
    bool opened = false;
    std::vector<ChartRecordLine> records;   // up to the first problem
    std::optional<DatabaseProblem> problem;
};

// Reads a database file record by record (one per line, blank lines skipped); stops at the first
// record that does not read: not four fields, a broken quotation, a number that does not read, a place
// out of range or a day number outside the instants the program computes.
DatabaseReading readChartDatabaseLines(const std::string& path);

// The records of a database file; nothing when it cannot be opened or a record is unreadable.
std::optional<std::vector<ChartRecordLine>> readChartDatabase(const std::string& path);

// The line that saves a chart: the day number in 14 characters with 6 decimals, the latitude in 8
// with 4, the longitude in 9 with 4, and the quoted name.
std::string chartDatabaseLine(double dayNumber, double latitude, double longitude, const std::string& name);

// Lists a database and loads the chart the user picks. From the Disk menu (10 or 11) the chart is
// computed as the radix; from the date dialog only the entry values are filled. True when a chart was
// picked.
bool openDatabase(Program& p, int menuIndex, bool fromDateDialog = false);

// Saves the radix to the personal database; with `ask`, asks first whether to save an unsaved radix.
void saveChart(Program& p, bool ask);

// Appends one line to a file and flushes it to the disk; an error text when that failed.
std::optional<std::string> appendLineDurably(const std::string& path, const std::string& line);

}  // namespace orvel
