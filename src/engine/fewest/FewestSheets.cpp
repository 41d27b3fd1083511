#include "FewestSheets.h"

#include "LastSheet.h"
#include "LayoutCheck.h"
#include "Offcut.h"
#include "PieceList.h"
#include "SheetBounds.h"
#include "SheetSearch.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <utility>

namespace korvan {

namespace {

int PlacedCount(const std::vector<SheetContent>& sheets) {
    int n = 0;
    for (const SheetContent& s : sheets)
        n += static_cast<int>(s.pieces.size());
    return n;
}

bool Better(const Layout& candidate, const Layout& classic) {
    if (candidate.SheetCount != classic.SheetCount)
        return candidate.SheetCount < classic.SheetCount;
    return LastOffcutArea(candidate, candidate.kerf) > LastOffcutArea(classic, classic.kerf);
}

std::optional<std::string> Check(const Layout& layout, const ProcessInput& input,
                                 const PlacementSettings& settings, const CutStyle& style = {}) {
    return CheckLayout(layout, input.plates, settings.kerf, settings.rotatable, style);
}

bool FitsUpright(const PieceType& t, const SheetProblem& problem) {
    return t.width <= problem.sheetWidth && t.height <= problem.sheetHeight;
}

bool FitsTurned(const PieceType& t, const SheetProblem& problem) {
    return problem.rotatable && !t.fixed && t.height <= problem.sheetWidth &&
           t.width <= problem.sheetHeight;
}

// All pieces of each type `picked` says yes to, none of the others.
template <typename Pick> PieceCounts PiecesWhere(const SheetProblem& problem, Pick picked) {
    PieceCounts counts;
    for (const PieceType& t : problem.types)
        counts.push_back(picked(t) ? t.count : 0);
    return counts;
}

bool AnyPiece(const PieceCounts& counts) {
    return std::any_of(counts.begin(), counts.end(), [](int n) { return n > 0; });
}

int Count(const PieceCounts& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0);
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// On the master plate less its trim: the pieces that fit it neither way.
PieceCounts BeyondTrim(const SheetProblem& problem) {
    return PiecesWhere(problem, [&](const PieceType& t) {
        return !FitsUpright(t, problem) && !FitsTurned(t, problem);
    });
}

ProcessResult TooBigForTrim(const ProcessInput& input, const SheetProblem& problem,
                            const PieceCounts& beyond) {
    return {ProcessStatus::TooBig,
            UserMessage{Counted(Count(beyond), "plate does", "plates do") +
                        " not fit the master plate within its trim of " +
                        Number(problem.style.trim) + " mm (quantity x length x width):" +
                        PieceLines(problem, beyond, input.plates, input.partLabels()) +
                        "\r\nMake the trim smaller or the master plate larger."},
            {}};
}

// The message of PROCESS, then which plates it found too big: PROCESS starts
// every master plate with a plate as the list has it, so those are the ones
// that do not fit upright; those that would fit turned are told apart.
ProcessResult TooBigNamed(const ProcessInput& input, const PlacementSettings& settings,
                          ProcessResult refused) {
    const SheetProblem problem =
        MakeSheetProblem(input.plates, settings.masterHeight, settings.masterWidth, settings.kerf,
                         settings.rotatable, input.partLabels());
    const PieceCounts neither = PiecesWhere(problem, [&](const PieceType& t) {
        return !FitsUpright(t, problem) && !FitsTurned(t, problem);
    });
    const PieceCounts turned = PiecesWhere(problem, [&](const PieceType& t) {
        return !FitsUpright(t, problem) && FitsTurned(t, problem);
    });
    const std::string master = "the master plate of " + Number(settings.masterHeight) + " x " +
                               Number(settings.masterWidth) + " mm";
    const std::string sizes = " (quantity x length x width):";
    const bool one = Count(neither) == 1;
    std::string& text = refused.message->text;
    if (AnyPiece(neither))
        text += (one ? "\r\nThis plate does not fit " : "\r\nThese plates do not fit ") + master +
                sizes + PieceLines(problem, neither, input.plates, input.partLabels());
    if (AnyPiece(turned))
        text += (Count(turned) == 1 ? "\r\nThis plate fits " : "\r\nThese plates fit ") + master +
                " only turned" + sizes +
                PieceLines(problem, turned, input.plates, input.partLabels()) +
                "\r\nFewest sheets starts from the layout of PROCESS, which starts no master "
                "plate with a turned plate: swap the length and width in the plate list.";
    if (AnyPiece(neither))
        text += std::string("\r\nMake the master plate larger or ") +
                (one ? "this plate" : "these plates") + " smaller.";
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

} // namespace

ProcessResult ProcessFewestSheets(const ProcessInput& input, Layout& layout,
                                  const FewestSheetsOptions& options, ProgressSink* progress) {
    auto classic = std::make_unique<Layout>();
    ProcessResult result = Process(input, *classic, progress);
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
    if (const PieceCounts beyond = BeyondTrim(problem); options.style.trim > 0 && AnyPiece(beyond))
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
        std::unique_ptr<Layout> found =
            SearchedLayout(input, problem, settings, options, progress, result);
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
    if (Cancelled(progress))
        result.notices.push_back(
            "The fewest-sheets search was cancelled; the best layout found by then is used.");
    layout = *chosen;
    // The cut list follows the style asked for, also on the classic layout.
    layout.cutStyle = options.style;
    return result;
}

ProcessResult ProcessFewestSheets(Workspace& workspace, const FewestSheetsOptions& options,
                                  ProgressSink* progress) {
    return ProcessFewestSheets(ProcessInputOf(workspace), workspace.layout, options, progress);
}

} // namespace korvan
