#include "SheetProblem.h"

#include "engine/classic/ExpandPlates.h"
#include "engine/classic/StoredValue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace korvan {

int SheetProblem::pieceCount() const {
    int total = 0;
    for (const PieceType& type : types)
        total += type.count;
    return total;
}

PieceCounts AllPieces(const SheetProblem& problem) {
    PieceCounts counts;
    for (const PieceType& type : problem.types)
        counts.push_back(type.count);
    return counts;
}

std::int64_t SheetProblem::pieceArea() const {
    std::int64_t total = 0;
    for (const PieceType& type : types)
        total += std::int64_t{type.width} * type.height * type.count;
    return total;
}

namespace {

// The finest grid: hundredths of a millimetre. Places and areas stay well
// within their integers there (a master plate of 32767 mm is 3276700 units).
constexpr int FinestGrid = 100;

// Grid units that lie this close to a whole number are one: a blade typed as
// 4.4 is 44.000000000000007 tenths in binary.
constexpr double UnitTolerance = 1e-6;

// `mm` in whole grid units, rounded down (up with `up`), within int.
int Units(double mm, int grid, bool up) {
    const double units = mm * grid;
    const double whole = up ? std::ceil(units - UnitTolerance) : std::floor(units + UnitTolerance);
    return static_cast<int>(std::clamp(whole, -1e9, 1e9));
}

} // namespace

int BladeGrid(double kerf) {
    for (int grid = 1; grid <= FinestGrid; grid *= 10) {
        const double units = kerf * grid;
        if (std::abs(units - std::round(units)) < UnitTolerance)
            return grid;
    }
    return 0;
}

UserMessage BladeTooFine(double kerf) {
    char text[400];
    std::snprintf(text, sizeof text,
                  "The cutting thickness %.10g mm has more decimals than a saw is set to: fewest "
                  "sheets plans to a hundredth of a millimetre. Give the cutting thickness to the "
                  "hundredth (%.2f, say) and try again.",
                  kerf, std::ceil(kerf * FinestGrid - UnitTolerance) / FinestGrid);
    return UserMessage{text};
}

SheetProblem MakeSheetProblem(const PlateTable& plates, double masterHeight, double masterWidth,
                              double kerf, bool rotatable, const PartLabels& labels,
                              const CutStyle& style) {
    SheetProblem problem;
    const int grid = BladeGrid(kerf);
    problem.grid = grid > 0 ? grid : FinestGrid;
    problem.kerf = Units(kerf, problem.grid, true);
    problem.style = style;
    problem.sheetWidth = GrownSide(problem, masterWidth);
    problem.sheetHeight = GrownSide(problem, masterHeight);
    problem.rotatable = rotatable;
    problem.labelled = !labels.empty();
    const int end = PlateListEnd(plates);
    for (int row = 0; row < end; ++row) {
        const int count = PiecesOfQuantity(plates.at(row, PlateTable::Quantity));
        if (count == 0)
            continue;
        const int w = plates.at(row, PlateTable::XSize) * problem.grid + problem.kerf;
        const int h = plates.at(row, PlateTable::YSize) * problem.grid + problem.kerf;
        bool merged = false;
        for (PieceType& t : problem.types)
            if (t.width == w && t.height == h && labels.sameLabel(t.part, row)) {
                t.count += count;
                merged = true;
            }
        if (!merged)
            problem.types.push_back({w, h, count, row, !labels.mayTurn(row)});
    }
    return problem;
}

int GrownSide(const SheetProblem& problem, double side) {
    const int trim = 2 * problem.style.origin() * problem.grid;
    return std::max(0, Units(side, problem.grid, false) - trim + problem.kerf);
}

std::unique_ptr<Layout> ToLayout(const SheetProblem& problem,
                                 const std::vector<SheetContent>& sheets,
                                 const PlacementSettings& settings) {
    auto layout = std::make_unique<Layout>();
    const int grid = problem.grid;
    const int origin = problem.style.origin() * grid;
    int row = 0;
    for (const SheetContent& sheet : sheets)
        for (const PlacedPiece& p : sheet.pieces) {
            const PieceType& t = problem.types[static_cast<std::size_t>(p.type)];
            const int w = problem.plateSize(t.width);
            const int h = problem.plateSize(t.height);
            PieceTable& table = layout->pieces;
            // One division from whole units: equal places are equal numbers.
            const double x = static_cast<double>(p.x + origin) / grid;
            const double y = static_cast<double>(p.y + origin) / grid;
            if (grid > 1)
                layout->exactPlaces.push_back({x, y});
            table.set(row, PieceTable::XPosition, StoredValue(x));
            table.set(row, PieceTable::YPosition, StoredValue(y));
            table.set(row, PieceTable::XSize, static_cast<std::int16_t>(p.turned ? h : w));
            table.set(row, PieceTable::YSize, static_cast<std::int16_t>(p.turned ? w : h));
            if (problem.labelled)
                layout->parts.push_back(static_cast<std::int16_t>(t.part));
            ++row;
        }
    layout->SheetCount = static_cast<int>(sheets.size());
    static_cast<PlacementSettings&>(*layout) = settings;
    layout->cutStyle = problem.style;
    return layout;
}

} // namespace korvan
