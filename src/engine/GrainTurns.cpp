#include "GrainTurns.h"

#include <algorithm>

namespace korvan {

int TurnedGrainPieces(const Layout& layout, const PlateTable& plates) {
    int turned = 0;
    for (int row = 0; row < PieceTable::Rows && layout.pieces.at(row, PieceTable::XSize) != 0;
         ++row) {
        const auto index = static_cast<std::size_t>(row);
        if (index >= layout.parts.size() || layout.pieceMayTurn(row)) {
            continue;
        }
        const int part = layout.parts[index];
        if (part < 0 || part >= plates.rows()) {
            continue;
        }
        const int length = plates.at(part, PlateTable::YSize);
        const int width = plates.at(part, PlateTable::XSize);
        if (length != width && layout.pieces.at(row, PieceTable::YSize) == width &&
            layout.pieces.at(row, PieceTable::XSize) == length) {
            ++turned;
        }
    }
    return turned;
}

bool HasGrainParts(const Layout& layout) {
    return std::find(layout.labels.grain.begin(), layout.labels.grain.end(), Grain::Fixed) !=
           layout.labels.grain.end();
}

} // namespace korvan
