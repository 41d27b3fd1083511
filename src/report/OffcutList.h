#pragma once

#include "engine/Layout.h"
#include "engine/Stock.h"

#include <ctime>
#include <string>
#include <string_view>

namespace korvan {

// What offcuts a workshop keeps for the next job: those at least
// minLength x minWidth mm, either way round, each sheet priced at `cost`.
struct OffcutKeeping {
    int minLength = 1;
    int minWidth = 1;
    double cost = 0;
};

// The job the offcuts come from, as their names tell it: the file it was
// planned from and the day, so that the lists of two jobs can be given
// together.
struct OffcutJob {
    std::string file; // the base name, "kitchen.csv"
    std::string date; // "2025-01-31"
};

// The job of `input` (a layout file or parts list) on the local day of `now`.
// The base name is made valid UTF-8 (other bytes taken as Windows-1252, as
// the lists are read). Standard input ("-") has no name: the job is then
// named after the offcut list itself.
OffcutJob OffcutJobOf(std::string_view input, std::string_view offcuts, std::time_t now);

// How the offcuts of identical master plates are listed: one row each, or
// one row of a run of identical master plates with the run's count.
enum class OffcutRows { EachSheet, EachRun };

// The offcuts the cut list of every master plate leaves, the ones worth
// keeping, as kinds of stock (kind offcut, sizes rounded down to whole mm, of
// their master plate's material), named after where they came from: "offcut
// 3-1 of sheet 3 (2440x1220) from kitchen.csv on 2025-01-31", the master
// plate's length x width, quantity 1; by run, "offcut 3-1 of sheets 3-5
// (2440x1220) from ...", quantity 3. O(pieces log pieces) per master plate
// (per run).
StockList KeptOffcuts(const Layout& layout, double kerf, const OffcutKeeping& keeping,
                      const OffcutJob& job, OffcutRows rows = OffcutRows::EachSheet);

// The offcuts of KeptOffcuts, one row each, as a stock list the next job
// reads back, its kind column saying offcut, with a material column when the
// layout's master plates have materials. A name with a separator or a quote
// is quoted, and a line break in it becomes a blank. `kept` is set to the
// number of rows.
std::string OffcutList(const Layout& layout, double kerf, const OffcutKeeping& keeping,
                       const OffcutJob& job, int& kept);

} // namespace korvan
