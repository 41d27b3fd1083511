// The fewest-sheets engine on fuzzed plate lists and settings texts: it stops,
// refuses and reports exactly as PROCESS does (and refuses a cutting thickness
// finer than a hundredth of a mm on its own), and never uses more master
// plates than PROCESS. The search's own layout, before any fallback to
// PROCESS's, is held to a check of its own, independent of CheckLayout: every
// piece of the plate list once (turned only when allowed), inside the master
// plate, no two closer than the cutting thickness (pair by pair), and the cut
// finder's cuts replayed with a blade of the cutting thickness give exactly
// the pieces. A cutting style drawn from the input (stages, first cut, trim)
// binds both; the layout returned is held to the same check, inside the
// master plate less its trim, and its cut list to CutStyleCheck's replay of
// stages, direction and trim. Lists are kept short and the effort low so
// that each input takes milliseconds.
#include "FuzzBytes.h"
#include "engine/classic/ExpandPlates.h"
#include "engine/classic/Process.h"
#include "engine/fewest/FewestSheets.h"
#include "engine/fewest/LayoutCheck.h"
#include "engine/fewest/SheetProblem.h"
#include "engine/fewest/SheetSearch.h"
#include "shared/LeadingNumber.h"
#include "support/CutReplayCheck.h"
#include "support/CutStyleCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using korvan::CutStyle;
using korvan::FirstCut;
using korvan::PlateTable;

using korvan::fuzz::Bytes;
using korvan::fuzz::FillPlates;
using korvan::fuzz::Require;
using korvan::fuzz::SettingText;

constexpr int MaxRows = 6;

using SizeCounts = std::map<std::pair<int, int>, int>;

std::pair<int, int> SizeKey(int x, int y, bool rotatable) {
    return rotatable && y < x ? std::pair(y, x) : std::pair(x, y);
}

// A cutting style: a quarter of the time none, else stages any/2/3, first cut
// any/along the height/along the width and, half of the time, a trim of 0 to
// 31.75 mm in quarters.
CutStyle StyleOf(Bytes& in) {
    const unsigned kind = in.byte();
    const unsigned trim = in.byte();
    if (kind < 64)
        return {};
    constexpr int Stages[] = {0, 2, 3};
    constexpr FirstCut Directions[] = {FirstCut::Any, FirstCut::AlongHeight, FirstCut::AlongWidth};
    return {Stages[kind % 3], Directions[kind / 3 % 3], trim < 128 ? 0 : (trim - 128) / 4.0};
}

// The pieces a layout must hold, straight from the plate list's rows.
SizeCounts Wanted(const PlateTable& plates, bool rotatable) {
    SizeCounts wanted;
    for (int row = 0; row < korvan::PlateListEnd(plates); ++row)
        if (const int q = korvan::PiecesOfQuantity(plates.at(row, PlateTable::Quantity)); q > 0)
            wanted[SizeKey(plates.at(row, PlateTable::XSize), plates.at(row, PlateTable::YSize),
                           rotatable)] += q;
    return wanted;
}

// A layout held to the checks above without the layout check, and to the
// cutting style it records.
void RequireLayoutHolds(const korvan::Layout& layout, const PlateTable& plates, double kerf) {
    const double trim = layout.cutStyle.trim;
    SizeCounts placed;
    for (const korvan::SheetRows& sheet : layout.sheets()) {
        const std::vector<korvan::PlacedArea> pieces = korvan::PlacedAreas(layout, sheet);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const korvan::Rect& a = pieces[i].area;
            ++placed[SizeKey(int(a.xSize), int(a.ySize), layout.rotatable)];
            // Places with a fraction come from whole grid units; a micrometre
            // covers their binary tails.
            constexpr double Slack = 1e-6;
            Require(a.x >= trim - Slack && a.y >= trim - Slack &&
                    a.right() <= layout.masterWidth - trim + Slack &&
                    a.bottom() <= layout.masterHeight - trim + Slack);
            for (std::size_t j = 0; j < i; ++j) {
                const korvan::Rect& b = pieces[j].area;
                const double gap = kerf - Slack;
                const bool apartX = a.x >= b.right() + gap || b.x >= a.right() + gap;
                const bool apartY = a.y >= b.bottom() + gap || b.y >= a.bottom() + gap;
                Require(apartX || apartY);
            }
        }
    }
    Require(placed == Wanted(plates, layout.rotatable));
    Require(!korvan::test::CheckCutsReproducePieces(layout, kerf));
    Require(!korvan::test::CheckCutsKeepStyle(layout, kerf, layout.cutStyle));
}

