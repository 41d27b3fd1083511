#include "Layout.h"

namespace korvan {

namespace {

bool HoldsPiece(const PieceTable& pieces, int row) {
    return pieces.at(row, PieceTable::XSize) != 0 || pieces.at(row, PieceTable::YSize) != 0;
}

bool At(const PieceTable& pieces, int row, int origin) {
    return pieces.at(row, PieceTable::XPosition) == origin &&
           pieces.at(row, PieceTable::YPosition) == origin;
}

} // namespace

namespace {

int PartOf(const Layout& layout, int row) {
    const auto index = static_cast<std::size_t>(row);
    return row >= 0 && index < layout.parts.size() ? layout.parts[index] : -1;
}

} // namespace

Rect Layout::pieceRect(int row) const {
    const auto index = static_cast<std::size_t>(row);
    const double xSize = pieces.at(row, PieceTable::XSize);
    const double ySize = pieces.at(row, PieceTable::YSize);
    if (index < exactPlaces.size())
        return {exactPlaces[index].x, exactPlaces[index].y, xSize, ySize};
    return {double(pieces.at(row, PieceTable::XPosition)),
            double(pieces.at(row, PieceTable::YPosition)), xSize, ySize};
}

const std::string& Layout::pieceName(int row) const {
    return labels.name(PartOf(*this, row));
}

bool Layout::pieceMayTurn(int row) const {
    return labels.mayTurn(PartOf(*this, row));
}

std::vector<SheetRows> Layout::sheets() const {
    std::vector<SheetRows> list{SheetRows{0, 0}};
    for (int row = 0; row < PieceTable::Rows; ++row) {
        // A row at (0, 0) without a piece is the row after the last piece.
        if (At(pieces, row, 0) && !HoldsPiece(pieces, row))
            break;
        if (At(pieces, row, cutStyle.origin()) && row > 0)
            list.push_back({row, 0});
        ++list.back().pieceCount;
    }
    return list;
}

const std::string& Layout::sheetMaterial(int sheet) const {
    static const std::string none;
    const auto index = static_cast<std::size_t>(sheet);
    return sheet >= 0 && index < materials.size() ? materials[index] : none;
}

std::string MaterialName(const std::string& material) {
    return material.empty() ? "(no material)" : material;
}

Rect Layout::sheetArea(int sheet) const {
    if (stock.empty())
        return {0, 0, masterWidth, masterHeight};
    const SheetStock& own = stock.at(static_cast<std::size_t>(sheet));
    return {0, 0, own.xSize, own.ySize};
}

Rect Layout::sheetArea(const SheetRows& sheet) const {
    if (stock.empty())
        return sheetArea(0);
    int index = 0;
    for (int row = 1; row <= sheet.firstRow; ++row)
        index += At(pieces, row, cutStyle.origin()) ? 1 : 0;
    return sheetArea(index);
}

} // namespace korvan
