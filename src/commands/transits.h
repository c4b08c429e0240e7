#pragma once
// The Transits command: the instants at which a transiting body reaches a harmonic aspect, a parallel
// of declination, an equal right ascension or a given longitude relative to a radix body, a second
// transiting body or a longitude the user enters, searched over a date range in three passes (the
// range mirrored about the birth, the range itself, and the range taken half-way to the birth) and
// listed to the second.

namespace orvel {

struct Program;

void transitsCommand(Program& p);  // "Transits", menu index 24

}  // namespace orvel
