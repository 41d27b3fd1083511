#include "LayoutJson.h"

#include "PieceBands.h"
#include "ReportText.h"
#include "Summary.h"
#include "engine/cuts/GuillotineCuts.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace korvan {

namespace {

using Json = nlohmann::ordered_json;

// Whole mm as integers; only fractional settings give fractions.
Json Number(double value) {
    if (value == std::floor(value) && std::abs(value) < 9e15)
        return static_cast<std::int64_t>(value);
    return value;
}

// A place or length: to the micrometre, so that places with a fraction and
// the parts between them read as the saw measures them.
Json Length(double mm) {
    return Number(RoundToMicrometre(mm));
}

Json Rectangle(const Rect& r) {
    return {{"x", Length(r.x)},
            {"y", Length(r.y)},
            {"x_size", Length(r.xSize)},
            {"y_size", Length(r.ySize)}};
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
             {"position", Length(cut.position)},
             {"length", Length(cut.length())},
             {"thickness", Length(cut.thickness)},
             {"pieces", cut.pieces},
             {"stage", cut.stage},
             {"trimming", cut.trimming}});
    return list;
}

Json OffcutsOf(const std::optional<SheetCuts>& cuts) {
    Json list = Json::array();
    if (cuts)
        for (const Rect& offcut : cuts->offcuts)
            list.push_back(Rectangle(offcut));
    return list;
}

// A piece of a part with edge banding: the band on each edge of the part
// (empty: none) and, with finished sizes, its size after banding.
void AddPieceBands(Json& entry, const Layout& layout, int row) {
    const auto piece = PieceBandsOf(layout, row);
    if (!piece)
        return;
    entry["edges"] = {{"length_1", piece->edges.length1},
                      {"length_2", piece->edges.length2},
                      {"width_1", piece->edges.width1},
                      {"width_2", piece->edges.width2}};
    if (HasFinishedSizes(layout))
        entry["finished"] = {{"length", piece->finished.length}, {"width", piece->finished.width}};
}

Json Sheet(const Layout& layout, const SheetRows& rows, int number, double kerf) {
    const double sheetArea = AreaOf(layout.sheetArea(number - 1));
    Json pieces = Json::array();
    double covered = 0;
    for (const PlacedArea& piece : PlacedAreas(layout, rows)) {
        const Rect placed = piece.area;
        Json entry = {{"piece", piece.row}};
        if (layout.hasNames())
            entry["name"] = layout.pieceName(piece.row);
        if (layout.hasGrain())
            entry["grain"] = layout.pieceMayTurn(piece.row) ? "free" : "fixed";
        entry.update(Rectangle(placed));
        AddPieceBands(entry, layout, piece.row);
        pieces.push_back(std::move(entry));
        covered += AreaOf(placed);
    }
    const auto cuts = FindGuillotineCuts(layout, rows, kerf);
    Json sheet = {{"sheet", number}};
    if (layout.hasMaterials())
        sheet["material"] = layout.sheetMaterial(number - 1);
    sheet.update(Json{{"covered_area", Number(covered)},
                      {"covered_percent", CoveredPercent(covered, sheetArea)},
                      {"pieces", std::move(pieces)},
                      {"cuts", CutsOf(cuts)},
                      {"offcuts", OffcutsOf(cuts)},
                      {"cut_count", cuts ? Json(cuts->cuts.size()) : Json(nullptr)},
                      {"cut_length", cuts ? Length(cuts->length()) : Json(nullptr)},
                      {"stages", cuts ? Json(cuts->stages) : Json(nullptr)}});
    return sheet;
}

// The pieces per part name, for a list with names.
Json PartsJson(const std::vector<PartPieces>& parts) {
    Json list = Json::array();
    for (const PartPieces& part : parts)
        list.push_back({{"name", part.name}, {"pieces", part.pieces}});
    return list;
}

// Each distinct master plate once, with the master plates it stands for.
Json PatternsJson(const std::vector<SheetPattern>& patterns) {
    Json list = Json::array();
    for (const SheetPattern& pattern : patterns)
        list.push_back(
            {{"sheets", pattern.sheets},
             {"count", pattern.count()},
             {"covered_percent", CoveredPercent(pattern.coveredArea, pattern.sheetArea)}});
    return list;
}

// Each material's figures, for a layout whose master plates have materials.
Json MaterialsJson(const Summary& summary, bool onStock) {
    Json list = Json::array();
    for (const MaterialFigures& figures : summary.materials) {
        Json entry = {{"material", figures.material},
                      {"sheets", figures.sheets},
                      {"sheet_area", Number(figures.sheetArea)},
                      {"covered_area", Number(figures.coveredArea)},
                      {"waste_area", Number(figures.sheetArea - figures.coveredArea)}};
        if (onStock)
            entry["cost"] = figures.cost;
        entry["cut_length"] = Length(figures.cutLength);
        list.push_back(std::move(entry));
    }
    return list;
}

// The cuts of all master plates, when every one can be cut.
void AddCutTotals(Json& json, const Summary& summary) {
    const SheetCutFigures& all = summary.allCuts;
    json["cuts"] = all.known ? Json(all.cuts) : Json(nullptr);
    json["cut_length"] = all.known ? Length(all.length) : Json(nullptr);
    json["stages"] = all.known ? Json(all.stages) : Json(nullptr);
}

