#pragma once
// Charts combined from the radix and a second chart entered on the spot: the Davison relationship
// chart ("Relationship", 23) and the composite ("Composite", 36).

namespace orvel {

struct Program;

// Casts the chart of the mean instant and mean place of the radix and the second chart and lists it;
// it stays the working chart (named "DAVISON"), the radix is not changed.
void davisonCommand(Program& p);

// Lists the midpoints of the radix's and the second chart's longitudes, point by point; the radix is
// the working chart again afterwards.
void compositeCommand(Program& p);

}  // namespace orvel
