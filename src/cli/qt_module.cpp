#include "cli/qt_module.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <vector>

#include "gui/qt_front_end.h"

namespace orvel {

namespace {

namespace fs = std::filesystem;

// ORVEL_QT_MODULE names the module for a program run away from its installation; else the module
// beside the executable.
std::vector<fs::path> modulePlaces() {
    std::vector<fs::path> places;
    if (const char* named = std::getenv("ORVEL_QT_MODULE"); named && *named) places.emplace_back(named);
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return places;
    const fs::path dir = exe.parent_path();
    places.push_back((dir / ORVEL_QT_MODULE_FROM_BINARY / ORVEL_QT_MODULE_NAME).lexically_normal());
    places.push_back(dir / ORVEL_QT_MODULE_NAME);
    return places;
}

}  // namespace

const QtFrontEnd* loadQtFrontEnd(std::string& error) {
    static const QtFrontEnd* frontEnd = nullptr;
    static std::string loadError;
    static bool tried = false;
    if (!tried) {
        tried = true;
        loadError = "the Qt module " ORVEL_QT_MODULE_NAME " was not found beside the program";
        for (const fs::path& place : modulePlaces()) {
            std::error_code ec;
            if (!fs::exists(place, ec)) continue;
            void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!module) {
                loadError = dlerror();
                break;
            }
            auto entry = reinterpret_cast<const QtFrontEnd* (*)()>(dlsym(module, qtFrontEndEntry));
            if (!entry) {
                loadError = dlerror();
                break;
            }
            frontEnd = entry();
            break;
        }
    }
    error = loadError;
    return frontEnd;
}

int runQtDesktop(int argc, char** argv) {
    std::string error;
    const QtFrontEnd* frontEnd = loadQtFrontEnd(error);
    if (!frontEnd) {
        std::cerr << "orvel: the desktop program cannot start: " << error << "\n";
        return 1;
    }
    return frontEnd->runDesktop(argc, argv);
}

ScriptDriver::DrawingRenderer qtDrawingRenderer() {
    return [](const Drawing& drawing, const std::string& file) -> std::optional<std::string> {
        std::string error;
        const QtFrontEnd* frontEnd = loadQtFrontEnd(error);
        if (!frontEnd) return "pictures cannot be written: " + error;
        return frontEnd->renderDrawingFile(drawing, file);
    };
}

}  // namespace orvel
