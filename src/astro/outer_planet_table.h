#pragma once
// The outer-planet table pluton.fle: heliocentric positions of Jupiter, Saturn, Uranus, Neptune and
// Pluto, mean ecliptic and equinox J2000.0, dynamical time, one record (x, y, z) every 160 days from
// JD -332.5, in units of 1e-7 AU. Read whole at start-up.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace orvel {

inline constexpr int outerTableFirstBody = 6;  // blocks: Jupiter, Saturn, Uranus, Neptune, Pluto
inline constexpr int outerTableBodies = 5;
inline constexpr int outerTableRecords = 17609;  // per body
inline constexpr int outerTableBlock = 3 * outerTableRecords;
inline constexpr double outerTableFirstJD = -332.5;  // Julian Day (TT) of record 0
inline constexpr double outerTableStep = 160;        // days
inline constexpr double outerTableUnit = 1e-7;       // AU

struct OuterPlanetTable {
    std::vector<std::int32_t> values;  // block (body - 6), record r, coordinate j at 52827 block + 3 r + j
};

// Throws InstallationError when the file is missing, unreadable or not exactly the table's size.
OuterPlanetTable loadOuterPlanetTable(const std::string& path);
// The same for the file's bytes already in memory; `file` names them in the error.
OuterPlanetTable parseOuterPlanetTable(std::span<const char> bytes, const std::string& file);

}  // namespace orvel
