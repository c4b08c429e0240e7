// The tabulated positions long.fle (centaurs and trans-Neptunian objects) and asteroid.fle
// (damocloids), read by positioned reads from a file of any length and content: a read beyond the
// end marks the file unreadable (the chart names it) and gives no position; a position given is
// finite.
#include <fcntl.h>
#include <unistd.h>

#include <cmath>

#include "astro/minor_bodies.h"
#include "support/fuzz_support.h"

using namespace orvel;
using orvel::fuzz::require;

namespace {

constexpr std::size_t longRangeBytes = 3834600;  // the installed long.fle
constexpr std::size_t damocloidBytes = 219696;   // the installed asteroid.fle
constexpr std::size_t longestPatch = 64;

// A file of the given length, zero but for the input's patches (a sparse file: cheap at any length).
std::string patchedFile(const std::string& name, std::size_t length, FuzzedDataProvider& input) {
    const std::string path = fuzz::scratchFile(name, {});
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    require(fd >= 0 && ::ftruncate(fd, static_cast<off_t>(length)) == 0, "the scratch file could not be sized");
    while (input.remaining_bytes() > 0 && length > 0) {
        const auto offset = input.ConsumeIntegralInRange<std::size_t>(0, length - 1);
        const std::string patch = input.ConsumeRandomLengthString(longestPatch);
        const std::size_t n = std::min(patch.size(), length - offset);
        require(::pwrite(fd, patch.data(), n, static_cast<off_t>(offset)) == static_cast<ssize_t>(n),
                "the scratch file could not be patched");
    }
    ::close(fd);
    return path;
}

void checkState(const std::optional<StateVector>& s, const IntegerFile& file, bool wholeFile) {
    if (s) {
        for (int j = 0; j < 3; ++j)
            require(std::isfinite(s->position[j]) && std::isfinite(s->velocity[j]), "a tabulated position is not finite");
    }
    if (wholeFile) require(!file.readFailed(), "a read failed in a file of the whole length");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const bool damocloids = input.ConsumeBool();
    const std::size_t fullLength = damocloids ? damocloidBytes : longRangeBytes;
    const bool wholeLength = input.ConsumeBool();
    const std::size_t length = wholeLength ? fullLength : input.ConsumeIntegralInRange<std::size_t>(0, fullLength + 16);
    const int body = damocloids ? input.ConsumeIntegralInRange(0, 5) : input.ConsumeIntegralInRange(10, 93);
    const double day = input.ConsumeFloatingPointInRange(-2000.0, 810000.0);
    IntegerFile file;
    require(file.open(patchedFile(damocloids ? "asteroid.fle" : "long.fle", length, input)), "the scratch file did not open");
    require(file.size() == length / 4, "the file's size in integers is not its length / 4");
    if (damocloids) {
        checkState(damocloidState(file, body, day), file, wholeLength);
        checkState(damocloidState(file, body, mainAsteroidCoverage.last), file, wholeLength);
    } else {
        checkState(longRangeState(file, body, day), file, wholeLength);
        checkState(longRangeState(file, body, longRangeCoverage.last), file, wholeLength);
    }
    return 0;
}
