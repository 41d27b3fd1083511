/*
 * Turns piece counts by type into the text of a message. PieceLines writes count and size and
 * leaves the part to PartText, which takes the label's name or, when that is empty, finds the
 * matching rows with RowsOf and words them with RowsText.
 */
#include "PieceList.h"

#include "engine/classic/ExpandPlates.h"

#include <cstdio>
#include <vector>

namespace korvan {

namespace {

// The plate rows whose pieces make up `type`, counted from 1, as
// MakeSheetProblem merged them.
std::vector<int> RowsOf(const SheetProblem& problem, const PieceType& type,
                        const PlateTable& plates, const PartLabels& labels) {
    std::vector<int> rows;
    const int end = PlateListEnd(plates);
    // A row has to match in quantity, both sizes and label; width is compared with XSize and
    // height with YSize, so a row with the two sizes swapped is not listed.
    for (int row = 0; row < end; ++row)
        if (PiecesOfQuantity(plates.at(row, PlateTable::Quantity)) > 0 &&
            plates.at(row, PlateTable::XSize) == problem.plateSize(type.width) &&
            plates.at(row, PlateTable::YSize) == problem.plateSize(type.height) &&
            labels.sameLabel(type.part, row))
            rows.push_back(row + 1);
    return rows;
}

// "plate row 3", "plate rows 3 and 7", "plate rows 3, 7 and 9".
std::string RowsText(const std::vector<int>& rows) {
    std::string text = rows.size() == 1 ? "plate row " : "plate rows ";
    // The last row is tested before the comma is chosen, so two rows are joined by "and" alone.
    for (std::size_t k = 0; k < rows.size(); ++k)
        text += (k == 0 ? "" : k + 1 == rows.size() ? " and " : ", ") + std::to_string(rows[k]);
    return text;
}

std::string PartText(const SheetProblem& problem, const PieceType& type, const PlateTable& plates,
                     const PartLabels& labels) {
    const std::string& name = labels.name(type.part);
    std::string text =
        name.empty() ? RowsText(RowsOf(problem, type, plates, labels)) : "'" + name + "'";
    // Where the problem allows no rotation the remark would set no part apart, so it is left out.
    if (type.fixed && problem.rotatable)
        text += " (grain: never turned)";
    return text;
}

} // namespace

std::string PieceLines(const SheetProblem& problem, const PieceCounts& counts,
                       const PlateTable& plates, const PartLabels& labels) {
    std::string lines;
    // The index t serves both lists, so counts must not be longer than problem.types.
    for (std::size_t t = 0; t < counts.size(); ++t) {
        if (counts[t] <= 0)
            continue;
        const PieceType& type = problem.types[t];
        lines += "\r\n  " + std::to_string(counts[t]) + " x " +
                 std::to_string(problem.plateSize(type.height)) + " x " +
                 std::to_string(problem.plateSize(type.width)) + " mm, " +
                 PartText(problem, type, plates, labels);
    }
    return lines;
}

std::string Counted(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string Number(double value) {
    char text[32];
    // Six significant digits at most, without trailing zeros: 2.50 gives "2.5", but 1234567 gives
    // "1.23457e+06".
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace korvan
