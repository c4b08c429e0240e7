#include "support/fuzz_support.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

namespace orvel::fuzz {

namespace {

// Where the scratch directories go: TMPDIR when set, otherwise memory (/dev/shm) where there is one,
// for the targets write a file for every input.
std::filesystem::path scratchBase() {
    const char* base = std::getenv("TMPDIR");
    if (base && *base) return base;
    std::error_code ignored;
    if (std::filesystem::is_directory("/dev/shm", ignored)) return "/dev/shm";
    return "/tmp";
}

// The scratch directory of this process, removed at its normal end.
class ScratchDirectory {
public:
    ScratchDirectory() {
        path_ = scratchBase() / ("orvel-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    std::string path() const { return path_.string() + "/"; }

private:
    std::filesystem::path path_;
};

const ScratchDirectory& scratch() {
    static const ScratchDirectory directory;
    return directory;
}

// How a damaged image is made: this share of the inputs (of 256) keeps the original length; the
// others cut or lengthen it, which the readers refuse before converting anything.
constexpr std::uint8_t keptLengthBelow = 8;
constexpr std::size_t longestLengthening = 64;
constexpr std::size_t longestPatch = 16;

}  // namespace

std::string installDir() { return ORVEL_SOURCE_DATA_DIR; }

const std::vector<char>& installedBytes(const std::string& name) {
    static std::map<std::string, std::vector<char>> files;
    auto found = files.find(name);
    if (found != files.end()) return found->second;
    std::ifstream in(installDir() + name, std::ios::binary);
    if (!in) throw std::runtime_error("fuzz: cannot read the installation file " + name);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return files.emplace(name, std::move(bytes)).first->second;
}

std::string scratchDir() { return scratch().path(); }

std::string scratchFile(const std::string& name, std::string_view bytes) {
    const std::string path = scratch().path() + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    require(static_cast<bool>(out), "the scratch file could not be written");
    return path;
}

std::string textOf(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::vector<char> damagedImage(const std::vector<char>& original, FuzzedDataProvider& input) {
    std::size_t length = original.size();
    if (input.ConsumeIntegral<std::uint8_t>() >= keptLengthBelow)
        length = input.ConsumeIntegralInRange<std::size_t>(0, original.size() + longestLengthening);
    std::vector<char> image(original.begin(), original.begin() + static_cast<std::ptrdiff_t>(std::min(length, original.size())));
    image.resize(length);
    while (input.remaining_bytes() > 0 && !image.empty()) {
        const std::size_t offset = input.ConsumeIntegralInRange<std::size_t>(0, image.size() - 1);
        const std::vector<char> patch =
            input.ConsumeBytes<char>(input.ConsumeIntegralInRange<std::size_t>(1, longestPatch));
        for (std::size_t k = 0; k < patch.size() && offset + k < image.size(); ++k) image[offset + k] = patch[k];
    }
    return image;
}

void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: property violated: %s\n", what);
    std::abort();
}

}  // namespace orvel::fuzz
