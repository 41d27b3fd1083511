#include "FewestSheets.h"

#include "LastSheet.h"
#include "LayoutCheck.h"
#include "Offcut.h"
#include "SheetSearch.h"

#include <algorithm>
#include <memory>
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
    return LargestOffcut(candidate, candidate.SheetCount, candidate.kerf) >
           LargestOffcut(classic, classic.SheetCount, classic.kerf);
}

} // namespace

ProcessResult ProcessFewestSheets(const ProcessInput& input, Layout& layout,
                                  const FewestSheetsOptions& options, ProgressSink* progress) {
    auto classic = std::make_unique<Layout>();
    const ProcessResult result = Process(input, *classic, progress);
    if (result.status != ProcessStatus::Complete)
        return result;

    // The settings as Process read them, recorded in its layout.
    const PlacementSettings settings = *classic;
    const SheetProblem problem =
        MakeSheetProblem(input.plates, settings.masterHeight, settings.masterWidth, settings.kerf,
                         settings.rotatable, input.partLabels());
    std::unique_ptr<Layout> chosen = std::move(classic);
    if (problem.pieceCount() > 0) {
        std::vector<SheetContent> sheets =
            SearchFewestSheets(problem, {options.effort, options.threads}, progress);
        if (PlacedCount(sheets) == problem.pieceCount()) {
            TightenLastSheet(problem, sheets, settings);
            std::unique_ptr<Layout> found = ToLayout(problem, sheets, settings);
            found->labels = chosen->labels;
            if (!CheckLayout(*found, input.plates, settings.kerf, settings.rotatable) &&
                Better(*found, *chosen))
                chosen = std::move(found);
        }
    }
    layout = *chosen;
    return result;
}

ProcessResult ProcessFewestSheets(Workspace& workspace, const FewestSheetsOptions& options,
                                  ProgressSink* progress) {
    return ProcessFewestSheets(ProcessInputOf(workspace), workspace.layout, options, progress);
}

} // namespace korvan
