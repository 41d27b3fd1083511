#include "PieceBands.h"

namespace korvan {

std::optional<PieceBands> PieceBandsOf(const Layout& layout, int row) {
    const PartBanding& banding = layout.labels.banding;
    const auto index = static_cast<std::size_t>(row);
    if (banding.empty() || row < 0 || index >= layout.parts.size())
        return std::nullopt;
    const int part = layout.parts[index];
    if (part < 0 || static_cast<std::size_t>(part) >= banding.sizes.size())
        return std::nullopt;
    PieceBands piece;
    piece.edges = banding.edgesOf(part);
    piece.cut = banding.cutSize(part);
    piece.finished = banding.sizes[static_cast<std::size_t>(part)];
    // A square piece turned lies as it did: it is taken as not turned.
    piece.turned = layout.pieces.at(row, PieceTable::YSize) != piece.cut.length &&
                   layout.pieces.at(row, PieceTable::XSize) == piece.cut.length;
    const PartEdges& e = piece.edges;
    if (piece.turned) {
        piece.top = e.length1;
        piece.right = e.width1;
        piece.bottom = e.length2;
        piece.left = e.width2;
    } else {
        piece.top = e.width1;
        piece.right = e.length2;
        piece.bottom = e.width2;
        piece.left = e.length1;
    }
    return piece;
}

std::string EdgesText(const PartEdges& edges) {
    std::string text;
    const std::pair<const char*, const std::string*> named[] = {{"L1", &edges.length1},
                                                                {"L2", &edges.length2},
                                                                {"W1", &edges.width1},
                                                                {"W2", &edges.width2}};
    for (const auto& [edge, band] : named)
        if (!band->empty())
            text += (text.empty() ? "" : ", ") + std::string(edge) + " " + *band;
    return text;
}

bool HasFinishedSizes(const Layout& layout) {
    return layout.labels.banding.finishedSizes && !layout.labels.banding.empty();
}

} // namespace korvan
