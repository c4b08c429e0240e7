#include "app/angle_hits.h"

#include <cstddef>

#include "app/program.h"
#include "app/report_pages.h"
#include "chart/houses.h"
#include "chart/quotidian.h"
#include "report/channel.h"
#include "report/notation.h"

namespace orvel {

namespace {

std::size_t labelIndex(char target) {
    switch (target) {
        case 'm': return 0;
        case 'i': return 1;
        case 'a': return 2;
        default: return 3;
    }
}

// One or more report lines of hits side by side.
class HitLine {
public:
    HitLine(Program& p, ReportPages& pages, const HitColumns& columns)
        : p_(p), pages_(pages), columns_(columns), column_(columns.first) {}
    // Prints one hit; false when the user cancelled at a page end.
    bool add(const std::string& text) {
        if (column_ > columns_.last) {
            if (!pages_.endLine()) return false;
            column_ = columns_.first;
        }
        printAt(p_.report, column_, text);
        column_ += columns_.width;
        return true;
    }

private:
    Program& p_;
    ReportPages& pages_;
    const HitColumns& columns_;
    int column_;
};

}  // namespace

bool printAngleHits(Program& p, ReportPages& pages, const HitColumns& columns, std::span<const HitSet> sets,
                    double theta, double rate, int direction, int lastBody) {
    HitLine line(p, pages, columns);
    for (int j = 1; j <= lastBody; ++j) {
        const auto n = static_cast<std::size_t>(j);
        const std::string name = p.tables.points[n].name.substr(0, 3) + "=";
        for (const HitSet& set : sets) {
            const auto& row = set.positions[n];
            if (j == set.leftOut || row[col::distance] == 0) continue;
            const double semiArc = diurnalArc(p.chart, row[col::rightAscension], row[col::declination]).diurnalSemiArc;
            for (const AngleTarget& target : angleTargets(row[col::rightAscension], semiArc)) {
                if (!sweptDuringDay(theta, rate, direction, target.siderealTime)) continue;
                if (!line.add(name + fixedText(target.siderealTime, 5, 1) + set.labels[labelIndex(target.label)]))
                    return false;
            }
        }
    }
    return true;
}

}  // namespace orvel
