#pragma once
// Program-wide state of the shell: what the main loop, the menu and the dispatcher keep.
#include <string>
#include <vector>

#include "app/options.h"

namespace orvel {

struct ProgramState {
    std::string dataDir;     // where the user's files live (configuration, chart database), ends in "/"
    std::string installDir;  // where the installation files are read from, ends in "/"
    std::string swissLibraryFile = "libswe.so.2";  // the Swiss Ephemeris shared library
    std::string windowTitle = "ORVEL for Windows";
    int menuIndex = 0;       // the command being run, 10..90; 0 at the top of every loop turn
    double radixJD = 0.0;    // day number of the radix; 0.0: no radix
    double radixLatitude = 0, radixLongitude = 0;  // the radix's place
    bool freshRadix = true;
    bool unsavedChart = false;
    double harmonic = 1;
    bool singleBodyShortcut = false;  // the running command keeps the time set-up and the Sun between bodies
    bool gregorianReform = true;
    int bodyCount = 96;
    int configuredBodyCount = 96;
    int displayBase = 54;
    int houseSystem = 1;     // 1..15 in the order of the Houses menu
    int houseMenuIndex = 67;
    int alertResult = 0;
    bool tallWindow = false;
    PointSet selection;      // the selection of planets

    std::string chartName;   // name of the person or event of the chart

    // Menu tables.
    std::vector<std::string> menuText;  // entries 1..111 at [0..110]
    std::vector<int> menuItemNumber;    // for menu index 1..90 at [1..90]: the entry number
    std::vector<std::string> houseName; // 1..15 at [1..15], trimmed
};

// What the entry dialogs remember between entries, so that each opens with the previous answer.
struct EntryState {
    std::string dateText;       // "dd mm yyyy"; empty until the first entry
    std::string timeText;       // "1" asks for the current time to be proposed
    std::string longitudeText;  // "084W0500"
    std::string latitudeText;   // "33S3000"
    bool chartFromDatabase = false;
    // The place last taken from the atlas: its name and the zone whose civil time the eighth time kind
    // reads; the query that found it.
    std::string atlasPlace;
    std::string atlasZone;
    std::string atlasQuery;
    double civilTimeCorrection = 0;  // hours from the civil time of the atlas place to universal time
};

}  // namespace orvel
