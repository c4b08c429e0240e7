#include "astro/swiss_library.h"

#include <dlfcn.h>

#include <cstring>

#include "io/table_file.h"

namespace orvel {

namespace {

void* openLibrary(const std::string& dataDir, const std::string& file) {
    for (const std::string& name : {dataDir + file, file}) {
        if (void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL)) return handle;
    }
    return nullptr;
}

template <typename Function>
bool bind(void* handle, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

constexpr int asteroidListSize = 16380;
constexpr int ownIndexEntries = 3707;

}  // namespace

std::unique_ptr<SwissLibrary> SwissLibrary::load(const std::string& dataDir, const std::string& file) {
    void* handle = openLibrary(dataDir, file);
    if (!handle) return nullptr;
    std::unique_ptr<SwissLibrary> library(new SwissLibrary);
    library->handle_ = handle;
    bool bound = bind(handle, "swe_set_ephe_path", library->setEphePath_) && bind(handle, "swe_calc", library->calc_) &&
                 bind(handle, "swe_houses", library->houses_) &&
                 bind(handle, "swe_get_planet_name", library->planetName_) && bind(handle, "swe_close", library->close_);
    if (!bound) return nullptr;
    return library;
}

SwissLibrary::~SwissLibrary() {
    // The library's files and buffers are released before it is unloaded, whichever way a command left it.
    if (close_) close_();
    if (handle_) dlclose(handle_);
}

void SwissLibrary::setEphemerisPath(const std::string& path) { setEphePath_(path.c_str()); }

int SwissLibrary::calc(double julianDayTT, int body, int flags, std::array<double, 6>& result, std::string& error) {
    char text[256] = {};
    int r = calc_(julianDayTT, body, flags, result.data(), text);
    error = text;
    return r;
}

int SwissLibrary::houses(double julianDayUT, double latitude, double eastLongitude, int system,
                         std::array<double, 13>& cusps, std::array<double, 10>& angles) {
    return houses_(julianDayUT, latitude, eastLongitude, system, cusps.data(), angles.data());
}

std::string SwissLibrary::planetName(int body) {
    char name[256] = {};
    planetName_(body, name);
    name[255] = '\0';
    return std::string(name, strnlen(name, sizeof name));
}

void SwissLibrary::close() { close_(); }

bool swissLibraryPresent(const std::string& dataDir, const std::string& file) {
    void* handle = openLibrary(dataDir, file);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

std::vector<int> libraryAsteroidList(const std::string& installDir) {
    std::string path = installDir + "library_asteroids.txt";
    std::vector<int> list(asteroidListSize + 1, 0);
    for (int k = 1; k <= ownIndexEntries; ++k) list[static_cast<std::size_t>(k)] = k;
    int k = ownIndexEntries + 1;
    for (const auto& record : readTableFile(path)) {
        if (k > asteroidListSize) break;
        list[static_cast<std::size_t>(k++)] = tableInteger(path, record.at(0));
    }
    return list;
}

}  // namespace orvel
