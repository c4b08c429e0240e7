#pragma once
// Helpers shared by the fuzz targets: the source tree's installation files, scratch files for readers
// that take a path, and damaged copies of a binary installation file.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvel::fuzz {

// The source tree's installation directory (data/), ending in "/".
std::string installDir();

// The bytes of an installation file of data/, read once.
const std::vector<char>& installedBytes(const std::string& name);

// Writes `bytes` to a file named `name` in this process's scratch directory and returns its path. The
// directory is made on the first call and removed when the process ends normally.
std::string scratchFile(const std::string& name, std::string_view bytes);
// The scratch directory, ending in "/".
std::string scratchDir();

// The input as text, and cut into lines (without their line ends).
std::string textOf(const std::uint8_t* data, std::size_t size);
std::vector<std::string> linesOf(std::string_view text);

// A damaged copy of an installation file image, as the input describes it: mostly cut or lengthened,
// sometimes whole, with runs of bytes overwritten at chosen offsets.
std::vector<char> damagedImage(const std::vector<char>& original, FuzzedDataProvider& input);

// Stops the run with a message when a property that must hold does not (libFuzzer reports a crash).
void require(bool holds, const char* what);

}  // namespace orvel::fuzz
