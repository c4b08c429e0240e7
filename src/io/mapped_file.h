#pragma once
// A whole file mapped read-only into memory: installation tables used in place, read page by page as
// the program touches them instead of copied at start-up. Copies share the mapping.
#include <cstddef>
#include <memory>
#include <span>
#include <string>

namespace orvel {

class MappedFile {
public:
    MappedFile() = default;
    // Throws InstallationError when the file cannot be opened or mapped.
    explicit MappedFile(const std::string& path);

    std::span<const std::byte> bytes() const { return bytes_; }

private:
    std::shared_ptr<const void> mapping_;
    std::span<const std::byte> bytes_;
};

}  // namespace orvel
