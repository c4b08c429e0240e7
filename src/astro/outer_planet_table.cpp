#include "astro/outer_planet_table.h"

#include "io/table_file.h"

namespace orvel {

OuterPlanetTable loadOuterPlanetTable(const std::string& path) { return parseOuterPlanetTable(readBinaryFile(path), path); }

OuterPlanetTable parseOuterPlanetTable(std::span<const char> bytes, const std::string& file) {
    constexpr std::size_t count = static_cast<std::size_t>(outerTableBodies) * outerTableBlock;
    if (bytes.size() != 4 * count)
        throw InstallationError{file, "expected " + std::to_string(4 * count) + " bytes, found " +
                                          std::to_string(bytes.size())};
    OuterPlanetTable table;
    table.values.resize(count);
    for (std::size_t k = 0; k < count; ++k) {
        std::uint32_t u = 0;
        for (int b = 0; b < 4; ++b) u |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[4 * k + b])) << (8 * b);
        table.values[k] = static_cast<std::int32_t>(u);
    }
    return table;
}

}  // namespace orvel