// Per edge band: its edges, their length with overlength (mm) and its cost.
Json BandsJson(const std::vector<BandTotal>& bands) {
    Json list = Json::array();
    for (const BandTotal& band : bands)
        list.push_back({{"name", band.name},
                        {"edges", band.edges},
                        {"length", Length(band.length)},
                        {"cost", std::round(band.cost * 100) / 100}});
    return list;
}

Json SummaryJson(const Summary& summary) {
    Json runs = Json::array();
    for (const SheetRun& run : summary.runs)
        runs.push_back({{"first_sheet", run.firstSheet},
                        {"last_sheet", run.lastSheet()},
                        {"count", run.count},
                        {"covered_percent", CoveredPercent(run.coveredArea, run.sheetArea)}});
    const auto& offcut = summary.largestOffcut;
    Json json = {{"sheets", summary.sheets},
                 {"pieces", summary.pieces},
                 {"sheet_area", Number(summary.totalArea())},
                 {"covered_area", Number(summary.coveredArea)},
                 {"waste_area", Number(summary.wasteArea())},
                 {"covered_percent", summary.coveredPercent()},
                 {"largest_offcut", offcut ? Json{{"x_size", Length(offcut->xSize)},
                                                  {"y_size", Length(offcut->ySize)}}
                                           : Json(nullptr)},
                 {"runs", std::move(runs)},
                 {"patterns", PatternsJson(summary.patterns)}};
    if (!summary.partPieces.empty())
        json["parts"] = PartsJson(summary.partPieces);
    if (!summary.materials.empty())
        json["materials"] = MaterialsJson(summary, !summary.stockUsed.empty());
    AddCutTotals(json, summary);
    if (!summary.bands.empty())
        json["bands"] = BandsJson(summary.bands);
    return json;
}

// A layout made in a cutting style says so beside the settings, in the words
// of the command line's options; a layout without one keeps the fields it
// always had.
void AddCutStyle(Json& settings, const CutStyle& style) {
    if (style == CutStyle{})
        return;
    settings["stages"] = style.stages == 0 ? Json("any") : Json(style.stages);
    settings["first_cut"] = style.firstCut == FirstCut::AlongHeight  ? "along-height"
                            : style.firstCut == FirstCut::AlongWidth ? "along-width"
                                                                     : "any";
    settings["trim"] = Number(style.trim);
}

// The settings the layout was made with. A layout planned on stock was cut
// from the kinds it names, each once in the order first used, and never
// from the master plate size of the settings.
Json SettingsJson(const Layout& layout, const PlacementSettings& settings) {
    Json json = Json::object();
    if (layout.stock.empty()) {
        json["master_height"] = Number(settings.masterHeight);
        json["master_width"] = Number(settings.masterWidth);
    } else {
        Json kinds = Json::array();
        // Each material's kinds are its own, names and all.
        std::vector<std::pair<std::string, std::string>> named;
        for (std::size_t k = 0; k < layout.stock.size(); ++k) {
            const SheetStock& stock = layout.stock[k];
            const std::string& material = layout.sheetMaterial(static_cast<int>(k));
            if (std::find(named.begin(), named.end(), std::pair(stock.name, material)) !=
                named.end())
                continue;
            named.emplace_back(stock.name, material);
            kinds.push_back({{"name", stock.name},
                             {"x_size", Number(stock.xSize)},
                             {"y_size", Number(stock.ySize)},
                             {"cost", stock.cost}});
            if (layout.hasMaterials())
                kinds.back()["material"] = material;
        }
        json["stock"] = std::move(kinds);
    }
    json["cutting_thickness"] = Number(settings.kerf);
    json["rotatable"] = settings.rotatable;
    AddCutStyle(json, layout.cutStyle);
    return json;
}

// A layout planned on stock names each master plate's stock, and the summary
// its cost and the sheets of each kind.
void AddStock(Json& document, const Layout& layout, const Summary& summary) {
    if (layout.stock.empty())
        return;
    Json used = Json::array();
    for (const StockUse& use : summary.stockUsed) {
        used.push_back({{"name", use.name}, {"count", use.count}});
        if (layout.hasMaterials())
            used.back()["material"] = use.material;
    }
    document["summary"]["cost"] = summary.cost;
    document["summary"]["stock_used"] = std::move(used);
    std::size_t sheet = 0;
    for (Json& entry : document["sheets"]) {
        const SheetStock& stock = layout.stock.at(sheet++);
        entry["stock"] = {{"name", stock.name},
                          {"x_size", Number(stock.xSize)},
                          {"y_size", Number(stock.ySize)},
                          {"cost", stock.cost}};
    }
}

} // namespace

std::string LayoutJson(const Layout& layout, const PlacementSettings& settings,
                       const JsonProgram& program) {
    const Summary summary = SummaryOf(layout, settings.kerf);
    Json sheets = Json::array();
    if (layout.processed()) {
        int number = 0;
        for (const SheetRows& rows : layout.sheets())
            sheets.push_back(Sheet(layout, rows, ++number, settings.kerf));
    }
    Json document = {{"program", program.name},
                     {"version", program.version},
                     {"settings", SettingsJson(layout, settings)},
                     {"summary", SummaryJson(summary)},
                     {"sheets", std::move(sheets)}};
    AddStock(document, layout, summary);
    return document.dump(2) + '\n';
}

} // namespace korvan
