// The chart database reader on any file: it stops at the first record that does not read, every record
// it keeps lies in the program's ranges, and a kept record saved again reads back as itself.
#include <cmath>

#include "app/database.h"
#include "astro/calendar.h"
#include "io/csv.h"
#include "report/notation.h"
#include "support/fuzz_support.h"

using namespace orvel;
using orvel::fuzz::require;

namespace {

// What opening a record does with it: the date of its day number and the short place texts.
void loadRecordTexts(const ChartRecordLine& r) {
    const CivilDate date = dayNumberToDate(r.dayNumber, r.dayNumber + julianDayOffset > gregorianReformJD);
    require(date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31, "a record's date is no date");
    require(date.hours >= 0 && date.hours < 24.000001, "a record's time of day is out of range");
    require(latitudeShort(r.latitude).size() == 5, "the latitude text is not 5 characters");
    require(longitudeShort(r.longitude).size() == 6, "the longitude text is not 6 characters");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::scratchFile("charts.csv", fuzz::textOf(data, size));
    const DatabaseReading reading = readChartDatabaseLines(path);
    require(reading.opened, "the database file was not opened");
    if (reading.problem) require(reading.problem->line >= 1, "a problem without its line");
    std::string saved;
    for (const ChartRecordLine& r : reading.records) {
        require(std::fabs(r.latitude) < 90 && std::fabs(r.longitude) <= 180 && instantInRange(r.dayNumber),
                "a record out of range was kept");
        loadRecordTexts(r);
        saved += chartDatabaseLine(r.dayNumber, r.latitude, r.longitude, r.name) + "\n";
    }
    const DatabaseReading again = readChartDatabaseLines(fuzz::scratchFile("saved.csv", saved));
    require(!again.problem && again.records.size() == reading.records.size(), "a saved record does not read back");
    for (std::size_t k = 0; k < again.records.size(); ++k)
        require(again.records[k].name == reading.records[k].name, "a saved record's name changed");
    return 0;
}
