#include "astro/outer_planet_table.h"

#include <bit>

#include "io/table_file.h"

namespace orvel {

OuterPlanetTable loadOuterPlanetTable(const std::string& path) {
    constexpr std::size_t count = static_cast<std::size_t>(outerTableBodies) * outerTableBlock;
    OuterPlanetTable table;
    table.file = MappedFile(path);
    const std::span<const std::byte> bytes = table.file.bytes();
    if (bytes.size() != 4 * count)
        throw InstallationError{path, "expected " + std::to_string(4 * count) + " bytes, found " +
                                          std::to_string(bytes.size())};
    if constexpr (std::endian::native == std::endian::little) {
        // A mapping starts at a page boundary: the integers are aligned.
        table.values = {reinterpret_cast<const std::int32_t*>(bytes.data()), count};
        return table;
    }
    auto converted = std::make_shared<std::vector<std::int32_t>>(count);
    for (std::size_t k = 0; k < count; ++k) {
        std::uint32_t u = 0;
        for (std::size_t b = 0; b < 4; ++b) u |= static_cast<std::uint32_t>(bytes[4 * k + b]) << (8 * b);
        (*converted)[k] = static_cast<std::int32_t>(u);
    }
    table.values = *converted;
    table.converted = std::move(converted);
    table.file = MappedFile();
    return table;
}

}  // namespace orvel
