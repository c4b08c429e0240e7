#pragma once
// The Qt module, loaded when the desktop program starts or the batch front end saves its first
// drawing: from the directory of the program's private libraries beside the executable
// (PREFIX/lib/orvel for PREFIX/bin/orvel), or from the executable's own directory in the build tree;
// the environment variable ORVEL_QT_MODULE, when set, names it first.
#include <string>

#include "ui/script_driver.h"

namespace orvel {

struct QtFrontEnd;

// The module's front end, loaded on the first call; none when the module cannot be loaded, with the
// reason in `error`.
const QtFrontEnd* loadQtFrontEnd(std::string& error);

// The desktop program from the module; a message and status 1 when the module cannot be loaded.
int runQtDesktop(int argc, char** argv);

// The batch front end's renderer of picture files: it loads the module when the first drawing is saved.
ScriptDriver::DrawingRenderer qtDrawingRenderer();

}  // namespace orvel
