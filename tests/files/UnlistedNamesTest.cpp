#include "files/UnlistedNames.h"

#include "files/JobFile.h"

#include <gtest/gtest.h>

namespace korvan {
namespace {

// Names typed into parts' cells: the job file reads back only once its lists
// name them, each once, the listed ones as they were.
TEST(UnlistedNames, TypedNamesMakeAJobFileThatReadsBack) {
    Job job;
    job.materials = {{"Birch", BoardGrain::AlongWidth}};
    job.bands = {{"ABS", 2, 30, 1.5}};
    JobPart door{"Door", 2, 720, 400, Grain::Fixed, "Oak", {"PVC", "PVC", "ABS", ""}, ""};
    JobPart shelf{"Shelf", 3, 560, 300, Grain::Free, "Birch", {"", "", "", "Tape"}, ""};
    job.parts = {door, shelf, door};
    JobStock board;
    board.material = "MDF";
    board.sheet = {"MDF 2800", std::nullopt, 2800, 2070, 40};
    job.stock = {board};
    ASSERT_TRUE(std::holds_alternative<std::string>(ReadJobText(JobFileText(job))));

    ListUnlistedNames(job);
    const std::vector<JobMaterial> materials = {
        {"Birch", BoardGrain::AlongWidth}, {"Oak", BoardGrain::AlongLength}, {"MDF", {}}};
    EXPECT_EQ(job.materials, materials);
    const std::vector<EdgeBand> bands = {{"ABS", 2, 30, 1.5}, {"PVC"}, {"Tape"}};
    EXPECT_EQ(job.bands, bands);
    const auto read = ReadJobText(JobFileText(job));
    ASSERT_TRUE(std::holds_alternative<Job>(read)) << std::get<std::string>(read);
    EXPECT_EQ(std::get<Job>(read).parts, job.parts);
}

} // namespace
} // namespace korvan
