#pragma once

#include "engine/Rect.h"

#include <string>

namespace korvan {

// How the reports for people write numbers and sizes, so that the summary and
// the cut list read alike.

// A length in mm: whole numbers without decimals, others with as many as
// they have, up to two (plans keep places to a hundredth of a millimetre at
// the finest): 1203, 1203.6, 3.25.
std::string Millimetres(double value);

// A length in mm for the outputs that programs read, rounded to the
// micrometre: sums of places with a fraction then print as typed (1795.6),
// not with the binary fraction's tail (1795.6000000000001).
double RoundToMicrometre(double value);

// "1000 x 690": width (X) x height (Y), in mm.
std::string SizeText(double xSize, double ySize);
std::string SizeText(const Rect& rect);

// "1.834 m²" for an area in mm².
std::string SquareMetres(double mm2);

// "18.432 m" for a length in mm.
std::string Metres(double mm);

// "61.1%" for a percentage.
std::string PercentText(double percent);

} // namespace korvan
