#include "FewestSheets.h"

#include "LastSheet.h"
#include "LayoutCheck.h"
#include "Offcut.h"
#include "SheetSearch.h"
#include "shared/LeadingNumber.h"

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

bool Better(const Layout& candidate, const Layout& classic, double kerf) {
    if (candidate.SheetCount != classic.SheetCount)
        return candidate.SheetCount < classic.SheetCount;
    return LargestOffcut(candidate, candidate.SheetCount, kerf) >
           LargestOffcut(classic, classic.SheetCount, kerf);
}

} // namespace

ProcessResult ProcessFewestSheets(const ProcessInput& input, Layout& layout,
                                  const FewestSheetsOptions& options, ProgressSink* progress) {
    auto classic = std::make_unique<Layout>();
    const ProcessResult result = Process(input, *classic, progress);
    if (result.status != ProcessStatus::Complete)
        return result;

    const MasterPlate m{LeadingNumber(input.MasterHeight), LeadingNumber(input.MasterWidth),
                        LeadingNumber(input.CutThickness), input.rotatable};
    const SheetProblem problem =
        MakeSheetProblem(input.plates, m.height, m.width, m.kerf, m.rotatable);
    std::unique_ptr<Layout> chosen = std::move(classic);
    if (problem.pieceCount() > 0) {
        std::vector<SheetContent> sheets =
            SearchFewestSheets(problem, {options.effort, options.threads}, progress);
        if (PlacedCount(sheets) == problem.pieceCount()) {
            TightenLastSheet(problem, sheets, m);
            std::unique_ptr<Layout> found = ToLayout(problem, sheets, m);
            if (!CheckLayout(*found, input.plates, m.kerf, m.rotatable) &&
                Better(*found, *chosen, m.kerf))
                chosen = std::move(found);
        }
    }
    layout = *chosen;
    return result;
}

ProcessResult ProcessFewestSheets(Workspace& workspace, const FewestSheetsOptions& options,
                                  ProgressSink* progress) {
    const Settings& s = workspace.settings;
    return ProcessFewestSheets(
        {workspace.plates, s.MasterHeight, s.MasterWidth, s.CutThickness, workspace.rotatable},
        workspace.layout, options, progress);
}

} // namespace korvan
