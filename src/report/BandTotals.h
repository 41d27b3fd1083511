#pragma once

#include "engine/Layout.h"

#include <string>
#include <vector>

namespace korvan {

// How much of one edge band a layout's pieces take: the banded edges, their
// length with each edge's overlength, in mm, and its cost.
struct BandTotal {
    std::string name;
    int edges = 0;
    double length = 0;
    double cost = 0;

    bool operator==(const BandTotal&) const = default;
};

// Per band of the layout's band list that a piece uses, in the list's order.
// Each banded edge of each placed piece counts its part's edge as listed (the
// finished size with finished sizes) plus the band's overlength; the cost is
// the length in metres times the price per metre. A band the list lacks (a
// parts list read without one) follows, with no overlength or cost. None
// without edge banding.
std::vector<BandTotal> BandTotals(const Layout& layout);

// For people, after the summary's totals:
//   Edge bands (edges, length with overlength, cost):
//     Oak 2: 12 edges, 8.400 m, cost 10.50
//   Edge banding cost: 10.50
// Empty for no bands.
std::string BandTotalsText(const std::vector<BandTotal>& totals);

// The totals as CSV for a spreadsheet or an order: band,edges,length_m,cost,
// one line per band, lengths to the mm and costs to the cent.
std::string BandTotalsCsv(const std::vector<BandTotal>& totals);

} // namespace korvan
