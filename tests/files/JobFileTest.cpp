/*
 * Checks that a job survives being written as JSON and read back, that a broken file is refused
 * with the place of its fault, and that a job is handed to the engines complete. FullJob builds
 * the job for the round trips in memory and on disk; it maps the job to engine data, plans it and
 * stores the plan in the job. The functions under test return a variant of result and reason, so a
 * std::get for the wrong one throws and fails the test.
 */
#include "files/JobFile.h"

#include "engine/classic/Process.h"
#include "files/JobMapping.h"
#include "files/WorkspaceLayout.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>

namespace korvan {
namespace {

// A job with something in every table, and the plan PROCESS makes of it.
Job FullJob() {
    Job job;
    job.materials = {{"Oak 19", BoardGrain::AlongLength}};
    job.bands = {{"Oak band", 0.8, 30, 1.25}};
    job.stock = {{"Oak 19", {"oak", std::nullopt, 2440, 1220, 30}},
                 {"Oak 19", {"oak offcut", 2, 900, 600, 0, "", StockKind::Offcut}}};
    // The two parts differ in every field but the material: one has fixed grain, bands and a note,
    // the other leaves them out and has a name with a two-byte UTF-8 letter, so both filled and
    // unfilled fields make the trip.
    job.parts = {{"Door",
                  2,
                  720,
                  400,
                  Grain::Fixed,
                  "Oak 19",
                  {"Oak band", "Oak band", "", "Oak band"},
                  "hinges left"},
                 {"Shelf \xc3\xa9", 3, 560, 380, Grain::Free, "Oak 19", {}, ""}};
    job.settings.CutThickness = "3.5";
    job.settings.rotatable = true;
    job.settings.planner = Planner::FewestSheets;
    job.settings.style = {2, FirstCut::AlongWidth, 10.5};
    job.settings.finishedSizes = true;
    job.print = {true, true};
    job.columns = {true, false};
    // Everything above must be set by now, because the engine job is made from it. The labels are
    // copied before the layout is planned and read back, so that the plan can carry the part
    // names.
    auto engine = std::get<EngineJob>(EngineJobOf(job));
    auto workspace = std::make_unique<Workspace>();
    TakeLayout(engine.data, *workspace);
    workspace->labels = engine.labels;
    Process(*workspace);
    // Stored last: the plan is a result of the job's other fields, and changing one of them after
    // this would leave the two out of step.
    job.plan = PlanOf(workspace->layout);
    return job;
}

TEST(JobFile, ReadsBackEveryTableAndThePlan) {
    const Job job = FullJob();
    const auto read = ReadJobText(JobFileText(job));
    ASSERT_TRUE(std::holds_alternative<Job>(read)) << std::get<std::string>(read);
    EXPECT_EQ(std::get<Job>(read), job);
    // The plan shows the same layout again.
    auto again = std::make_unique<Layout>();
    // Comparing the jobs shows only that the plan's data came back. Turning it into a fresh layout
    // and that into a plan again shows it is enough to rebuild the layout, names included.
    TakePlan(*std::get<Job>(read).plan, *again);
    EXPECT_EQ(PlanOf(*again), *job.plan);
    EXPECT_EQ(again->pieceName(0), "Door");
}

TEST(JobFile, RefusesBrokenFilesByTheFaultsPlace) {
    // A valid start that most cases complete with a single fault, so that the reason expected can
    // only be about that fault. It is 39 bytes long; the second case adds 10 more, and the text
    // therefore breaks off at byte 50, counted from 1. Entries in lists are counted from 0, so a
    // fault in the second part is reported at parts[1].
    const std::string head = R"({"format": "korvan-job", "version": 1, )";
    const struct {
        std::string text;
        // Compared in full below, so a change of wording in the reader has to be made here too.
        // The number 1e400 is valid JSON but beyond the largest double, about 1.8e308, and so has
        // a reason of its own.
        std::string reason;
    } cases[] = {
        {"", "it is no JSON document: it breaks off or goes wrong at byte 1"},
        {head + R"("parts": [)", "it is no JSON document: it breaks off or goes wrong at byte 50"},
        {head + R"("parts": [{"quantity": 1e400}]})",
         "it is no JSON document Korvan reads: a number in it is too large"},
        {R"({"format": "korvan-layout", "version": 1, "parts": []})",
         "it is no Korvan job file: its \"format\" is not \"korvan-job\""},
        {R"({"format": "korvan-job", "parts": []})",
         "its version is missing; a job file has a version from 1 up"},
        {R"({"format": "korvan-job", "version": 3, "parts": []})",
         "it was made by a newer Korvan (job version 3); this Korvan reads version 1. Open it "
         "with a newer Korvan"},
        {head + "\"settings\": {}}", "parts is missing; a job file lists its parts, [] for none"},
        {head + R"("parts": [{"quantity": 1, "length": 10, "width": 10}, {"quantity": 1,
            "length": -5, "width": 10}]})",
         "parts[1].length is -5; give a size of at least 1 mm"},
        {head + R"("parts": [{"quantity": 1, "length": 10, "width": 40000}]})",
         "parts[0].width is 40000; give a size of at most 32767 mm"},
        {head + R"("parts": [{"quantity": "two", "length": 10, "width": 10}]})",
         "parts[0].quantity is \"two\"; give a quantity as a whole number from 0 to 10000 pieces"},
        {head + R"("parts": [{"quantity": 1, "length": 10}]})",
         "parts[0].width is missing; give a size from 1 to 32767 mm"},
        {head + R"("parts": [{"quantity": 1, "length": 10, "width": 10, "grain": "yes"}]})",
         "parts[0].grain is \"yes\"; give free or fixed"},
        {head + R"("parts": [{"quantity": 1, "length": 10, "width": 10, "material": "Oak"}]})",
         "parts[0].material is \"Oak\", which the job's materials do not list; add it to "
         "materials or correct the name"},
        {head + R"("parts": [{"quantity": 1, "length": 10, "width": 10,
            "edges": {"width_2": "PVC"}}]})",
         "parts[0].edges.width_2 is \"PVC\", which the job's edge_bands do not list; add it to "
         "edge_bands or correct the name"},
        {head + R"("stock": [{"name": "a", "length": 10, "width": 10},
            {"name": "a", "length": 10, "width": 10}], "parts": []})",
         "stock[1].name \"a\" is given to another board of the stock too; every one needs its "
         "own name"},
        {head + R"("edge_bands": [{"name": "PVC", "thickness": -1}], "parts": []})",
         "edge_bands[0].thickness is -1; give a thickness in mm of 0 or more and at most 100"},
        {head + R"("parts": [], "plan": {"sheet_count": 1, "pieces": [[0, 0, 0, 0, 10]]}})",
         "plan.pieces[0] is [0,0,0,0,10]; give [part, x, y, x size, y size] in whole mm, sizes "
         "of at least 1"},
        {head + R"("parts": [], "plan": {"sheet_count": 2, "pieces": [[0, 0, 0, 10, 10]]}})",
         "plan.sheet_count is 2, but its pieces make 1; plan the job again"},
        {head + R"("parts": [], "settings": {"style": {"stages": 1}}})",
         "settings.style.stages is 1; give 2, 3 or 0 for any number of stages"},
    };
    for (const auto& [text, reason] : cases) {
        const auto read = ReadJobText(text);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << text;
        EXPECT_EQ(std::get<std::string>(read), reason) << text;
    }
}

