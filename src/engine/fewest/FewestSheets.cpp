#include "FewestSheets.h"

#include "LastSheet.h"
#include "LayoutCheck.h"
#include "Offcut.h"
#include "PhaseProgress.h"
#include "PieceList.h"
#include "SheetBounds.h"
#include "SheetPieces.h"
#include "SheetSearch.h"
#include "ThreadPool.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace korvan {

namespace {

bool Better(const Layout& candidate, const Layout& classic) {
    if (candidate.SheetCount != classic.SheetCount)
        return candidate.SheetCount < classic.SheetCount;
    return LastOffcutArea(candidate, candidate.kerf) > LastOffcutArea(classic, classic.kerf);
}

std::optional<std::string> Check(const Layout& layout, const ProcessInput& input,
                                 const PlacementSettings& settings, const CutStyle& style = {}) {
    return CheckLayout(layout, input.plates, settings.kerf, settings.rotatable, style);
}

// All pieces of each type `picked` says yes to, none of the others.
template <typename Pick> PieceCounts PiecesWhere(const SheetProblem& problem, Pick picked) {
    PieceCounts counts;
    for (const PieceType& t : problem.types)
        counts.push_back(picked(t) ? t.count : 0);
    return counts;
}

// The pieces that fit the problem's master plate in no way they may lie.
PieceCounts TooBig(const SheetProblem& problem) {
    return PiecesWhere(problem, [&](const PieceType& t) { return !problem.fits(t); });
}

ProcessResult TooBigForTrim(const ProcessInput& input, const SheetProblem& problem,
                            const PieceCounts& beyond) {
    return {ProcessStatus::TooBig,
            UserMessage{Counted(CountOf(beyond), "plate does", "plates do") +
                        " not fit the master plate within its trim of " +
                        Number(problem.style.trim) + " mm (quantity x length x width):" +
                        PieceLines(problem, beyond, input.plates, input.partLabels()) +
                        "\r\nMake the trim smaller or the master plate larger."},
            {}};
}

// The message of PROCESS, then which plates it found too big: PROCESS tries
// the turned plates too before it calls one too big, so those are the ones
// that fit the master plate in no way they may lie.
ProcessResult TooBigNamed(const ProcessInput& input, const PlacementSettings& settings,
                          ProcessResult refused) {
    const SheetProblem problem =
        MakeSheetProblem(input.plates, settings.masterHeight, settings.masterWidth, settings.kerf,
                         settings.rotatable, input.partLabels());
    const PieceCounts neither = TooBig(problem);
    const std::string master = "the master plate of " + Number(settings.masterHeight) + " x " +
                               Number(settings.masterWidth) + " mm";
    const bool one = CountOf(neither) == 1;
    std::string& text = refused.message->text;
    if (AnyLeft(neither))
        text += (one ? "\r\nThis plate does not fit " : "\r\nThese plates do not fit ") + master +
                " (quantity x length x width):" +
                PieceLines(problem, neither, input.plates, input.partLabels()) +
                "\r\nMake the master plate larger or " + (one ? "this plate" : "these plates") +
                " smaller.";
    // Nothing to add where only PROCESS's rounding of fractional settings
    // could tell which plate.
    return refused;
}

// The search's layout, checked; nothing when it placed not every piece. A
// layout that fails the check is a fault of the search: a debug build stops
// on it, a release build says so and goes on without it.
std::unique_ptr<Layout> SearchedLayout(const ProcessInput& input, const SheetProblem& problem,
                                       const PlacementSettings& settings,
                                       const FewestSheetsOptions& options, ProgressSink* progress,
                                       ProcessResult& result) {
    std::vector<SheetContent> sheets = SearchFewestSheets(problem, options, progress);
    // Seen as the search returns, so that a cancel after its end stops nothing.
    result.stoppedEarly = Cancelled(progress);
    if (PlacedCount(sheets) != problem.pieceCount())
        return nullptr;
    TightenLastSheet(problem, sheets, settings);
    std::unique_ptr<Layout> found = ToLayout(problem, sheets, settings);
    found->labels = input.partLabels();
    if (const auto fault = Check(*found, input, settings, options.style)) {
        assert(!"the fewest-sheets search returned a layout that fails its check");
        result.notices.push_back("The fewest-sheets search made a layout that fails the check (" +
                                 *fault + "); the layout of PROCESS is kept.");
        return nullptr;
    }
    return found;
}

// Fewest sheets in one cutting style: the classic layout, and the search's
// where it does better.
ProcessResult ProcessInStyle(const ProcessInput& input, Layout& layout,
                             const FewestSheetsOptions& options, ProgressSink* progress) {
    // One bar for the whole run: PROCESS's placement takes next to nothing
    // of it, the search the rest, each stage named.
    PhaseProgress phases(progress, 0, 100, true);
    phases.enter("PROCESS", 0, 1);
    auto classic = std::make_unique<Layout>();
    ProcessResult result = Process(input, *classic, &phases);
    if (result.status == ProcessStatus::TooBig)
        return TooBigNamed(input, ReadPlacementSettings(input), std::move(result));
    if (result.status != ProcessStatus::Complete)
        return result;

    // The settings as Process read them, recorded in its layout.
    const PlacementSettings settings = *classic;
    if (BladeGrid(settings.kerf) == 0)
        return {ProcessStatus::Refused, BladeTooFine(settings.kerf), {}};
    const SheetProblem problem =
        MakeSheetProblem(input.plates, settings.masterHeight, settings.masterWidth, settings.kerf,
                         settings.rotatable, input.partLabels(), options.style);
    if (const PieceCounts beyond = TooBig(problem); options.style.trim > 0 && AnyLeft(beyond))
        return TooBigForTrim(input, problem, beyond);
    // PROCESS places with the settings rounded its own way; with fractions its
    // layout may not hold under the real values.
    const std::optional<std::string> classicFault = Check(*classic, input, settings);
    // A cutting style the classic layout does not keep rules it out.
    const bool styled = options.style != CutStyle{};
    const bool classicOutOfStyle =
        styled && (classicFault || Check(*classic, input, settings, options.style));
    // A classic layout that holds and reaches the lower bound cannot be beaten.
    const bool worthSearching =
        problem.pieceCount() > 0 &&
        (classicFault || classicOutOfStyle || LowerBound(problem) < classic->SheetCount);
    std::unique_ptr<Layout> chosen = std::move(classic);
    bool searchTaken = false;
    if (worthSearching) {
        phases.enter("the fewest-sheets search", 1, 100);
        std::unique_ptr<Layout> found =
            SearchedLayout(input, problem, settings, options, &phases, result);
        // A layout that holds replaces one that does not, yet never with
        // more master plates than PROCESS needed, unless PROCESS's does not
        // keep the cutting style asked for.
        if (!found && classicOutOfStyle)
            return {ProcessStatus::Refused,
                    UserMessage{"No layout in the cutting style asked for passed the check; "
                                "nothing was changed. Please report this with the plate list."},
                    {}};
        const bool replaces =
            found && (classicOutOfStyle || (classicFault ? found->SheetCount <= chosen->SheetCount
                                                         : Better(*found, *chosen)));
        if (replaces) {
            chosen = std::move(found);
            searchTaken = true;
        }
    }
    if (classicFault)
        result.notices.push_back(
            "The layout of PROCESS does not hold with the settings as given (" + *classicFault +
            (searchTaken ? "); the fewest-sheets layout, which does, is used."
                         : "): it is the layout PROCESS describes, not a checked one."));
    if (!Cancelled(progress))
        phases.finish();
    layout = *chosen;
    // The cut list follows the style asked for, also on the classic layout.
    layout.cutStyle = options.style;
    return result;
}

// Of two layouts in one style, whether `a` is the better: fewer master
// plates, then the larger offcut on the last, then less sawing.
bool BetterInStyle(const Layout& a, const Layout& b) {
    if (a.SheetCount != b.SheetCount)
        return a.SheetCount < b.SheetCount;
    const double aOffcut = LastOffcutArea(a, a.kerf);
    const double bOffcut = LastOffcutArea(b, b.kerf);
    if (aOffcut != bOffcut)
        return aOffcut > bOffcut;
    return SawingLength(a, a.kerf) < SawingLength(b, b.kerf);
}

} // namespace

