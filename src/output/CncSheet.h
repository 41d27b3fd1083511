#pragma once

#include "engine/Layout.h"
#include "engine/Rect.h"

#include <array>
#include <string>
#include <vector>

namespace korvan {

// What a true-size file for the CNC holds of one master plate, in mm from the
// master plate's top-left corner (X along its width, Y down its height), each
// kind of thing on its own named layer. The DXF and the true-size SVG both
// draw this, so they always agree.

// The layers, in drawing order; a layout with edge banding adds the layer of
// the banded edges (CncSheet::banded), so one without is written as before.
enum class CncLayer { Board, Pieces, Names, Cuts, Bands };
inline constexpr std::array<CncLayer, 4> CncLayers{CncLayer::Board, CncLayer::Pieces,
                                                   CncLayer::Names, CncLayer::Cuts};
// "BOARD", "PIECES", "NAMES", "CUTS", "BANDS".
const char* CncLayerName(CncLayer layer);

struct CncPiece {
    int row = 0;      // the piece number of the CSV and of "#12" on the drawings
    Rect area;        // as placed
    std::string name; // "#12 Side panel", or "#12" for a piece of no named part
};

// A straight line; the cuts run along the middle of the blade's path.
struct CncLine {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
};

struct CncSheet {
    int number = 1;    // from 1
    Rect board;        // at (0, 0), of the master plate's own size
    std::string title; // "Data, master plate 2 of 5, stock standard 2440 x 1220 mm"
    std::string stock; // the stock's name, empty without stock
    std::vector<CncPiece> pieces;
    // Empty when edge-to-edge cuts cannot take the master plate apart.
    std::vector<CncLine> cuts;
    // Whether the layout has edge banding: its files have the layer BANDS,
    // with a line along each banded side of a piece, on that side.
    bool banded = false;
    std::vector<CncLine> bands;
};

// Every master plate of a processed layout; `job` names it in the titles.
std::vector<CncSheet> CncSheets(const Layout& layout, const std::string& job);

// The height of the names' text: a fifth of the smaller side of the smallest
// piece, within 5 to 40 mm, so a name stays readable and mostly inside.
double CncNameHeight(const CncPiece& piece);

} // namespace korvan
