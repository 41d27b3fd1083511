/*
 * Checks two lists of plain phrases about a job: what a layout file would lose of it, and what has
 * changed since its plan was made. Both tables of cases work alike: a fresh job is built, one
 * function changes it, and the list must then equal the expected one exactly. TwoParts gives a job
 * that loses nothing, and Planned adds names, rotation and a plan that agrees with them, so
 * whatever is reported comes from the change.
 */
#include "files/JobLosses.h"

#include "files/JobMapping.h"

#include <functional>
#include <gtest/gtest.h>

namespace korvan {
namespace {

// Leaves the other fields at their defaults, which a layout file can do without.
JobPart Sized(int quantity, int length, int width) {
    JobPart part;
    part.quantity = quantity;
    part.length = length;
    part.width = width;
    return part;
}

Job TwoParts() {
    Job job;
    job.parts = {Sized(2, 600, 400), Sized(1, 300, 200)};
    return job;
}

TEST(LayoutFileLosses, NamesEachThingALayoutFileCannotKeep) {
    struct Case {
        const char* what;
        std::function<void(Job&)> change;
    };
    // The names double as the expected phrases, so each change may cause its own loss and no
    // other. The last case has 102 parts, one more than the grid's 101 rows.
    const Case cases[] = {
        {"part names", [](Job& job) { job.parts[1].name = "Door"; }},
        {"grain", [](Job& job) { job.parts[0].grain = Grain::Fixed; }},
        {"materials",
         [](Job& job) {
             job.materials = {{"Oak", BoardGrain::AlongLength}};
         }},
        {"edge bands", [](Job& job) { job.parts[0].edges.width2 = "ABS"; }},
        {"notes", [](Job& job) { job.parts[1].note = "drill first"; }},
        {"stock",
         [](Job& job) {
             job.stock = {{"", {"A", 2, 2440, 1220, 0}}};
         }},
        {"the cutting style", [](Job& job) { job.settings.style.stages = 2; }},
        {"the print options", [](Job& job) { job.print.cutLists = true; }},
        {"the parts after row 101", [](Job& job) { job.parts.resize(102, Sized(1, 10, 10)); }},
    };
    // The unchanged job comes first: if it already lost something, the cases below would prove
    // nothing.
    EXPECT_TRUE(LayoutFileLosses(TwoParts()).empty());
    for (const Case& each : cases) {
        Job job = TwoParts();
        each.change(job);
        EXPECT_EQ(LayoutFileLosses(job), std::vector<std::string>{each.what}) << each.what;
    }
    // Settings texts, rotation and the plan are what a layout file keeps or
    // makes again.
    Job kept = TwoParts();
    kept.settings.rotatable = true;
    kept.settings.CutThickness = "3.2";
    kept.plan = JobPlan{};
    EXPECT_TRUE(LayoutFileLosses(kept).empty());
}

// A plan of the two parts as PROCESS would make it with the job's settings:
// three pieces, the second part's turned.
Job Planned() {
    Job job = TwoParts();
    job.parts[0].name = "Side";
    job.parts[1].name = "Shelf";
    job.settings.rotatable = true;
    JobPlan plan;
    plan.settings = {1500, 1000, 5, true};
    plan.labels.names = {"Side", "Shelf"};
    plan.SheetCount = 1;
    // Each piece is its part, x, y, x size and y size. The first part is 600 long and 400 wide and
    // stands with its length along y; the second copy starts at 405, which is 400 and the blade of
    // 5. The third piece lies with its length of 300 along x, at y 605, below the 600 and another
    // blade.
    plan.pieces = {{0, 0, 0, 400, 600}, {0, 405, 0, 400, 600}, {1, 0, 605, 300, 200}};
    job.plan = plan;
    return job;
}

TEST(ChangesSincePlan, SaysWhatChangedSinceThePlanWasMade) {
    struct Case {
        const char* name;
        std::function<void(Job&)> change;
        // The values count, not how they are written: "5.0 mm" is still the 5 of the plan, while
        // "4" is a change.
        std::vector<std::string> changes;
    };
    const Case cases[] = {
        {"nothing", [](Job&) {}, {}},
        {"a quantity", [](Job& job) { job.parts[0].quantity = 3; }, {"the parts"}},
        {"a size", [](Job& job) { job.parts[1].width = 250; }, {"the parts"}},
        {"a name", [](Job& job) { job.parts[1].name = "Door"; }, {"the parts"}},
        {"grain", [](Job& job) { job.parts[0].grain = Grain::Fixed; }, {"the parts"}},
        // A part moved to another material belongs on other boards.
        {"a material", [](Job& job) { job.parts[1].material = "HDF 3"; }, {"the parts"}},
        {"materials as planned",
         [](Job& job) {
             // The plan and the parts are given the same materials, which must agree part by part
             // for no change to be seen.
             job.plan->labels.materials = {"Oak 19", "HDF 3"};
             job.parts[0].material = "Oak 19";
             job.parts[1].material = "HDF 3";
         },
         {}},
        {"a new part", [](Job& job) { job.parts.push_back(Sized(1, 50, 50)); }, {"the parts"}},
        {"the blade", [](Job& job) { job.settings.CutThickness = "4"; }, {"the settings"}},
        {"the same blade written otherwise",
         [](Job& job) { job.settings.CutThickness = "5.0 mm"; },
         {}},
        {"rotation and a note",
         [](Job& job) {
             // Two changes at once, of which just the rotation is reported, as a note has no
             // effect on the layout.
             job.settings.rotatable = false;
             job.parts[0].note = "edge first";
         },
         {"the settings"}},
        {"the style of a fewest sheets plan",
         [](Job& job) {
             // The style is reported under this planner only; the last case changes it without
             // setting the planner and expects nothing.
             job.settings.planner = Planner::FewestSheets;
             job.settings.style.stages = 3;
         },
         {"the cutting style"}},
        {"the style PROCESS does not know", [](Job& job) { job.settings.style.stages = 3; }, {}},
    };
    for (const Case& each : cases) {
        Job job = Planned();
        each.change(job);
        EXPECT_EQ(ChangesSincePlan(job), each.changes) << each.name;
    }
    // Without a plan there is nothing to compare with.
    Job unplanned = TwoParts();
    EXPECT_TRUE(ChangesSincePlan(unplanned).empty());
}

// A job longer than the grid is planned whole by fewest sheets, so a change
// past the grid's 101 rows is a change since the plan too.
TEST(ChangesSincePlan, SeesPartsPastTheGrid) {
    Job job;
    job.settings.planner = Planner::FewestSheets;
    JobPlan plan;
    plan.settings = {1500, 1000, 5, false};
    plan.SheetCount = 1;
    for (int part = 0; part < 120; ++part) {
        // Each part has a width of its own, from 10 to 129, so no part can pass for another. The
        // pieces are 15 apart: 10 for the length along y and 5 for the blade.
        job.parts.push_back(Sized(1, 10, 10 + part));
        plan.pieces.push_back({part, 0, 15 * part, 10 + part, 10});
    }
    job.plan = plan;
    EXPECT_TRUE(ChangesSincePlan(job).empty());
    // Index 110 lies past the grid's last row, which is index 100.
    job.parts[110].quantity = 2;
    EXPECT_EQ(ChangesSincePlan(job), std::vector<std::string>{"the parts"});
}

// On stock the plan's master plate is the boards', not the settings' size.
TEST(ChangesSincePlan, APlanOnStockKeepsToItsBoards) {
    Job job = Planned();
    job.plan->stock = {{"A", 1000, 1500, 30}};
    // Planned had 1500 here, so the plan no longer agrees with the job's settings, and still no
    // change may be reported.
    job.plan->settings.masterHeight = 2440;
    EXPECT_TRUE(ChangesSincePlan(job).empty());
}

} // namespace
} // namespace korvan
