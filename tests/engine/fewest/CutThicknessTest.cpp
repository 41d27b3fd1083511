#include "engine/fewest/FewestSheets.h"
#include "engine/fewest/LayoutCheck.h"
#include "engine/fewest/SearchRandom.h"
#include "support/CutReplayCheck.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace korvan {
namespace {

using namespace test;

// A workshop's job: 15 to 30 sizes, one to five of each, from narrow strips
// to half the master plate.
PlateTable WorkshopJob(SearchRandom& random, int height, int width) {
    PlateTable plates;
    const int rows = 15 + random.below(16);
    for (int row = 0; row < rows; ++row) {
        plates.set(row, PlateTable::Quantity, static_cast<std::int16_t>(1 + random.below(5)));
        plates.set(row, PlateTable::YSize,
                   static_cast<std::int16_t>(40 + random.below(height / 2 - 40)));
        plates.set(row, PlateTable::XSize,
                   static_cast<std::int16_t>(40 + random.below(width / 2 - 40)));
    }
    return plates;
}

// Every cut of the cut list of a PROCESS or fewest-sheets layout goes where
// the blade fits whole: replayed with a blade of the cutting thickness, the
// cuts give exactly the placed pieces. Each layout is also one the layout
// check accepts, so the check and the cut finder agree.
TEST(CutThickness, NoCutIsThinnerThanTheBladeOnGeneratedJobs) {
    const int stocks[][2] = {{1220, 2440}, {2440, 1220}, {2070, 2800}, {1250, 3050}};
    SearchRandom random(19);
    for (int run = 0; run < 40; ++run) {
        const auto& stock = stocks[run % 4];
        const int kerf = 3 + random.below(8);
        const ProcessInput input{WorkshopJob(random, stock[0], stock[1]), std::to_string(stock[0]),
                                 std::to_string(stock[1]), std::to_string(kerf),
                                 random.below(2) == 0};
        SCOPED_TRACE("run " + std::to_string(run) + ", cutting thickness " + std::to_string(kerf));
        auto classic = std::make_unique<Layout>();
        ASSERT_EQ(Process(input, *classic).status, ProcessStatus::Complete);
        auto fewest = std::make_unique<Layout>();
        ASSERT_EQ(ProcessFewestSheets(input, *fewest, {1, false}).status, ProcessStatus::Complete);
        for (const Layout* layout : {classic.get(), fewest.get()}) {
            const auto fault = CheckLayout(*layout, input.plates, kerf, input.rotatable);
            EXPECT_FALSE(fault) << *fault;
            const auto cuts = CheckCutsReproducePieces(*layout, kerf);
            EXPECT_FALSE(cuts) << *cuts;
        }
    }
}

} // namespace
} // namespace korvan