// Every part reaches the engines, past the grid's 101 rows; a job holds 10000.
TEST(JobFile, EnginesRefuseWhatTheyWouldPlanWrongly) {
    Job job;
    job.parts.resize(150, {"", 1, 10, 10, Grain::Free, "", {}, ""});
    // Only the last part differs, so finding 20 in row 149 proves that this very part arrived. The
    // length is looked up under YSize, the width would be under XSize.
    job.parts[149].length = 20;
    const auto engine = EngineJobOf(job);
    ASSERT_TRUE(std::holds_alternative<EngineJob>(engine));
    const PlateTable& plates = std::get<EngineJob>(engine).data.plates;
    // One row for each of the 150 parts and a closing row whose YSize is zero.
    ASSERT_EQ(plates.rows(), 151);
    EXPECT_EQ(plates.at(149, PlateTable::YSize), 20);
    EXPECT_EQ(plates.at(150, PlateTable::YSize), 0);
    // One part over the limit of 10000; the added parts are copies of the first, so nothing but
    // their number can be the cause.
    job.parts.resize(10001, job.parts[0]);
    EXPECT_EQ(std::get<std::string>(EngineJobOf(job)).substr(0, 24), "the job has 10001 parts;");
}

TEST(JobFile, EnginesTakeEveryRowsAndBoardsMaterial) {
    Job job;
    job.parts.resize(2, {"", 1, 10, 10, Grain::Free, "", {}, ""});
    job.parts[1].material = "HDF 3";
    job.materials = {{"HDF 3", BoardGrain::None}};
    job.stock = {{"HDF 3", {"hdf", std::nullopt, 2440, 1220, 10}}};
    const auto engine = std::get<EngineJob>(EngineJobOf(job));
    // The materials stand in the order of the parts, and the part that names none still has its
    // entry; without it "HDF 3" would slip to the wrong row.
    EXPECT_EQ(engine.labels.materials, (std::vector<std::string>{"", "HDF 3"}));
    EXPECT_EQ(engine.stock.at(0).material, "HDF 3");
}

TEST(JobFile, SavesWholeOrNotAtAll) {
    const test::TempDir temp;
    const auto& folder = temp.path();
    const auto path = folder / "kitchen.kvj";
    const Job job = FullJob();
    // SaveJobFile gives back something that tests true when saving failed, hence ASSERT_FALSE for
    // success. The second save goes to a folder that was never made and must report it.
    ASSERT_FALSE(SaveJobFile(path, job));
    EXPECT_EQ(std::get<Job>(OpenJobFile(path)), job);
    EXPECT_TRUE(SaveJobFile(folder / "missing" / "x.kvj", job));
    // The ending is matched without regard to case.
    EXPECT_TRUE(IsJobFileName("A.KVJ"));
    EXPECT_FALSE(IsJobFileName("a.kvn"));
}

} // namespace
} // namespace korvan