// What the search itself returns for the problem PROCESS's settings make.
void CheckRawSearch(const korvan::Layout& classic, const PlateTable& plates,
                    const CutStyle& style) {
    const korvan::PlacementSettings settings = classic;
    const korvan::SheetProblem problem =
        korvan::MakeSheetProblem(plates, settings.masterHeight, settings.masterWidth, settings.kerf,
                                 settings.rotatable, {}, style);
    if (problem.pieceCount() == 0)
        return;
    const auto sheets = korvan::SearchFewestSheets(problem, {1, false, style});
    int placed = 0;
    for (const korvan::SheetContent& sheet : sheets)
        placed += static_cast<int>(sheet.pieces.size());
    Require(placed == problem.pieceCount()); // PROCESS placed them all, so every piece fits
    const auto layout = korvan::ToLayout(problem, sheets, settings);
    Require(layout->cutStyle == style);
    RequireLayoutHolds(*layout, plates, settings.kerf);
}

// Whether some piece of the list fits the master plate less its trim (as
// whole mm) neither upright nor turned (when it may turn).
bool SomePieceBeyondTrim(const PlateTable& plates, const korvan::Layout& classic, double trim) {
    const double room = 2 * std::ceil(trim);
    const double width = std::floor(classic.masterWidth) - room;
    const double height = std::floor(classic.masterHeight) - room;
    for (int row = 0; row < korvan::PlateListEnd(plates); ++row) {
        const int x = plates.at(row, PlateTable::XSize);
        const int y = plates.at(row, PlateTable::YSize);
        if (korvan::PiecesOfQuantity(plates.at(row, PlateTable::Quantity)) > 0 &&
            !(x <= width && y <= height) && !(classic.rotatable && y <= width && x <= height))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    const bool rotatable = in.byte() & 1;
    const std::string height = SettingText(in, 1, 3200);
    const std::string width = SettingText(in, 1, 3200);
    const std::string kerf = SettingText(in, 0, 12);
    const CutStyle style = StyleOf(in);
    const bool styled = style != CutStyle{};

    static auto plates = std::make_unique<PlateTable>();
    static auto classic = std::make_unique<korvan::Layout>();
    static auto fewest = std::make_unique<korvan::Layout>();
    FillPlates(in, *plates, MaxRows, 5);
    classic->pieces.clear();
    classic->SheetCount = 77;
    *fewest = *classic;

    const korvan::ProcessInput input{*plates, height, width, kerf, rotatable};
    const auto expected = korvan::Process(input, *classic);
    const auto result = korvan::ProcessFewestSheets(input, *fewest, {1, false, style});
    static const auto none = std::make_unique<korvan::PieceTable>();
    if (expected.status == korvan::ProcessStatus::Complete &&
        korvan::BladeGrid(classic->kerf) == 0) { // a blade no saw is set to
        Require(result.status == korvan::ProcessStatus::Refused &&
                result.message == korvan::BladeTooFine(classic->kerf));
        Require(fewest->pieces == *none && fewest->SheetCount == 77);
        if (!(style.trim > 0 && SomePieceBeyondTrim(*plates, *classic, style.trim)))
            CheckRawSearch(*classic, *plates, style); // on the blade rounded up
        return 0;
    }
    const bool refusedForTrim = expected.status == korvan::ProcessStatus::Complete &&
                                result.status == korvan::ProcessStatus::TooBig;
    if (refusedForTrim) // only when a piece truly does not fit within the trim
        Require(style.trim > 0 && SomePieceBeyondTrim(*plates, *classic, style.trim));
    else {
        Require(result.status == expected.status);
        Require(result.message == expected.message);
    }
    if (result.status != korvan::ProcessStatus::Complete) {
        Require(fewest->pieces == *none && fewest->SheetCount == 77); // the earlier layout kept
        return 0;
    }
    if (!styled)
        Require(fewest->SheetCount <= classic->SheetCount);
    Require(fewest->cutStyle == style);
    // A search layout that fails the layout check would be named here.
    bool unchecked = false;
    for (const std::string& notice : result.notices) {
        Require(notice.find("search made a layout") == std::string::npos);
        unchecked = unchecked || notice.find("not a checked one") != std::string::npos;
    }
    // With a style, only a layout that keeps it is returned.
    Require(!(styled && unchecked));
    // The empty layout of PROCESS, which may have settings of 0, is PROCESS's.
    if (!unchecked && fewest->pieces.at(0, korvan::PieceTable::XSize) != 0)
        RequireLayoutHolds(*fewest, *plates, fewest->kerf);
    CheckRawSearch(*classic, *plates, style);
    return 0;
}
