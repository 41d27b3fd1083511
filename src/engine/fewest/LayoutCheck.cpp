#include "LayoutCheck.h"

#include "engine/classic/ExpandPlates.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace korvan {

namespace {

struct Box {
    int x, y, w, h;
    int right() const { return x + w; }
    int bottom() const { return y + h; }
};

using Fault = std::optional<std::string>;

std::string RowName(int row) {
    return "row " + std::to_string(row);
}

// Reads the table into one list of boxes per master plate.
Fault ReadSheets(const Layout& layout, std::vector<std::vector<Box>>& sheets) {
    const PieceTable& t = layout.pieces;
    int row = 0;
    for (; row < PieceTable::Rows && t.at(row, PieceTable::XSize) != 0; ++row) {
        const Box b{t.at(row, PieceTable::XPosition), t.at(row, PieceTable::YPosition),
                    t.at(row, PieceTable::XSize), t.at(row, PieceTable::YSize)};
        if (b.x == 0 && b.y == 0)
            sheets.emplace_back();
        else if (sheets.empty())
            return RowName(row) + ": the first piece is not at (0, 0)";
        sheets.back().push_back(b);
    }
    if (row >= PieceTable::Rows)
        return std::string("no all-zero row ends the table");
    for (int r = row; r < PieceTable::Rows; ++r)
        for (int c = 0; c < PieceTable::Columns; ++c)
            if (t.at(r, c) != 0)
                return RowName(r) + ": not all zero after the last piece";
    const int expected = std::max<int>(1, static_cast<int>(sheets.size()));
    if (layout.SheetCount != expected)
        return "SheetCount is " + std::to_string(layout.SheetCount) + ", the table holds " +
               std::to_string(expected) + " master plates";
    return std::nullopt;
}

Fault CheckInside(const std::vector<Box>& sheet, const Layout& layout) {
    for (const Box& b : sheet)
        if (b.w <= 0 || b.h <= 0 || b.x < 0 || b.y < 0 || b.right() > layout.masterWidth ||
            b.bottom() > layout.masterHeight)
            return "a piece " + std::to_string(b.w) + " x " + std::to_string(b.h) + " at (" +
                   std::to_string(b.x) + ", " + std::to_string(b.y) +
                   ") is not inside the master plate";
    return std::nullopt;
}

// Sweep along X: only pieces that start before another's right edge plus the
// cutting thickness can come too close to it.
Fault CheckSpacing(std::vector<Box> sheet, double kerf) {
    std::sort(sheet.begin(), sheet.end(), [](const Box& a, const Box& b) { return a.x < b.x; });
    for (std::size_t i = 0; i < sheet.size(); ++i)
        for (std::size_t j = i + 1; j < sheet.size() && sheet[j].x < sheet[i].right() + kerf; ++j) {
            const Box& a = sheet[i];
            const Box& b = sheet[j];
            const bool closeX = b.x < a.right() + kerf && a.x < b.right() + kerf;
            const bool closeY = b.y < a.bottom() + kerf && a.y < b.bottom() + kerf;
            if (closeX && closeY)
                return "pieces at (" + std::to_string(a.x) + ", " + std::to_string(a.y) +
                       ") and (" + std::to_string(b.x) + ", " + std::to_string(b.y) +
                       ") are closer than the cutting thickness";
        }
    return std::nullopt;
}

// Splits `boxes` by one straight cut across the whole group (a vertical cut
// when `vertical`, else a horizontal one) with the cutting thickness free.
// Returns false when no such cut exists. Any valid cut will do: a part of a
// guillotine pattern is itself one.
bool SplitOnce(std::vector<Box>& boxes, bool vertical, double kerf, std::vector<Box>& second) {
    auto start = [&](const Box& b) { return vertical ? b.x : b.y; };
    auto end = [&](const Box& b) { return vertical ? b.right() : b.bottom(); };
    std::sort(boxes.begin(), boxes.end(),
              [&](const Box& a, const Box& b) { return start(a) < start(b); });
    int reach = end(boxes.front());
    for (std::size_t k = 1; k < boxes.size(); ++k) {
        if (start(boxes[k]) >= reach + kerf) {
            second.assign(boxes.begin() + static_cast<std::ptrdiff_t>(k), boxes.end());
            boxes.resize(k);
            return true;
        }
        reach = std::max(reach, end(boxes[k]));
    }
    return false;
}

Fault CheckGuillotine(const std::vector<Box>& sheet, double kerf) {
    std::vector<std::vector<Box>> groups{sheet};
    while (!groups.empty()) {
        std::vector<Box> group = std::move(groups.back());
        groups.pop_back();
        if (group.size() <= 1)
            continue;
        std::vector<Box> second;
        if (!SplitOnce(group, true, kerf, second) && !SplitOnce(group, false, kerf, second))
            return "a group of " + std::to_string(group.size()) +
                   " pieces cannot be cut apart by a straight cut";
        groups.push_back(std::move(group));
        groups.push_back(std::move(second));
    }
    return std::nullopt;
}

using SizeCounts = std::map<std::pair<int, int>, long>;

std::pair<int, int> Key(int w, int h, bool rotatable) {
    return rotatable ? std::pair(std::min(w, h), std::max(w, h)) : std::pair(w, h);
}

Fault CheckPieces(const std::vector<std::vector<Box>>& sheets, const PlateTable& plates,
                  bool rotatable) {
    SizeCounts wanted;
    const int end = PlateListEnd(plates);
    for (int row = 0; row < end; ++row) {
        const int q = PiecesOfQuantity(plates.at(row, PlateTable::Quantity));
        if (q > 0)
            wanted[Key(plates.at(row, PlateTable::XSize), plates.at(row, PlateTable::YSize),
                       rotatable)] += q;
    }
    SizeCounts placed;
    for (const auto& sheet : sheets)
        for (const Box& b : sheet)
            ++placed[Key(b.w, b.h, rotatable)];
    if (placed != wanted)
        return std::string(rotatable ? "the pieces placed are not the plate list's pieces"
                                     : "the pieces placed, as placed, are not the plate "
                                       "list's pieces");
    return std::nullopt;
}

} // namespace

std::optional<std::string> CheckLayout(const Layout& layout, const PlateTable& plates, double kerf,
                                       bool rotatable) {
    std::vector<std::vector<Box>> sheets;
    if (auto fault = ReadSheets(layout, sheets))
        return fault;
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        Fault fault = CheckInside(sheets[s], layout);
        if (!fault)
            fault = CheckSpacing(sheets[s], kerf);
        if (!fault)
            fault = CheckGuillotine(sheets[s], kerf);
        if (fault)
            return "master plate " + std::to_string(s + 1) + ": " + *fault;
    }
    return CheckPieces(sheets, plates, rotatable);
}

} // namespace korvan
