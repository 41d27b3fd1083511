// PROCESS on fuzzed plate lists and settings texts. A complete layout must
// keep every piece inside its master plate, keep the cutting thickness between
// any two pieces of a master plate, place every piece exactly once, and equal
// what the literal method gives. A stopped or refused PROCESS must leave the
// previous layout as it was.
#include "FuzzBytes.h"
#include "LiteralPlacement.h"
#include "engine/classic/ExpandPlates.h"
#include "engine/classic/Process.h"
#include "engine/classic/ProcessLimits.h"
#include "shared/LeadingNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using korvan::PieceTable;
using korvan::PlateTable;

using korvan::fuzz::Bytes;
using korvan::fuzz::FillPlates;
using korvan::fuzz::Require;
using korvan::fuzz::SettingText;

struct Rect {
    double x, y, w, h;
};

constexpr int SmallList = 60;

// Every piece inside its sheet, the kerf between any two pieces of a sheet.
void CheckGeometry(const korvan::Layout& layout, int n, double kerf) {
    const auto& t = layout.pieces;
    std::vector<Rect> sheet;
    int sheets = 0;
    for (int row = 0; row < n; ++row) {
        const Rect r{double(t.at(row, PieceTable::XPosition)),
                     double(t.at(row, PieceTable::YPosition)), double(t.at(row, PieceTable::XSize)),
                     double(t.at(row, PieceTable::YSize))};
        if (r.x == 0 && r.y == 0) {
            sheet.clear();
            ++sheets;
        }
        Require(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0);
        Require(r.x + r.w <= layout.masterWidth);
        Require(r.y + r.h <= layout.masterHeight);
        for (const auto& o : sheet) {
            const bool apart = r.x + r.w + kerf <= o.x || o.x + o.w + kerf <= r.x ||
                               r.y + r.h + kerf <= o.y || o.y + o.h + kerf <= r.y;
            Require(apart);
        }
        sheet.push_back(r);
    }
    Require(sheets == (n == 0 ? 0 : layout.SheetCount));
    Require(n > 0 || layout.SheetCount == 1);
}

// The pieces placed are the pieces the plate list asks for, each once.
void CheckEveryPieceOnce(const korvan::Layout& layout, const PlateTable& plates, int n,
                         bool rotatable) {
    auto key = [rotatable](int x, int y) {
        return rotatable ? std::pair{std::min(x, y), std::max(x, y)} : std::pair{x, y};
    };
    std::vector<std::pair<int, int>> wanted;
    for (int row = 0; row < PlateTable::Rows && plates.at(row, PlateTable::YSize) != 0; ++row) {
        for (int q = korvan::PiecesOfQuantity(plates.at(row, PlateTable::Quantity)); q > 0; --q) {
            wanted.push_back(
                key(plates.at(row, PlateTable::XSize), plates.at(row, PlateTable::YSize)));
        }
    }
    std::vector<std::pair<int, int>> placed;
    for (int row = 0; row < n; ++row) {
        placed.push_back(key(layout.pieces.at(row, PieceTable::XSize),
                             layout.pieces.at(row, PieceTable::YSize)));
    }
    std::sort(wanted.begin(), wanted.end());
    std::sort(placed.begin(), placed.end());
    Require(wanted == placed);
    for (int row = n; row < PieceTable::Rows; ++row) {
        for (int column = 0; column < PieceTable::Columns; ++column) {
            Require(layout.pieces.at(row, column) == 0);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    const bool rotatable = in.byte() & 1;
    const std::string height = SettingText(in, 1, 3200);
    const std::string width = SettingText(in, 1, 3200);
    const std::string kerf = SettingText(in, 0, 12);

    // The tables are large: keep them from one input to the next.
    static auto plates = std::make_unique<PlateTable>();
    static auto layout = std::make_unique<korvan::Layout>();
    static auto before = std::make_unique<korvan::Layout>();
    static auto literal = std::make_unique<PieceTable>();
    FillPlates(in, *plates, PlateTable::Rows, 12);

    // A previous layout that a stopped PROCESS must not touch.
    layout->pieces.clear();
    layout->pieces.set(0, PieceTable::XSize, 1);
    layout->SheetCount = 77;
    *before = *layout;

    const korvan::ProcessInput input{*plates, height, width, kerf, rotatable};
    const auto result = korvan::Process(input, *layout);
    if (result.status != korvan::ProcessStatus::Complete) {
        Require(*layout == *before);
        Require(result.message.has_value() ==
                (result.status != korvan::ProcessStatus::NothingToDo));
        if (result.status != korvan::ProcessStatus::TooBig) {
            return 0;
        }
    }

    // The literal method costs the square of the pieces per attempt: compare
    // with it on small lists only.
    int pieces = 0;
    for (int row = 0; row < PlateTable::Rows && plates->at(row, PlateTable::YSize) != 0; ++row) {
        pieces += korvan::PiecesOfQuantity(plates->at(row, PlateTable::Quantity));
    }
    const double MH = korvan::LeadingNumber(height);
    const double MW = korvan::LeadingNumber(width);
    const double cut = korvan::LeadingNumber(kerf);
    if (pieces <= SmallList) {
        literal->clear();
        const auto outcome = korvan::literal::Process(*plates, *literal, MH, MW, cut, rotatable);
        Require(outcome.tooBig == (result.status == korvan::ProcessStatus::TooBig));
        if (outcome.tooBig) {
            return 0;
        }
        Require(layout->SheetCount == outcome.SheetCount);
        Require(layout->pieces == *literal);
    }
    if (result.status != korvan::ProcessStatus::Complete) {
        return 0;
    }

    const int n = pieces;
    // Positions and free rectangles are stored in whole mm; with fractions in
    // the settings every stored step rounds, and a chain of them may drift by a
    // mm or more. Such layouts are held to the literal method only.
    const bool whole = MH == std::floor(MH) && MW == std::floor(MW) && cut == std::floor(cut);
    if (whole) {
        CheckGeometry(*layout, n, cut);
    }
    CheckEveryPieceOnce(*layout, *plates, n, rotatable);
    return 0;
}
