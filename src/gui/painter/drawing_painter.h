#pragma once
// Painting a drawing with Qt: on the main window, and headless into picture files (PNG and BMP with
// the raster painter, SVG with Qt SVG, PDF with Qt's PDF writer) for the batch front end.
#include <optional>
#include <string>

#include "ui/drawing.h"

class QPainter;

namespace orvel {

// Paints the drawing's background and shapes; the painter's origin is the drawing's top left.
void paintDrawing(QPainter& painter, const Drawing& drawing);

// Writes the drawing to a PNG, SVG, BMP or PDF file chosen by the name's ending (PNG for any other);
// an error text when it could not be written. Creates the headless Qt application it needs when
// there is none.
std::optional<std::string> renderDrawingFile(const Drawing& drawing, const std::string& fileName);

}  // namespace orvel
