/*
 * Compares a job with two things and words the differences: with what a layout file can hold, and
 * with the plan the job carries. The job is only read and nothing is kept between calls. The plan
 * check holds the placed pieces and the plan's own copies of labels, settings and style against
 * the job's present ones, so an edit need not be recorded when it is made.
 */
#include "JobLosses.h"

#include "plates/PlateTable.h"
#include "shared/LeadingNumber.h"

#include <algorithm>
#include <map>

namespace korvan {

namespace {

template <typename Test> bool AnyPart(const Job& job, Test test) {
    return std::any_of(job.parts.begin(), job.parts.end(), test);
}

bool HasEdges(const PartEdges& edges) {
    return !edges.length1.empty() || !edges.length2.empty() || !edges.width1.empty() ||
           !edges.width2.empty();
}

// A material that is only listed, with no part or board naming it, counts too, since its entry
// would be lost.
bool UsesMaterials(const Job& job) {
    return !job.materials.empty() ||
           AnyPart(job, [](const JobPart& part) { return !part.material.empty(); }) ||
           std::any_of(job.stock.begin(), job.stock.end(),
                       [](const JobStock& stock) { return !stock.material.empty(); });
}

// A piece is its part's when its sizes are the part's, turned or not.
bool PartsAsPlanned(const Job& job, const JobPlan& plan) {
    // Pieces counted by the part they name. A part without pieces reads as 0 below, so a part of
    // quantity 0 still matches.
    std::map<int, int> counts;
    for (const PlannedPiece& piece : plan.pieces) {
        if (piece.part < 0) {
            return true; // a table made by hand names no part to compare
        }
        const auto index = static_cast<std::size_t>(piece.part);
        // The piece names a row past the job's last part, as happens once parts were removed.
        if (index >= job.parts.size()) {
            return false;
        }
        const JobPart& part = job.parts[index];
        // With finished sizes the pieces are cut smaller by their bands.
        const PartSize size = job.settings.finishedSizes
                                  ? CutSizeOf({part.length, part.width}, part.edges, job.bands)
                                  : PartSize{part.length, part.width};
        const bool upright = piece.ySize == size.length && piece.xSize == size.width;
        // Grain plays no role here: a part with fixed grain passes when turned, and a changed
        // grain shows in the labels compared further down.
        const bool turned = piece.xSize == size.length && piece.ySize == size.width;
        if (!upright && !turned) {
            return false;
        }
        ++counts[piece.part];
    }
    // Fewest sheets plans every part, those past the grid's rows too.
    for (std::size_t index = 0; index < job.parts.size(); ++index) {
        const JobPart& part = job.parts[index];
        const int row = static_cast<int>(index);
        // Finds changes the sizes cannot show: 4 pieces of the right size against a quantity that
        // is now 5 fail here. Labels are looked up by the part's row, so parts put in another
        // order differ too unless they are alike.
        if (part.quantity != counts[row] ||
            (plan.labels.hasNames() && plan.labels.name(row) != part.name) ||
            plan.labels.mayTurn(row) != (part.grain == Grain::Free) ||
            plan.labels.material(row) != part.material) {
            return false;
        }
    }
    return true;
}

// A plan on stock took its boards' sizes, not the master plate's.
bool SettingsAsPlanned(const JobSettings& settings, const JobPlan& plan) {
    const PlacementSettings& planned = plan.settings;
    // The texts are compared by the number they convert to, so writing a size differently with the
    // same number is no change.
    const bool masterPlate =
        !plan.stock.empty() || (LeadingNumber(settings.MasterHeight) == planned.masterHeight &&
                                LeadingNumber(settings.MasterWidth) == planned.masterWidth);
    return masterPlate && LeadingNumber(settings.CutThickness) == planned.kerf &&
           settings.rotatable == planned.rotatable;
}

} // namespace

std::vector<std::string> LayoutFileLosses(const Job& job) {
    std::vector<std::string> lost;
    // Adds the words when the condition holds; the order of the calls below is the order of the
    // list.
    const auto note = [&](bool holds, const char* what) {
        if (holds) {
            lost.emplace_back(what);
        }
    };
    note(AnyPart(job, [](const JobPart& part) { return !part.name.empty(); }), "part names");
    note(AnyPart(job, [](const JobPart& part) { return part.grain == Grain::Fixed; }), "grain");
    note(UsesMaterials(job), "materials");
    note(!job.bands.empty() ||
             AnyPart(job, [](const JobPart& part) { return HasEdges(part.edges); }),
         "edge bands");
    note(AnyPart(job, [](const JobPart& part) { return !part.note.empty(); }), "notes");
    note(!job.stock.empty(), "stock");
    // Style and print options count as lost only when they differ from the defaults.
    note(job.settings.style != CutStyle{}, "the cutting style");
    note(job.print != JobPrintOptions{}, "the print options");
    note(job.parts.size() > std::size_t{PlateTable::Rows}, "the parts after row 101");
    return lost;
}

std::vector<std::string> ChangesSincePlan(const Job& job) {
    std::vector<std::string> changes;
    if (!job.plan) {
        return changes;
    }
    const JobPlan& plan = *job.plan;
    if (!PartsAsPlanned(job, plan)) {
        changes.emplace_back("the parts");
    }
    if (!SettingsAsPlanned(job.settings, plan)) {
        changes.emplace_back("the settings");
    }
    // PROCESS knows no style: only a plan on the style asked for keeps it.
    if (job.settings.planner == Planner::FewestSheets && plan.style != job.settings.style) {
        changes.emplace_back("the cutting style");
    }
    return changes;
}

} // namespace korvan
