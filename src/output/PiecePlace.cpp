/*
 * Reads the position and size cells of one row of the piece table and returns them, converted to
 * double, as a rectangle.
 */
#include "PiecePlace.h"

namespace korvan {

Rect PiecePlace(const Layout& layout, int row) {
    const PieceTable& pieces = layout.pieces;
    return {static_cast<double>(pieces.at(row, PieceTable::XPosition)),
            static_cast<double>(pieces.at(row, PieceTable::YPosition)),
            static_cast<double>(pieces.at(row, PieceTable::XSize)),
            static_cast<double>(pieces.at(row, PieceTable::YSize))};
}

} // namespace korvan
