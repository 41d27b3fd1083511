#include "SheetKey.h"

#include <algorithm>
#include <functional>

namespace korvan {

namespace {

// The pieces of a master plate in one fixed order, so that two master plates
// with the same pieces listed differently compare equal.
// Places come from one computation per layout, so equal places are equal
// numbers, fractions and all.
std::vector<Rect> SortedPieces(const Layout& layout, const SheetRows& rows) {
    std::vector<Rect> pieces;
    pieces.reserve(static_cast<std::size_t>(rows.pieceCount));
    for (int row = rows.firstRow; row < rows.firstRow + rows.pieceCount; ++row)
        pieces.push_back(layout.pieceRect(row));
    std::sort(pieces.begin(), pieces.end(), [](const Rect& a, const Rect& b) {
        return std::tie(a.x, a.y, a.xSize, a.ySize) < std::tie(b.x, b.y, b.xSize, b.ySize);
    });
    return pieces;
}

// The names of a master plate's pieces by place, for layouts with names: two
// master plates alike in sizes but not in names are not the same.
std::vector<std::tuple<double, double, std::string>> SortedNames(const Layout& layout,
                                                                 const SheetRows& rows) {
    std::vector<std::tuple<double, double, std::string>> names;
    if (!layout.hasNames())
        return names;
    for (int row = rows.firstRow; row < rows.firstRow + rows.pieceCount; ++row) {
        const Rect piece = layout.pieceRect(row);
        names.emplace_back(piece.x, piece.y, layout.pieceName(row));
    }
    std::sort(names.begin(), names.end());
    return names;
}

void Mix(std::size_t& hash, std::size_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
}

} // namespace

SheetKey SheetKeyOf(const Layout& layout, const SheetRows& rows, int sheet) {
    SheetKey key{SortedPieces(layout, rows), SortedNames(layout, rows), {}};
    if (!layout.stock.empty())
        key.stock = layout.stock[static_cast<std::size_t>(sheet)];
    key.material = layout.sheetMaterial(sheet);
    return key;
}

std::size_t HashOf(const SheetKey& key) {
    std::size_t hash = key.pieces.size();
    for (const Rect& piece : key.pieces)
        for (const double value : {piece.x, piece.y, piece.xSize, piece.ySize})
            Mix(hash, std::hash<double>{}(value));
    for (const auto& [x, y, name] : key.names)
        Mix(hash, std::hash<std::string>{}(name));
    Mix(hash, std::hash<std::string>{}(key.stock.name));
    Mix(hash, std::hash<std::string>{}(key.material));
    return hash;
}

double CoveredArea(const SheetKey& key) {
    double area = 0;
    for (const Rect& piece : key.pieces)
        area += AreaOf(piece);
    return area;
}

} // namespace korvan
