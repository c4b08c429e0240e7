// Orvel: the desktop program, and the batch front end and command-line tools. The executable holds
// no Qt: the desktop program and the painting of drawings come from the Qt module (cli/qt_module.h).
#include <cstring>

#include "cli/atlas.h"
#include "cli/batch.h"
#include "cli/ephem.h"
#include "cli/houses.h"
#include "cli/qt_module.h"

namespace {

// The batch front end's picture files: painted by Qt when the program has it.
orvel::ScriptDriver::DrawingRenderer drawingRenderer() {
#ifdef ORVEL_WITH_GUI
    return orvel::qtDrawingRenderer();
#else
    return {};
#endif
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "ephem") == 0) return orvel::runEphem(argc - 2, argv + 2);
    if (argc >= 2 && std::strcmp(argv[1], "houses") == 0) return orvel::runHouses(argc - 2, argv + 2);
    if (argc >= 2 && std::strcmp(argv[1], "atlas") == 0) return orvel::runAtlas(argc - 2, argv + 2);
    if (argc >= 2 && std::strcmp(argv[1], "batch") == 0) return orvel::runBatch(argc - 2, argv + 2, drawingRenderer());
#ifdef ORVEL_WITH_GUI
    return orvel::runQtDesktop(argc, argv);
#else
    return orvel::runBatch(argc - 1, argv + 1);
#endif
}
