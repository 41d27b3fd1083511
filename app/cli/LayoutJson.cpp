#include "LayoutJson.h"

#include "LayoutReport.h"
#include "SheetRuns.h"
#include "app/Version.h"
#include "engine/cuts/GuillotineCuts.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace korvan::cli {

namespace {

using Json = nlohmann::ordered_json;

// Whole mm as integers; only fractional settings give fractions.
Json Number(double value) {
    if (value == std::floor(value) && std::abs(value) < 9e15)
        return static_cast<std::int64_t>(value);
    return value;
}

Json Rectangle(const Rect& a) {
    return {{"x", Number(a.x)},
            {"y", Number(a.y)},
            {"x_size", Number(a.xSize)},
            {"y_size", Number(a.ySize)}};
}

Json CutsOf(const std::optional<SheetCuts>& cuts) {
    if (!cuts)
        return nullptr;
    Json list = Json::array();
    int number = 0;
    for (const Cut& cut : cuts->cuts)
        list.push_back(
            {{"cut", ++number},
             {"level", cut.level},
             {"direction", cut.direction == CutDirection::Horizontal ? "horizontal" : "vertical"},
             {"part", Rectangle(cut.part)},
             {"position", Number(cut.position)},
             {"length", Number(cut.length())},
             {"thickness", Number(cut.thickness)},
             {"pieces", cut.pieces}});
    return list;
}

Json OffcutsOf(const std::optional<SheetCuts>& cuts) {
    Json list = Json::array();
    if (cuts)
        for (const Rect& offcut : cuts->offcuts)
            list.push_back(Rectangle(offcut));
    return list;
}

Json Sheet(const Layout& layout, const SheetRows& rows, int number, double kerf, double sheetArea) {
    Json pieces = Json::array();
    double covered = 0;
    for (const PlacedArea& piece : PlacedAreas(layout, rows)) {
        Json entry = {{"piece", piece.row}};
        entry.update(Rectangle(piece.area));
        pieces.push_back(std::move(entry));
        covered += AreaOf(piece.area);
    }
    const auto cuts = FindGuillotineCuts(layout, rows, kerf);
    return {{"sheet", number},
            {"covered_area", Number(covered)},
            {"covered_percent", CoveredPercent(covered, sheetArea)},
            {"pieces", std::move(pieces)},
            {"cuts", CutsOf(cuts)},
            {"offcuts", OffcutsOf(cuts)}};
}

} // namespace

std::string LayoutJson(const Layout& layout, const JsonSettings& settings) {
    const double sheetArea = layout.masterHeight * layout.masterWidth;
    Json sheets = Json::array();
    Json runs = Json::array();
    int sheetCount = 0, pieceCount = 0;
    double covered = 0;
    for (const SheetRun& run : SheetRuns(layout)) {
        runs.push_back({{"first_sheet", run.firstSheet},
                        {"last_sheet", run.firstSheet + run.count - 1},
                        {"count", run.count},
                        {"covered_percent", CoveredPercent(run.coveredArea, sheetArea)}});
        sheetCount += run.count;
        pieceCount += run.rows.pieceCount * run.count;
        covered += run.coveredArea * run.count;
    }
    if (layout.processed()) {
        int number = 0;
        for (const SheetRows& rows : layout.sheets())
            sheets.push_back(Sheet(layout, rows, ++number, settings.kerf, sheetArea));
    }
    const auto offcut = LargestOffcut(layout, settings.kerf);
    const double total = sheetArea * sheetCount;
    Json document = {{"program", "korvan-cli"},
                     {"version", ProgramVersion},
                     {"settings",
                      {{"master_height", Number(settings.masterHeight)},
                       {"master_width", Number(settings.masterWidth)},
                       {"cutting_thickness", Number(settings.kerf)},
                       {"rotatable", settings.rotatable}}},
                     {"summary",
                      {{"sheets", sheetCount},
                       {"pieces", pieceCount},
                       {"sheet_area", Number(total)},
                       {"covered_area", Number(covered)},
                       {"waste_area", Number(total - covered)},
                       {"covered_percent", CoveredPercent(covered, total)},
                       {"largest_offcut", offcut ? Json{{"x_size", Number(offcut->xSize)},
                                                        {"y_size", Number(offcut->ySize)}}
                                                 : Json(nullptr)},
                       {"runs", std::move(runs)}}},
                     {"sheets", std::move(sheets)}};
    return document.dump(2) + '\n';
}

} // namespace korvan::cli
