/*
 * Turns a whole Job into the text of a job file and carries job files to and from disk.
 * JobFileText builds one JSON document with small functions for the nested types, and ordered_json
 * keeps the fields in the order written here. SaveJobFile hands that text to ReplaceFileSafely;
 * OpenJobFile goes the other way, reading the bytes up to a limit and passing them to ReadJobText.
 * Field names are spelled out both here and in the reader, so a changed name must change in both,
 * while the words for choices come from shared tables.
 */
#include "JobFile.h"

#include "JobFileWords.h"
#include "shared/FileAccess.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace korvan {

namespace {

using Json = nlohmann::ordered_json;
using namespace jobwords;

Json Text(const std::string& text) {
    return text;
}

Json PartJson(const JobPart& part) {
    // A braced list whose entries are all pairs starting with a text becomes a JSON object; one
    // entry of another shape would turn the whole part into an array.
    return {{"name", Text(part.name)},
            {"quantity", part.quantity},
            {"length", part.length},
            {"width", part.width},
            {"grain", WordOf(GrainWords, part.grain)},
            {"material", Text(part.material)},
            {"edges",
             {{"length_1", part.edges.length1},
              {"length_2", part.edges.length2},
              {"width_1", part.edges.width1},
              {"width_2", part.edges.width2}}},
            {"note", Text(part.note)}};
}

Json StockJson(const JobStock& stock) {
    const StockSheet& sheet = stock.sheet;
    // A stock without a quantity is written as null, which the reader takes as left out; a
    // quantity of 0 stays 0.
    return {{"material", stock.material},
            {"kind", WordOf(StockKindWords, sheet.kind)},
            {"name", sheet.name},
            {"quantity", sheet.quantity ? Json(*sheet.quantity) : Json(nullptr)},
            {"length", sheet.length},
            {"width", sheet.width},
            {"cost", sheet.cost}};
}

Json StyleJson(const CutStyle& style) {
    return {{"stages", style.stages},
            {"first_cut", WordOf(FirstCutWords, style.firstCut)},
            {"trim", style.trim}};
}

// The plate sizes and the cut thickness are texts here, as the reader expects; in PlanJson the
// same measures are numbers.
Json SettingsJson(const JobSettings& settings) {
    return {{"master_height", settings.MasterHeight},
            {"master_width", settings.MasterWidth},
            {"cut_thickness", settings.CutThickness},
            {"rotatable", settings.rotatable},
            {"planner", WordOf(PlannerWords, settings.planner)},
            {"effort", settings.effort},
            {"style", StyleJson(settings.style)},
            {"finished_sizes", settings.finishedSizes}};
}

// The banding is not written: the reader works it out again from the job's parts with BandingOf.
Json LabelsJson(const PartLabels& labels) {
    Json grain = Json::array();
    for (const Grain each : labels.grain)
        grain.push_back(WordOf(GrainWords, each));
    return {{"names", labels.names}, {"grain", std::move(grain)}, {"materials", labels.materials}};
}

// Pieces and places as short arrays: a plan of 10000 pieces stays small.
Json PlanJson(const JobPlan& plan) {
    Json stock = Json::array();
    for (const SheetStock& sheet : plan.stock)
        stock.push_back({{"name", sheet.name},
                         {"x_size", sheet.xSize},
                         {"y_size", sheet.ySize},
                         {"cost", sheet.cost}});
    Json pieces = Json::array();
    // The reader takes the five numbers by position: part 3 at x 0, y 500, sized 400 by 300, is
    // [3, 0, 500, 400, 300].
    for (const PlannedPiece& piece : plan.pieces)
        pieces.push_back({piece.part, piece.x, piece.y, piece.xSize, piece.ySize});
    Json places = Json::array();
    for (const PiecePlace& place : plan.exactPlaces)
        places.push_back({place.x, place.y});
    return {{"master_height", plan.settings.masterHeight},
            {"master_width", plan.settings.masterWidth},
            {"kerf", plan.settings.kerf},
            {"rotatable", plan.settings.rotatable},
            {"style", StyleJson(plan.style)},
            {"labels", LabelsJson(plan.labels)},
            {"sheet_count", plan.SheetCount},
            {"sheets", std::move(stock)},
            {"sheet_materials", plan.materials},
            {"pieces", std::move(pieces)},
            {"exact_places", std::move(places)}};
}

// Starts from an array so that an empty list is written as [] and not as null, which the reader
// would refuse for the parts.
template <class Item> Json ListJson(const std::vector<Item>& items, Json (*each)(const Item&)) {
    Json list = Json::array();
    for (const Item& item : items)
        list.push_back(each(item));
    return list;
}

Json MaterialJson(const JobMaterial& material) {
    return {{"name", material.name}, {"grain", WordOf(BoardGrainWords, material.grain)}};
}

Json BandJson(const EdgeBand& band) {
    return {{"name", band.name},
            {"thickness", band.thickness},
            {"overlength", band.overlength},
            {"cost_per_metre", band.costPerMetre}};
}

} // namespace

bool IsJobFileName(std::string_view path) {
    const std::string_view extension = JobFileExtension;
    // Without this, a shorter path would make the comparison start before its first character.
    if (path.size() < extension.size())
        return false;
    // Only the path's letters are lowered, since the extension is lower case already: "Shelf.KVJ"
    // matches. The cast keeps bytes above 127 from reaching tolower as negative numbers, which it
    // does not allow.
    return std::equal(
        extension.begin(), extension.end(), path.end() - extension.size(),
        [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

std::string JobFileText(const Job& job) {
    Json document = {
        {"format", "korvan-job"},
        {"version", JobFileVersion},
        {"settings", SettingsJson(job.settings)},
        {"print", {{"patterns_once", job.print.patternsOnce}, {"cut_lists", job.print.cutLists}}},
        {"materials", ListJson(job.materials, MaterialJson)},
        {"stock", ListJson(job.stock, StockJson)},
        {"edge_bands", ListJson(job.bands, BandJson)},
        {"part_columns", {{"names", job.columns.names}, {"grain", job.columns.grain}}},
        {"parts", ListJson(job.parts, PartJson)},
        {"plan", job.plan ? PlanJson(*job.plan) : Json(nullptr)}};
    // A text that is no UTF-8 cannot come from a reader; replaced, it cannot
    // stop a save either.
    return document.dump(1, '\t', false, Json::error_handler_t::replace) + '\n';
}

std::variant<Job, std::string> OpenJobFile(const std::filesystem::path& path) {
    const FileStart start = ReadFileStart(path, LargestJobFile);
    if (start.problem)
        return *start.problem;
    // Checked before parsing: JSON cut off at the limit would be reported as a broken document
    // instead of one too large.
    if (!start.whole)
        return "it is larger than 64 MB, which no job file is";
    return ReadJobText(start.bytes);
}

std::optional<std::string> SaveJobFile(const std::filesystem::path& path, const Job& job) {
    return ReplaceFileSafely(path, JobFileText(job));
}

} // namespace korvan
