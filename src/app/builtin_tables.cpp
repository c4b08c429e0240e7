#include "app/builtin_tables.h"

#include "io/table_file.h"

namespace orvel {

namespace {

void loadSigns(const std::string& path, BuiltinTables& tables) {
    for (const auto& r : readTableFile(path, 12, 7)) {
        int n = tableInteger(path, r[0]);
        if (n < 1 || n > 12) throw InstallationError{path, "bad sign number " + r[0]};
        tables.signs[n] = SignRow{r[1], r[2], tableInteger(path, r[3]), r[4], tableInteger(path, r[5]),
                                  tableInteger(path, r[6])};
    }
}

void loadWeekdays(const std::string& path, BuiltinTables& tables) {
    for (const auto& r : readTableFile(path, 7, 2)) {
        int n = tableInteger(path, r[0]);
        if (n < 1 || n > 7) throw InstallationError{path, "bad weekday number " + r[0]};
        tables.weekdays[n] = r[1];
    }
}

}  // namespace

BuiltinTables loadBuiltinTables(const std::string& installDir) {
    BuiltinTables tables;
    loadSigns(installDir + "signs.txt", tables);
    loadWeekdays(installDir + "weekdays.txt", tables);
    tables.points = loadPointTable(installDir + "points.csv");
    tables.ayanamsas = loadAyanamsaTable(installDir + "ayanamsas.txt");
    tables.aspects = loadAspectTable(installDir + "aspects.txt");
    tables.dignities = loadDignityTable(installDir + "dignities.txt");
    tables.labels = loadLabelTable(installDir + "labels.txt");
    tables.signClasses = loadSignClasses(installDir + "sign_elements.txt");
    tables.houseLabels = loadHouseLabels(installDir + "house_labels.txt");
    tables.constellations = loadConstellationBoundaries(installDir + "constellations.txt");
    tables.stars = loadStarCatalogue(installDir + "star_catalogue.txt");
    return tables;
}

}  // namespace orvel
