#include "files/ListedBands.h"

#include "files/JobFile.h"
#include "files/JobMapping.h"

#include <gtest/gtest.h>

namespace korvan {
namespace {

// Bands and materials typed into parts' cells: the job file reads back only
// once its lists name them, each once, the listed ones as they were.
TEST(ListedBands, TypedBandsMakeAJobFileThatReadsBack) {
    Job job;
    job.bands = {{"ABS", 2, 30, 1.5}};
    JobPart door{"Door", 2, 720, 400, Grain::Fixed, "Oak", {"PVC", "PVC", "ABS", ""}, ""};
    JobPart shelf{"Shelf", 3, 560, 300, Grain::Free, "", {"", "", "", "Tape"}, ""};
    job.parts = {door, shelf, door};
    ListMaterials(job);
    ASSERT_TRUE(std::holds_alternative<std::string>(ReadJobText(JobFileText(job))));

    ListBands(job);
    const std::vector<EdgeBand> bands = {{"ABS", 2, 30, 1.5}, {"PVC"}, {"Tape"}};
    EXPECT_EQ(job.bands, bands);
    const auto read = ReadJobText(JobFileText(job));
    ASSERT_TRUE(std::holds_alternative<Job>(read)) << std::get<std::string>(read);
    EXPECT_EQ(std::get<Job>(read).parts, job.parts);
}

} // namespace
} // namespace korvan