ProcessResult ProcessFewestSheets(const ProcessInput& input, Layout& layout,
                                  const FewestSheetsOptions& options, ProgressSink* progress) {
    const CutStyle& style = options.style;
    if (style.stages == 0 || style.firstCut != FirstCut::Any)
        return ProcessInStyle(input, layout, options, progress);
    // With a stage limit and the first cut left open, the search lets each
    // master plate's first piece choose the direction, and may then miss what
    // one direction for all of them gives: each is searched as well, at once
    // on threads of their own (with `threads`), and the best of the three is
    // kept, the open one on a tie.
    constexpr FirstCut firsts[] = {FirstCut::Any, FirstCut::AlongWidth, FirstCut::AlongHeight};
    std::array<std::unique_ptr<Layout>, std::size(firsts)> layouts;
    std::array<ProcessResult, std::size(firsts)> results;
    CancelWatch watch(progress);
    ThreadPool::For(options).run(static_cast<int>(std::size(firsts)), [&](int k) {
        const auto n = static_cast<std::size_t>(k);
        FewestSheetsOptions own = options;
        own.style.firstCut = firsts[n];
        layouts[n] = std::make_unique<Layout>();
        results[n] = ProcessInStyle(input, *layouts[n], own, k == 0 ? progress : &watch);
        layouts[n]->cutStyle = style; // cut, and judged, as asked
    });
    if (results[0].status != ProcessStatus::Complete)
        return results[0];
    std::size_t best = 0;
    for (std::size_t k = 1; k < std::size(firsts); ++k)
        if (results[k].status == ProcessStatus::Complete &&
            BetterInStyle(*layouts[k], *layouts[best]))
            best = k;
    ProcessResult& result = results[best];
    result.stoppedEarly = std::any_of(results.begin(), results.end(),
                                      [](const ProcessResult& r) { return r.stoppedEarly; });
    layout = *layouts[best];
    return std::move(result);
}

ProcessResult ProcessFewestSheets(Workspace& workspace, const FewestSheetsOptions& options,
                                  ProgressSink* progress) {
    return ProcessFewestSheets(ProcessInputOf(workspace), workspace.layout, options, progress);
}

} // namespace korvan
