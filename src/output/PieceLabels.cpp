/*
 * Makes one label per piece and words what it says, as printed lines and as the QR code's text.
 * PieceLabels walks the plates, takes each one's rows from CutOrder, fills a label from the layout
 * and lets AddBanding adjust it. A label then stands on its own: lines() and code() read only its
 * fields and share SizeLine, so the print and the code give the same sizes.
 */
#include "PieceLabels.h"

#include "MmText.h"
#include "engine/cuts/GuillotineCuts.h"
#include "report/PieceBands.h"

#include <algorithm>

namespace korvan {

namespace {

// The rows of one master plate in the order its cuts free them; rows no cut
// names (a piece the size of the whole plate) follow in table order.
std::vector<int> CutOrder(const Layout& layout, const SheetRows& sheet) {
    std::vector<int> order;
    // When no guillotine cuts are found, the loop below supplies every row in table order.
    if (const auto cuts = FindGuillotineCuts(layout, sheet, layout.kerf)) {
        for (const Cut& cut : cuts->cuts)
            for (const int row : cut.pieces)
                if (std::find(order.begin(), order.end(), row) == order.end())
                    order.push_back(row);
    }
    for (int row = sheet.firstRow; row < sheet.firstRow + sheet.pieceCount; ++row)
        if (std::find(order.begin(), order.end(), row) == order.end())
            order.push_back(row);
    return order;
}

std::string SizeLine(const PieceLabel& label) {
    std::string line = MmText(label.length) + " x " + MmText(label.width) + " mm";
    // A cut length of 0 means that the finished size is the one to cut, so nothing is added.
    if (label.cutLength > 0)
        line += ", cut " + MmText(label.cutLength) + " x " + MmText(label.cutWidth);
    return line;
}

// The piece's banded sides as its outline shows them, and with finished
// sizes the size after banding on the label and the size to cut beside it.
void AddBanding(PieceLabel& label, const Layout& layout, int row) {
    const auto piece = PieceBandsOf(layout, row);
    if (!piece)
        return;
    label.banding = EdgeBanding{!piece->top.empty(), !piece->right.empty(), !piece->bottom.empty(),
                                !piece->left.empty()};
    label.edges = EdgesText(piece->edges);
    // When banding leaves the size unchanged, the cut size stays 0 and the label shows a single
    // size.
    if (!HasFinishedSizes(layout) || piece->finished == piece->cut)
        return;
    label.cutLength = label.length;
    label.cutWidth = label.width;
    // The label's sizes follow the plate's axes, while the finished size follows the part's own.
    // For a turned piece they swap: finished 720 x 560 becomes length 560, width 720.
    label.length = piece->turned ? piece->finished.width : piece->finished.length;
    label.width = piece->turned ? piece->finished.length : piece->finished.width;
}

} // namespace

// The first two lines are always there, with the piece number standing in for a missing name;
// material and job appear only when filled.
std::vector<std::string> PieceLabel::lines() const {
    std::vector<std::string> lines{part.empty() ? "#" + std::to_string(piece) : part,
                                   SizeLine(*this)};
    if (!material.empty())
        lines.push_back(material);
    lines.push_back("Master plate " + std::to_string(sheet) + ", #" + std::to_string(piece));
    if (!job.empty())
        lines.push_back(job);
    return lines;
}

// One "key: value" item a line, with no line break at the end. Unlike lines(), a missing part name
// leaves its item out, since the piece number has an item of its own.
std::string PieceLabel::code() const {
    std::string code = part.empty() ? "" : "part: " + part + "\n";
    code += "size: " + SizeLine(*this);
    if (!edges.empty())
        code += "\nedges: " + edges;
    code += "\nmaster plate: " + std::to_string(sheet) + "\npiece: " + std::to_string(piece);
    if (!material.empty())
        code += "\nmaterial: " + material;
    if (!job.empty())
        code += "\njob: " + job;
    return code;
}

std::vector<PieceLabel> PieceLabels(const Layout& layout, const std::string& job) {
    std::vector<PieceLabel> labels;
    const std::vector<SheetRows> sheets = layout.sheets();
    for (std::size_t index = 0; index < sheets.size(); ++index) {
        for (const int row : CutOrder(layout, sheets[index])) {
            const Rect place = layout.pieceRect(row);
            if (place.xSize <= 0 || place.ySize <= 0)
                continue; // the empty layout's master plate holds no piece
            PieceLabel label;
            label.part = layout.pieceName(row);
            // Length is measured along the plate's height, so it comes from ySize.
            label.length = place.ySize;
            label.width = place.xSize;
            label.sheet = static_cast<int>(index) + 1;
            label.piece = row;
            label.job = job;
            if (layout.hasMaterials())
                label.material = MaterialName(layout.sheetMaterial(static_cast<int>(index)));
            // Must come after the length and width are set: AddBanding moves them to the cut size
            // before it replaces them.
            AddBanding(label, layout, row);
            labels.push_back(std::move(label));
        }
    }
    return labels;
}

} // namespace korvan
