#include "FewestSheets.h"

#include "LayoutCheck.h"
#include "Offcut.h"
#include "PieceOrders.h"
#include "SheetSearch.h"
#include "shared/LeadingNumber.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace korvan {

namespace {

struct Master {
    double height = 0;
    double width = 0;
    double kerf = 0;
    bool rotatable = false;
};

int PlacedCount(const std::vector<SheetContent>& sheets) {
    int n = 0;
    for (const SheetContent& s : sheets)
        n += static_cast<int>(s.pieces.size());
    return n;
}

std::unique_ptr<Layout> ToLayout(const SheetProblem& problem,
                                 const std::vector<SheetContent>& sheets, const Master& m) {
    auto layout = std::make_unique<Layout>();
    int row = 0;
    for (const SheetContent& sheet : sheets)
        for (const PlacedPiece& p : sheet.pieces) {
            const PieceType& t = problem.types[static_cast<std::size_t>(p.type)];
            const int w = t.width - problem.kerf;
            const int h = t.height - problem.kerf;
            PieceTable& table = layout->pieces;
            table.set(row, PieceTable::XPosition, static_cast<std::int16_t>(p.x));
            table.set(row, PieceTable::YPosition, static_cast<std::int16_t>(p.y));
            table.set(row, PieceTable::XSize, static_cast<std::int16_t>(p.turned ? h : w));
            table.set(row, PieceTable::YSize, static_cast<std::int16_t>(p.turned ? w : h));
            ++row;
        }
    layout->SheetCount = static_cast<int>(sheets.size());
    layout->masterHeight = m.height;
    layout->masterWidth = m.width;
    return layout;
}

// Packs `pieces` on a sheet cut down to width x height, if any pairing of
// piece order and fill recipe places them all.
std::optional<SheetContent> PackInto(SheetProblem problem, const PieceCounts& pieces, int width,
                                     int height) {
    problem.sheetWidth = width;
    problem.sheetHeight = height;
    for (const OrderKey key : AllOrderKeys) {
        const std::vector<int> order = OrderTypes(problem, key);
        for (const FillMethod method : {FillMethod::PieceFirst, FillMethod::RectangleFirst})
            for (const RectChoice choice :
                 {RectChoice::BestAreaFit, RectChoice::TopLeft, RectChoice::BestShortSideFit})
                for (const SplitRule split :
                     {SplitRule::ShorterLeftoverAxis, SplitRule::LongerLeftoverAxis,
                      SplitRule::MinimiseArea, SplitRule::MaximiseArea}) {
                    PieceCounts left = pieces;
                    SheetContent sheet = FillSheet(problem, left, order, {method, choice, split});
                    if (std::all_of(left.begin(), left.end(), [](int c) { return c == 0; }))
                        return sheet;
                }
    }
    return std::nullopt;
}

// The smallest extent (along Y when `alongY`) into which the pieces pack,
// found by halving between the area's share and the full sheet.
std::optional<SheetContent> Tightest(const SheetProblem& problem, const PieceCounts& pieces,
                                     std::int64_t area, bool alongY) {
    const int full = alongY ? problem.sheetHeight : problem.sheetWidth;
    const int across = alongY ? problem.sheetWidth : problem.sheetHeight;
    int lo = static_cast<int>((area + across - 1) / across); // nothing below fits
    int hi = full;
    std::optional<SheetContent> best;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        auto packed = alongY ? PackInto(problem, pieces, across, mid)
                             : PackInto(problem, pieces, mid, across);
        if (packed) {
            best = std::move(packed);
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    return best;
}

// Repacks the last sheet's pieces towards the top or the left when that
// leaves a larger offcut.
void TightenLastSheet(const SheetProblem& problem, std::vector<SheetContent>& sheets,
                      const Master& m) {
    if (sheets.empty())
        return;
    SheetContent& last = sheets.back();
    PieceCounts pieces(problem.types.size(), 0);
    for (const PlacedPiece& p : last.pieces)
        ++pieces[static_cast<std::size_t>(p.type)];
    auto offcut = [&](const SheetContent& sheet) {
        return LargestOffcut(*ToLayout(problem, {sheet}, m), 1, m.kerf);
    };
    double bestOffcut = offcut(last);
    for (const bool alongY : {true, false})
        if (auto packed = Tightest(problem, pieces, last.area, alongY)) {
            packed->area = last.area;
            const double o = offcut(*packed);
            if (o > bestOffcut) {
                bestOffcut = o;
                last = std::move(*packed);
            }
        }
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

    const Master m{LeadingNumber(input.MasterHeight), LeadingNumber(input.MasterWidth),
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
