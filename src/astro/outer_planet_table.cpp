#include "astro/outer_planet_table.h"

#include <bit>

#include "io/table_file.h"

namespace orvel {

namespace {

constexpr std::size_t valueCount = static_cast<std::size_t>(outerTableBodies) * outerTableBlock;

void checkSize(std::size_t size, const std::string& file) {
    if (size != 4 * valueCount)
        throw InstallationError{file, "expected " + std::to_string(4 * valueCount) + " bytes, found " +
                                          std::to_string(size)};
}

// The values read from the little-endian bytes into a vector that the table's copies share.
void convertInto(OuterPlanetTable& table, std::span<const std::byte> bytes) {
    auto converted = std::make_shared<std::vector<std::int32_t>>(valueCount);
    for (std::size_t k = 0; k < valueCount; ++k) {
        std::uint32_t u = 0;
        for (std::size_t b = 0; b < 4; ++b) u |= static_cast<std::uint32_t>(bytes[4 * k + b]) << (8 * b);
        (*converted)[k] = static_cast<std::int32_t>(u);
    }
    table.values = *converted;
    table.converted = std::move(converted);
}

}  // namespace

OuterPlanetTable loadOuterPlanetTable(const std::string& path) {
    OuterPlanetTable table;
    table.file = MappedFile(path);
    const std::span<const std::byte> bytes = table.file.bytes();
    checkSize(bytes.size(), path);
    if constexpr (std::endian::native == std::endian::little) {
        // A mapping starts at a page boundary: the integers are aligned.
        table.values = {reinterpret_cast<const std::int32_t*>(bytes.data()), valueCount};
        return table;
    }
    convertInto(table, bytes);
    table.file = MappedFile();
    return table;
}

OuterPlanetTable parseOuterPlanetTable(std::span<const char> bytes, const std::string& file) {
    checkSize(bytes.size(), file);
    OuterPlanetTable table;
    convertInto(table, std::as_bytes(bytes));
    return table;
}

}  // namespace orvel
