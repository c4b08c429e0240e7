#pragma once
// What the report channel needs of the program: the heading of the working chart, the notations
// with the chart's zodiac, and the Options and Disk commands that steer the output.
#include <string>

#include "report/notation.h"
#include "ui/interaction.h"

namespace orvel {

struct Program;

// The report heading of the working chart with its name and time scale.
void reportHeading(Program& p, const std::string& title);

// The notations of the working chart, printing through the report channel at a column.
Notation notationOf(Program& p);

// The notation of list views: the ANSI degree sign becomes the program's, nothing is printed.
Notation listNotation(Program& p);

// Shows a finished list until the user closes it ("close list"); a double click on a row calls
// `activate` with its 0-based number.
void showListUntilClosed(Program& p, const ListView& view, const std::function<void(int row)>& activate = {});

// The height of the main window in pixels: 600, or the taller form's.
int reportWindowHeight(const Program& p);

void chooseOutputFile(Program& p);  // "file output"
void togglePrinter(Program& p);     // "printer output"
void extendScreen(Program& p);      // "extend screen"
void layOutWindow(Program& p, bool tall);

}  // namespace orvel
