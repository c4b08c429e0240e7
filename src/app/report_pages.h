#pragma once
// Reports printed page by page on the report screen: how many text rows a page holds, and the pause
// between pages.

namespace orvel {

struct Program;

// The text rows below a report's heading that the report window shows at its present height (27 in
// the normal 600-pixel window with the 14-point font).
int pageLength(const Program& p);

// The pause at a full page: the end-of-screen wait. False when the user cancelled (Escape), which
// ends the report.
bool pageBreak(Program& p);

}  // namespace orvel
