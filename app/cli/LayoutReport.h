#pragma once

#include "engine/Layout.h"
#include "engine/cuts/GuillotineCuts.h"

#include <optional>
#include <string>

namespace korvan::cli {

// The layout as CSV: a header, then one line per placed piece in table order
// with its row number, its master plate (from 1), position and size as placed.
std::string LayoutCsv(const Layout& layout);

// For people: the runs of identical master plates with the share of their
// area the pieces cover, then the totals: master plates, pieces, covered and
// waste area, and the largest offcut of the last master plate.
std::string LayoutSummary(const Layout& layout, double kerf);

// For the saw: the cuts of each distinct master plate in the order a panel saw
// makes them, with the piece each cut frees and the offcuts left.
std::string CutList(const Layout& layout, double kerf);

// The largest offcut (by area) of the last master plate, when it has one.
std::optional<Rect> LargestOffcut(const Layout& layout, double kerf);

// A length in mm: whole numbers without decimals, others with one.
std::string Millimetres(double value);

} // namespace korvan::cli
