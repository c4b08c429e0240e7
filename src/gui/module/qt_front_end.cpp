// The entry of the Qt module: the desktop program and the painting of drawings.
#include "gui/qt_front_end.h"

#include "gui/desktop.h"
#include "gui/painter/drawing_painter.h"

extern "C" const orvel::QtFrontEnd* orvelQtFrontEnd() {
    static const orvel::QtFrontEnd frontEnd{orvel::runDesktop, orvel::renderDrawingFile};
    return &frontEnd;
}
