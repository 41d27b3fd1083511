#pragma once

#include "Internal.h"
#include "PatternPool.h"
#include "SearchRandom.h"
#include "SheetFill.h"
#include "SheetProblem.h"
#include "engine/ProgressSink.h"

#include <array>
#include <cstdint>
#include <vector>

namespace korvan {

// Goal-driven ruin and recreate: with the best layout of s sheets in hand,
// the least covered sheet is emptied and its pieces go to a pool, leaving
// s - 1 sheets. Each step then takes one to three sheets (the first the
// less covered of two random ones, since the pool's pieces need room),
// empties them and fills them anew from their own pieces and the pool's,
// each with the better of two fills with a random order and recipe; what
// does not fit goes back to the pool. The step is kept when the pool's
// area does not grow beyond what late acceptance allows, and then as many
// pool pieces as fit go into the free rectangles the other sheets' fills
// left. An empty pool is a layout with one sheet fewer, and the search goes
// on towards one fewer again. The work is a count of pieces offered to sheet
// fills and every choice comes from a seeded SearchRandom, so one chain
// gives the same layout on every run.

// The work of one chain at `effort` for `pieces` pieces, counted in pieces
// offered to sheet fills: 750 per piece (at least 1000, at most 75000) times
// 1, 3, 6, 10, ... for effort 1, 2, 3, 4, ...
std::int64_t ChainWork(int effort, int pieces);

// The fills a chain keeps for the cover, at most: 10000, and no more than it
// holds at 3 MB (PatternPool::Bytes: 10000 fills of up to 5 pieces). Twelve
// chains hold their fills at once: by count alone a dense list of 100 pieces
// (25 a sheet, `classVI-n100-09`) peaked at 133 MB, with 3 MB a chain at 75
// MB (`taskset -c 0,1 korvan_sheets_report DIR --threads 2`); 5000 fills a
// chain by count lost a master plate on the first generated set, on a list
// of 4 pieces a sheet.
inline constexpr std::size_t PoolPerChain = 10000;
inline constexpr std::size_t PoolBytesPerChain = 3'000'000;

// The cover by whole fills runs on layouts of up to this many sheets; a chain
// keeps no fills beyond.
inline constexpr int CoverMostSheets = 100;

// What a sheet must cover at least to be one of a layout with fewer than
// `sheets` sheets.
std::int64_t LeastCoveredForFewer(const SheetProblem& problem, int sheets);
// The same from the pieces' and a sheet's area, for a caller that asks often.
std::int64_t LeastCoveredForFewer(std::int64_t pieceArea, std::int64_t sheetArea, int sheets);

// One chain of ruin and recreate from a complete layout.
class Chain {
public:
    // `fillCapacity`: the fills it keeps for a cover at most (0: none).
    Chain(const SheetProblem& problem, const std::vector<FillRecipe>& recipes, std::uint64_t seed,
          std::int64_t work, int lowerBound, std::size_t fillCapacity = PoolPerChain);

    // Every fill the chain made, for the cover.
    const PatternPool& fills() const { return fills_; }

    // Cancelled through `watch`, it returns the best layout found so far.
    // `progress` follows its work, on a scale of its own.
    std::vector<SheetContent> run(std::vector<SheetContent> start, ProgressSink* progress,
                                  const ProgressSink* watch);

private:
    bool searching() const;
    void dropWeakestSheet();
    std::vector<int> chosenSheets();
    std::vector<int> randomOrder(const PieceCounts& left);
    const FillRecipe& randomRecipe();
    SheetContent bestFill(PieceCounts& left);
    void refill(int step);
    void addPoolToSheets();

    // Late acceptance over 50 steps: a worse pool may cross a short ridge,
    // yet the pool shrinks over the run.
    static constexpr int LateAcceptance = 50;

    const SheetProblem& problem_;
    const std::vector<FillRecipe>& recipes_;
    SearchRandom random_;
    std::int64_t budget_;
    std::int64_t work_ = 0;
    const ProgressSink* watch_ = nullptr;
    int lowerBound_;
    std::int64_t pieceArea_; // asked for each fill kept
    std::vector<SheetContent> sheets_;
    std::vector<SheetContent> best_;
    PatternPool fills_;
    PieceCounts pool_;
    std::int64_t cost_ = 0;
    std::array<std::int64_t, LateAcceptance> history_{};
};

} // namespace korvan
