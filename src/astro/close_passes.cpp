#include "astro/close_passes.h"

#include <cmath>
#include <limits>
#include <span>

#include "astro/calendar.h"
#include "astro/interpolation.h"
#include "io/csv.h"
#include "io/table_file.h"

namespace orvel {

namespace {

using Rows = std::vector<std::vector<std::string>>;

constexpr std::size_t headerFields = 5, recordFields = 3;
constexpr int stencilRecords = 6;  // records n - 2 .. n + 3

// A pass from its header row and the rows that follow it from `at` on (`at` is left after its last
// record); nothing when the header or a record is malformed or records are missing.
std::optional<ClosePass> readPass(const Rows& rows, std::size_t& at) {
    const std::vector<std::string>& header = rows[at++];
    if (header.size() != headerFields) return std::nullopt;
    const std::optional<int> body = parseWholeNumber(header[0], 0, std::numeric_limits<int>::max());
    const std::optional<double> firstJD = parseNumber(header[1]);
    const std::optional<double> step = parseNumber(header[2]);
    const std::optional<int> count = parseWholeNumber(header[3], stencilRecords, std::numeric_limits<int>::max());
    const std::optional<double> unit = parseNumber(header[4]);
    if (!body || !firstJD || !step || !count || !unit || !(*step > 0) || !(*unit > 0)) return std::nullopt;
    if (rows.size() - at < static_cast<std::size_t>(*count)) return std::nullopt;
    ClosePass pass{*body, *firstJD, *step, *unit, {}};
    pass.records.reserve(recordFields * static_cast<std::size_t>(*count));
    constexpr int smallest = std::numeric_limits<std::int32_t>::min(), largest = std::numeric_limits<std::int32_t>::max();
    for (int r = 0; r < *count; ++r, ++at) {
        if (rows[at].size() != recordFields) return std::nullopt;
        for (const std::string& field : rows[at]) {
            const std::optional<int> v = parseWholeNumber(field, smallest, largest);
            if (!v) return std::nullopt;
            pass.records.push_back(*v);
        }
    }
    return pass;
}

}  // namespace

std::vector<ClosePass> loadClosePasses(const std::string& path) {
    Rows rows;
    try {
        rows = readTableFile(path);
    } catch (const InstallationError&) {
        return {};
    }
    std::vector<ClosePass> passes;
    for (std::size_t at = 0; at < rows.size();) {
        std::optional<ClosePass> pass = readPass(rows, at);
        if (!pass) return {};
        passes.push_back(std::move(*pass));
    }
    return passes;
}

std::optional<StateVector> closePassState(const std::vector<ClosePass>& passes, int b, double dynamicalDay) {
    const double jd = dynamicalDay + julianDayOffset;
    for (const ClosePass& pass : passes) {
        if (pass.body != b) continue;
        const double u = (jd - pass.firstJD) / pass.step;
        if (!(u >= 2 && u < static_cast<double>(pass.recordCount()) - 3)) continue;
        const auto n = static_cast<std::size_t>(u);
        const double p = u - static_cast<double>(n);
        StateVector s;
        for (std::size_t k = 0; k < recordFields; ++k) {
            const Interpolated v = everett6(std::span<const std::int32_t>(pass.records).subspan(k), n, p, recordFields);
            s.position[k] = v.value * pass.unit;
            s.velocity[k] = v.derivative * pass.unit / pass.step;
        }
        return s;
    }
    return std::nullopt;
}

}  // namespace orvel
