#include "LayoutCheck.h"

#include "PieceList.h"
#include "engine/Rect.h"
#include "engine/classic/ExpandPlates.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace korvan {

namespace {

using Fault = std::optional<std::string>;

std::string RowName(int row) {
    return "row " + std::to_string(row);
}

// Places are kept to a hundredth of a millimetre at the finest, and a
// micrometre is far below any real difference.
constexpr double Tolerance = 1e-6;

// A place or size in mm, with its fraction to the hundredth where it has one.
std::string Mm(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string mm = text;
    mm.erase(mm.find_last_not_of('0') + 1);
    if (mm.back() == '.')
        mm.pop_back();
    return mm == "-0" ? "0" : mm;
}

std::vector<Rect> PiecesOf(const Layout& layout, const SheetRows& sheet) {
    std::vector<Rect> pieces;
    pieces.reserve(static_cast<std::size_t>(sheet.pieceCount));
    for (int row = sheet.firstRow; row < sheet.firstRow + sheet.pieceCount; ++row)
        pieces.push_back(layout.pieceRect(row));
    return pieces;
}

// The list starts with a piece at (0, 0), ends at an all-zero row with
// nothing after it, and SheetCount counts its master plates.
Fault CheckTable(const Layout& layout, const std::vector<SheetRows>& sheets) {
    const PieceTable& t = layout.pieces;
    const int end = sheets.back().firstRow + sheets.back().pieceCount;
    if (end >= PieceTable::Rows)
        return std::string("no all-zero row ends the table");
    const Rect first = layout.pieceRect(0);
    const double origin = layout.cutStyle.origin();
    if (end > 0 && (first.x != origin || first.y != origin))
        return RowName(0) + ": the first piece is not at (" + Mm(origin) + ", " + Mm(origin) + ")";
    for (int row = end; row < PieceTable::Rows; ++row)
        for (int c = 0; c < PieceTable::Columns; ++c)
            if (t.at(row, c) != 0)
                return RowName(row) + ": not all zero after the last piece";
    const int expected = static_cast<int>(sheets.size());
    if (layout.SheetCount != expected)
        return "SheetCount is " + std::to_string(layout.SheetCount) + ", the table holds " +
               std::to_string(expected) + " master plates";
    if (!layout.stock.empty() && layout.stock.size() != sheets.size())
        return "the stock names " + std::to_string(layout.stock.size()) + " master plates, the " +
               "table holds " + std::to_string(expected);
    return std::nullopt;
}

// Each master plate at its own size: its stock's, or the master plate's.
Fault CheckInside(const std::vector<Rect>& sheet, const Layout& layout, int index) {
    const Rect own = layout.sheetArea(index);
    const double width = own.xSize;
    const double height = own.ySize;
    for (const Rect& r : sheet)
        if (r.xSize <= 0 || r.ySize <= 0 || r.x < -Tolerance || r.y < -Tolerance ||
            r.right() > width + Tolerance || r.bottom() > height + Tolerance)
            return "a piece " + Mm(r.xSize) + " x " + Mm(r.ySize) + " at (" + Mm(r.x) + ", " +
                   Mm(r.y) + ") is not inside the master plate";
    return std::nullopt;
}

// No piece closer than the trim to an edge of its master plate.
Fault CheckTrim(const std::vector<Rect>& sheet, const Layout& layout, int index, double trim) {
    const Rect own = layout.sheetArea(index);
    for (const Rect& r : sheet)
        if (r.x < trim - Tolerance || r.y < trim - Tolerance ||
            r.right() > own.xSize - trim + Tolerance || r.bottom() > own.ySize - trim + Tolerance)
            return "a piece " + Mm(r.xSize) + " x " + Mm(r.ySize) + " at (" + Mm(r.x) + ", " +
                   Mm(r.y) + ") lies closer than the trim of " + Number(trim) + " mm to an edge";
    return std::nullopt;
}

// The pieces come free within the stage limit, the stage-1 cuts in the
// direction asked for (either, when any will do).
Fault CheckStages(const std::vector<Rect>& sheet, const Layout& layout, int index, double kerf,
                  const CutStyle& style) {
    if (style.stages == 0)
        return std::nullopt;
    const Rect own = layout.sheetArea(index);
    std::optional<int> needed;
    for (const bool vertical : {true, false}) {
        if (style.firstCut == (vertical ? FirstCut::AlongWidth : FirstCut::AlongHeight))
            continue;
        const auto stages = CutStagesNeeded(sheet, own, vertical, kerf);
        if (stages && (!needed || *stages < *needed))
            needed = stages;
    }
    if (needed && *needed <= style.stages)
        return std::nullopt;
    const std::string way = style.firstCut == FirstCut::AlongHeight  ? " along the height"
                            : style.firstCut == FirstCut::AlongWidth ? " along the width"
                                                                     : "";
    return "the pieces need " + (needed ? std::to_string(*needed) : std::string("more")) +
           " stages of cuts with the first cuts" + (way.empty() ? " either way" : way) +
           ", at most " + std::to_string(style.stages) + " are allowed";
}

// Sweep along X: only pieces that start before another's right edge plus the
// cutting thickness can come too close to it.
Fault CheckSpacing(std::vector<Rect> sheet, double kerf) {
    std::sort(sheet.begin(), sheet.end(), [](const Rect& a, const Rect& b) { return a.x < b.x; });
    for (std::size_t i = 0; i < sheet.size(); ++i)
        for (std::size_t j = i + 1;
             j < sheet.size() && sheet[j].x < sheet[i].right() + kerf - Tolerance; ++j) {
            const Rect& a = sheet[i];
            const Rect& b = sheet[j];
            const double near = kerf - Tolerance; // closer than this is too close
            const bool closeX = b.x < a.right() + near && a.x < b.right() + near;
            const bool closeY = b.y < a.bottom() + near && a.y < b.bottom() + near;
            if (!closeX || !closeY)
                continue;
            const bool overlap = b.x < a.right() - Tolerance && a.x < b.right() - Tolerance &&
                                 b.y < a.bottom() - Tolerance && a.y < b.bottom() - Tolerance;
            return "pieces at (" + Mm(a.x) + ", " + Mm(a.y) + ") and (" + Mm(b.x) + ", " + Mm(b.y) +
                   ") " + (overlap ? "overlap" : "are closer than the cutting thickness");
        }
    return std::nullopt;
}

// Pieces [first, last) of one master plate's list that still lie together in
// one part.
struct Group {
    std::size_t first = 0;
    std::size_t last = 0;
};

// Sorts the group along one axis (X for vertical cuts) and adds to `groups`
// the bands between which a straight cut across the whole part fits with the
// cutting thickness free; false, adding nothing, when there is no such cut.
// Cutting at every such gap at once is safe: the pieces of a band are the
// pieces of a guillotine pattern cut down to the band, itself one.
bool SplitAcross(std::vector<Rect>& pieces, Group group, bool vertical, double kerf,
                 std::vector<Group>& groups) {
    auto start = [&](const Rect& r) { return vertical ? r.x : r.y; };
    auto end = [&](const Rect& r) { return vertical ? r.right() : r.bottom(); };
    const auto first = pieces.begin() + static_cast<std::ptrdiff_t>(group.first);
    const auto last = pieces.begin() + static_cast<std::ptrdiff_t>(group.last);
    std::sort(first, last, [&](const Rect& a, const Rect& b) { return start(a) < start(b); });
    std::size_t bandStart = group.first;
    double reach = end(pieces[group.first]);
    for (std::size_t k = group.first + 1; k < group.last; ++k) {
        if (start(pieces[k]) >= reach + kerf - Tolerance) {
            groups.push_back({bandStart, k});
            bandStart = k;
        }
        reach = std::max(reach, end(pieces[k]));
    }
    if (bandStart == group.first)
        return false;
    groups.push_back({bandStart, group.last});
    return true;
}

// Works on one list in place, so memory stays linear in the pieces.
Fault CheckGuillotine(std::vector<Rect> pieces, double kerf) {
    std::vector<Group> groups{{0, pieces.size()}};
    while (!groups.empty()) {
        const Group group = groups.back();
        groups.pop_back();
        if (group.last - group.first <= 1)
            continue;
        if (!SplitAcross(pieces, group, true, kerf, groups) &&
            !SplitAcross(pieces, group, false, kerf, groups))
            return "a group of " + std::to_string(group.last - group.first) +
                   " pieces cannot be cut apart by a straight cut of the cutting thickness";
    }
    return std::nullopt;
}

using SizeCounts = std::map<std::pair<int, int>, long>;

std::pair<int, int> Key(int w, int h, bool rotatable) {
    return rotatable ? std::pair(std::min(w, h), std::max(w, h)) : std::pair(w, h);
}

Fault CheckPieces(const Layout& layout, const std::vector<SheetRows>& sheets,
                  const PlateTable& plates, bool rotatable) {
    SizeCounts wanted;
    const int end = PlateListEnd(plates);
    for (int row = 0; row < end; ++row) {
        const int q = PiecesOfQuantity(plates.at(row, PlateTable::Quantity));
        if (q > 0)
            wanted[Key(plates.at(row, PlateTable::XSize), plates.at(row, PlateTable::YSize),
                       rotatable)] += q;
    }
    SizeCounts placed;
    for (const SheetRows& sheet : sheets)
        for (int row = sheet.firstRow; row < sheet.firstRow + sheet.pieceCount; ++row)
            ++placed[Key(layout.pieces.at(row, PieceTable::XSize),
                         layout.pieces.at(row, PieceTable::YSize), rotatable)];
    if (placed != wanted)
        return std::string(rotatable ? "the pieces placed are not the plate list's pieces"
                                     : "the pieces placed, as placed, are not the plate "
                                       "list's pieces");
    return std::nullopt;
}

// Every piece of a layout that records its parts is its part's size, and
// turned only when rotation is allowed and the part has no grain.
Fault CheckParts(const Layout& layout, const std::vector<SheetRows>& sheets,
                 const PlateTable& plates, bool rotatable) {
    if (layout.parts.empty())
        return layout.labels.hasGrain() ? Fault("the pieces' parts are not recorded")
                                        : std::nullopt;
    const int end = PlateListEnd(plates);
    for (const SheetRows& sheet : sheets)
        for (int row = sheet.firstRow; row < sheet.firstRow + sheet.pieceCount; ++row) {
            const auto index = static_cast<std::size_t>(row);
            const int part = index < layout.parts.size() ? layout.parts[index] : -1;
            if (part < 0 || part >= end)
                return RowName(row) + ": no part of the plate list";
            const int w = layout.pieces.at(row, PieceTable::XSize);
            const int h = layout.pieces.at(row, PieceTable::YSize);
            const int partW = plates.at(part, PlateTable::XSize);
            const int partH = plates.at(part, PlateTable::YSize);
            if (w == partW && h == partH)
                continue;
            if (w != partH || h != partW)
                return RowName(row) + ": a piece " + Mm(w) + " x " + Mm(h) + " of a part " +
                       Mm(partW) + " x " + Mm(partH);
            if (!layout.labels.mayTurn(part))
                return RowName(row) + ": a part with grain is turned";
            if (!rotatable)
                return RowName(row) + ": a piece is turned, rotation is off";
        }
    return std::nullopt;
}

} // namespace

std::optional<std::string> CheckLayout(const Layout& layout, const PlateTable& plates, double kerf,
                                       bool rotatable, const CutStyle& style) {
    const std::vector<SheetRows> sheets = layout.sheets();
    if (auto fault = CheckTable(layout, sheets))
        return fault;
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        const std::vector<Rect> pieces = PiecesOf(layout, sheets[s]);
        Fault fault = CheckInside(pieces, layout, static_cast<int>(s));
        if (!fault)
            fault = CheckSpacing(pieces, kerf);
        if (!fault)
            fault = CheckGuillotine(pieces, kerf);
        if (!fault && style.trim > 0)
            fault = CheckTrim(pieces, layout, static_cast<int>(s), style.trim);
        if (!fault)
            fault = CheckStages(pieces, layout, static_cast<int>(s), kerf, style);
        if (fault)
            return "master plate " + std::to_string(s + 1) + ": " + *fault;
    }
    if (auto fault = CheckPieces(layout, sheets, plates, rotatable))
        return fault;
    return CheckParts(layout, sheets, plates, rotatable);
}

} // namespace korvan
