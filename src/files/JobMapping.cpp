/*
 * Converts between a job and the forms its neighbours use: parts lists and layout data become a
 * job, a job becomes the input of the engines, and a finished layout becomes a plan and back. On
 * the way to the engines the job is checked first, and the first problem found is returned as text
 * instead of a result. The plate list and its labels are then made from one parts list, so that
 * their rows agree.
 */
#include "JobMapping.h"

#include "JobBands.h"

#include <algorithm>

namespace korvan {

namespace {

// The parts as a parts list, whose rows give the plate list and its labels:
// with finished sizes, at the sizes to cut.
PartsList PartsListOf(const Job& job) {
    PartsList list;
    // The flags start from the columns the job shows and are only ever raised by the parts, so a
    // shown column without values stays and a filled one is not dropped.
    list.hasNames = job.columns.names;
    list.hasGrain = job.columns.grain;
    for (const JobPart& part : job.parts) {
        const PartSize size = job.settings.finishedSizes
                                  ? CutSizeOf({part.length, part.width}, part.edges, job.bands)
                                  : PartSize{part.length, part.width};
        list.parts.push_back({part.name, part.grain, part.quantity, size.length, size.width,
                              part.material, part.edges});
        list.hasNames = list.hasNames || !part.name.empty();
        list.hasGrain = list.hasGrain || part.grain == Grain::Fixed;
        list.hasMaterials = list.hasMaterials || !part.material.empty();
    }
    return list;
}

// A part whose grain must run across its material's boards: the engines
// keep a grain part's length along the board's length, so they would turn it.
const JobPart* GrainAcross(const Job& job) {
    // Only a part with fixed grain conflicts; a free one may be turned. The pointer returned leads
    // into the job's parts and holds only while they stay unchanged.
    for (const JobMaterial& material : job.materials) {
        if (material.grain != BoardGrain::AlongWidth)
            continue;
        for (const JobPart& part : job.parts)
            if (part.material == material.name && part.grain == Grain::Fixed)
                return &part;
    }
    return nullptr;
}

// A part its bands leave nothing of, with finished sizes.
std::optional<std::string> NothingToCut(const Job& job) {
    // Without finished sizes the bands take nothing off a part, so there is nothing to check.
    if (!job.settings.finishedSizes)
        return std::nullopt;
    for (const JobPart& part : job.parts) {
        const PartSize cut = CutSizeOf({part.length, part.width}, part.edges, job.bands);
        // A cut size of exactly 1 mm still passes; 0 or a negative one is refused.
        if (cut.length < 1 || cut.width < 1)
            return "the part " + (part.name.empty() ? std::string() : "\"" + part.name + "\" ") +
                   std::to_string(part.length) + " x " + std::to_string(part.width) +
                   " mm is no larger than the bands on its edges, so nothing of it is left to "
                   "cut. Correct its sizes or its bands, or give its sizes as cut sizes";
    }
    return std::nullopt;
}

} // namespace

std::variant<EngineJob, std::string> EngineJobOf(const Job& job) {
    // The checks run from here down and the first that fails decides the message. Band names are
    // checked before NothingToCut and PartsListOf work out cut sizes from the band list.
    constexpr std::size_t MostParts = MaxParts;
    if (job.parts.size() > MostParts)
        return "the job has " + std::to_string(job.parts.size()) + " parts; a job holds at most " +
               std::to_string(MostParts) + ". Split the job into jobs of at most " +
               std::to_string(MostParts) + " parts";
    if (const JobPart* part = GrainAcross(job))
        return "the part \"" + part->name + "\" has grain, and the grain of its material \"" +
               part->material +
               "\" runs across its boards, which the planning cannot keep yet. Give the "
               "material's grain along the length, with the boards' length and width swapped";
    if (auto unknown = UnknownBand(job))
        return *unknown;
    if (auto nothing = NothingToCut(job))
        return *nothing;
    const PartsList list = PartsListOf(job);
    EngineJob engine;
    const JobSettings& settings = job.settings;
    // The values go in by position, in the order LayoutData declares its fields: height before
    // width. Three of them are texts, so a swapped pair would still compile.
    engine.data = {settings.rotatable, settings.CutThickness, settings.MasterHeight,
                   settings.MasterWidth, list.plates()};
    engine.labels = LabelsOf(list);
    // Set after LabelsOf, whose result replaces the labels as a whole and would overwrite it.
    engine.labels.banding = BandingOf(job);
    for (const JobStock& stock : job.stock) {
        engine.stock.push_back(stock.sheet);
        // A job keeps a board's material beside its sheet, and JobOf empties the one inside, so
        // the engines' copy gets it back here.
        engine.stock.back().material = stock.material;
    }
    engine.planner = settings.planner;
    engine.effort = settings.effort;
    engine.style = settings.style;
    return engine;
}

std::vector<JobPart> JobPartsOf(const PartsList& list) {
    std::vector<JobPart> parts;
    parts.reserve(list.parts.size());
    for (const Part& part : list.parts) {
        // Fields not set here, the note among them, keep their defaults.
        JobPart kept;
        kept.name = part.name;
        kept.quantity = part.quantity;
        kept.length = part.length;
        kept.width = part.width;
        kept.grain = part.grain;
        kept.material = part.material;
        kept.edges = part.edges;
        parts.push_back(std::move(kept));
    }
    return parts;
}

Job JobOf(const PartsList& list, const LayoutData& data, const StockList& stock) {
    Job job;
    job.columns = {list.hasNames, list.hasGrain};
    job.parts = JobPartsOf(list);
    for (const StockSheet& sheet : stock) {
        job.stock.push_back({sheet.material, sheet});
        job.stock.back().sheet.material.clear(); // the job's stock says it
    }
    // Must follow the filling of parts and stock, as it collects the names from both.
    ListMaterials(job);
    job.settings.MasterHeight = data.MasterHeight;
    job.settings.MasterWidth = data.MasterWidth;
    job.settings.CutThickness = data.CutThickness;
    job.settings.rotatable = data.rotatable;
    return job;
}

void ListMaterials(Job& job) {
    const auto add = [&](const std::string& name) {
        // Names are compared letter for letter, so "Oak" and "oak" become two materials. Parts
        // naming "Oak", nothing and "Oak" again, with stock of "Pine", add "Oak" and then "Pine".
        // Entries already listed keep their grain, and a second call adds nothing.
        const auto same = [&](const JobMaterial& known) { return known.name == name; };
        if (!name.empty() && std::none_of(job.materials.begin(), job.materials.end(), same))
            job.materials.push_back({name, BoardGrain::AlongLength});
    };
    for (const JobPart& part : job.parts)
        add(part.material);
    for (const JobStock& stock : job.stock)
        add(stock.material);
}

JobPlan PlanOf(const Layout& layout) {
    JobPlan plan;
    // Takes only the placement settings out of the layout; the fields beside them are copied one
    // by one below.
    plan.settings = layout;
    plan.style = layout.cutStyle;
    plan.labels = layout.labels;
    plan.SheetCount = layout.SheetCount;
    plan.stock = layout.stock;
    plan.materials = layout.materials;
    plan.exactPlaces = layout.exactPlaces;
    const PieceTable& table = layout.pieces;
    // The first row with X size 0 ends the pieces, and a full table ends at its last row; the row
    // is tested before it is read.
    for (int row = 0; row < PieceTable::Rows && table.at(row, PieceTable::XSize) != 0; ++row) {
        const auto index = static_cast<std::size_t>(row);
        // A piece the layout names no part for gets -1, which TakePlan and the comparison with the
        // job read as unnumbered.
        plan.pieces.push_back({index < layout.parts.size() ? layout.parts[index] : -1,
                               table.at(row, PieceTable::XPosition),
                               table.at(row, PieceTable::YPosition),
                               table.at(row, PieceTable::XSize), table.at(row, PieceTable::YSize)});
    }
    return plan;
}

void TakePlan(const JobPlan& plan, Layout& into) {
    static_cast<PlacementSettings&>(into) = plan.settings;
    into.cutStyle = plan.style;
    into.labels = plan.labels;
    into.SheetCount = plan.SheetCount;
    into.stock = plan.stock;
    into.materials = plan.materials;
    into.exactPlaces = plan.exactPlaces;
    // Without clearing, rows of a longer earlier layout would stay behind the plan's last piece
    // and be read as pieces.
    into.pieces.clear();
    into.parts.clear();
    // The part numbers are matched to pieces by row, so they are written for all pieces or for
    // none: parts 0, -1 and 2 leave the list empty.
    const bool numbered = std::all_of(plan.pieces.begin(), plan.pieces.end(),
                                      [](const PlannedPiece& piece) { return piece.part >= 0; });
    int row = 0;
    for (const PlannedPiece& piece : plan.pieces) {
        // The plan must fit the table: each value within 16 bits and no more pieces than the table
        // has rows.
        into.pieces.set(row, PieceTable::XPosition, static_cast<std::int16_t>(piece.x));
        into.pieces.set(row, PieceTable::YPosition, static_cast<std::int16_t>(piece.y));
        into.pieces.set(row, PieceTable::XSize, static_cast<std::int16_t>(piece.xSize));
        into.pieces.set(row, PieceTable::YSize, static_cast<std::int16_t>(piece.ySize));
        if (numbered)
            into.parts.push_back(static_cast<std::int16_t>(piece.part));
        ++row;
    }
}

} // namespace korvan
