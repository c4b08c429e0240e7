#pragma once
// The Qt front end as the program reaches it: the desktop program and the painting of drawings into
// picture files live in a module loaded at run time (cli/qt_module.h), so that the batch front end and
// the command-line tools start without Qt. This header names what the module offers; it needs no Qt.
#include <optional>
#include <string>

#include "ui/drawing.h"

namespace orvel {

struct QtFrontEnd {
    // The desktop program (gui/desktop.h).
    int (*runDesktop)(int argc, char** argv);
    // A drawing written to a PNG, SVG or BMP file; an error text when it could not be written
    // (gui/painter/drawing_painter.h).
    std::optional<std::string> (*renderDrawingFile)(const Drawing& drawing, const std::string& fileName);
};

// The module's entry, looked up by this name.
inline constexpr const char* qtFrontEndEntry = "orvelQtFrontEnd";

}  // namespace orvel

extern "C" const orvel::QtFrontEnd* orvelQtFrontEnd();
