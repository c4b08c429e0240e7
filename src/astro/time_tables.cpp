#include "astro/time_tables.h"

#include "io/table_file.h"

namespace orvel {

namespace {

std::array<int, deltaTTableSize + 1> loadDeltaT(const std::string& path) {
    std::array<int, deltaTTableSize + 1> table{};
    auto records = readTableFile(path, deltaTTableSize, 2);
    for (int k = 1; k <= deltaTTableSize; ++k) {
        const auto& r = records[k - 1];
        if (tableInteger(path, r[0]) != deltaTFirstYear - 1 + k)
            throw InstallationError{path, "year " + r[0] + " out of order"};
        table[k] = tableInteger(path, r[1]);
    }
    return table;
}

std::vector<YearlyDeltaT> loadRecentDeltaT(const std::string& path) {
    std::vector<YearlyDeltaT> values;
    int expectedYear = deltaTFirstYear + deltaTTableSize;
    for (const auto& r : readTableFile(path)) {
        if (r.size() < 2 || tableInteger(path, r[0]) != expectedYear++)
            throw InstallationError{path, "bad or out-of-order record " + r[0]};
        values.push_back({tableInteger(path, r[0]), tableNumber(path, r[1])});
    }
    if (values.empty()) throw InstallationError{path, "has no records"};
    return values;
}

std::array<NutationTerm, nutationTermCount> loadNutation(const std::string& path) {
    std::array<NutationTerm, nutationTermCount> terms{};
    auto records = readTableFile(path, nutationTermCount, 11);
    for (int i = 0; i < nutationTermCount; ++i)
        for (int k = 0; k < 11; ++k) terms[i][k] = tableInteger(path, records[i][k]);
    return terms;
}

void loadB1950(const std::string& path, TimeTables& tables) {
    std::array<std::array<bool, 3>, 2> seen{};
    for (const auto& r : readTableFile(path, 6, 5)) {
        int which = r[0] == "equatorial" ? 0 : r[0] == "ecliptic" ? 1 : -1;
        int row = tableInteger(path, r[1]);
        if (which < 0 || row < 1 || row > 3 || seen[which][row - 1])
            throw InstallationError{path, "bad or repeated row " + r[0] + "," + r[1]};
        seen[which][row - 1] = true;
        Matrix3& m = which == 0 ? tables.equatorialB1950 : tables.eclipticB1950;
        for (int j = 0; j < 3; ++j) m[row - 1][j] = tableNumber(path, r[2 + j]);
    }
}

}  // namespace

TimeTables loadTimeTables(const std::string& installDir) {
    TimeTables tables;
    tables.deltaT = loadDeltaT(installDir + "deltat.txt");
    tables.recentDeltaT = loadRecentDeltaT(installDir + "deltat_recent.txt");
    tables.nutation = loadNutation(installDir + "nutation.txt");
    loadB1950(installDir + "b1950.txt", tables);
    return tables;
}

const AngleSeries& arrangedNutationOf(const TimeTables& tables) {
    return tables.arrangedNutation.get([&] { return arrangeNutation(tables.nutation); });
}

AngleSeries arrangeNutation(const std::array<NutationTerm, nutationTermCount>& terms) {
    constexpr std::size_t arguments = 5;
    AngleSeriesBuilder builder(arguments, 4);
    builder.beginGroup();
    for (const NutationTerm& t : terms) {
        const auto d = [&](std::size_t k) { return static_cast<double>(t[k]); };
        builder.addTerm(std::span(t).first(arguments), std::array{d(5), d(6), d(10), 0.0},
                        std::array{d(7), 0.0, d(8), d(9)});
    }
    return builder.finish();
}

}  // namespace orvel
