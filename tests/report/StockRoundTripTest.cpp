#include "engine/classic/Process.h"
#include "engine/fewest/StockPlan.h"
#include "files/StockList.h"
#include "report/OffcutList.h"
#include "support/StockCheck.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <unordered_set>

namespace korvan {
namespace {

PlateTable Plates(int quantity, int ySize, int xSize) {
    PlateTable plates;
    plates.set(0, PlateTable::Quantity, static_cast<std::int16_t>(quantity));
    plates.set(0, PlateTable::YSize, static_cast<std::int16_t>(ySize));
    plates.set(0, PlateTable::XSize, static_cast<std::int16_t>(xSize));
    return plates;
}

StockList Read(const std::string& csv) {
    auto read = ReadStockList(csv);
    EXPECT_TRUE(std::holds_alternative<StockList>(read)) << csv;
    return std::holds_alternative<StockList>(read) ? std::get<StockList>(read) : StockList{};
}

// Job 1 cuts a half board and keeps its offcuts; job 2 reads them back
// beside the bought board and cuts its small pieces from an offcut, at no
// cost, and every sheet is sound at its own size.
TEST(StockRoundTrip, OffcutsOfOneJobAreUsedFirstByTheNext) {
    const StockList bought = Read("name,length,width,cost\nboard,2440,1220,30\n");
    const PlateTable first = Plates(1, 1200, 1220);
    const ProcessInput job1{first, "1", "1", "4", false};
    auto layout = std::make_unique<Layout>();
    ASSERT_EQ(PlanOnStock(job1, bought, *layout).status, StockStatus::Complete);
    test::ExpectSoundOnStock(*layout, job1, bought);

    int kept = 0;
    const std::string offcuts =
        OffcutList(*layout, 4, {600, 400, 0}, {"half board.csv", "2025-01-31"}, kept);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(offcuts,
              "name,quantity,length,width,cost,kind\n"
              "offcut 1-1 of sheet 1 (2440x1220) from half board.csv on 2025-01-31,1,1236,1220,0,"
              "offcut\n");
    StockList stock = Read(offcuts);
    stock.insert(stock.end(), bought.begin(), bought.end());

    const PlateTable second = Plates(4, 500, 500);
    const ProcessInput job2{second, "1", "1", "4", false};
    ASSERT_EQ(PlanOnStock(job2, stock, *layout).status, StockStatus::Complete);
    test::ExpectSoundOnStock(*layout, job2, stock);
    ASSERT_EQ(layout->stock.size(), 1u);
    EXPECT_EQ(layout->stock.front().name,
              "offcut 1-1 of sheet 1 (2440x1220) from half board.csv on 2025-01-31");
    EXPECT_EQ(layout->stock.front().cost, 0);
}

// Two jobs of 1500 master plates each leave 3000 offcuts; each list reads
// back whole, and the names of the two lists differ, so they can be given
// together.
TEST(StockRoundTrip, TwoJobsOffcutListsOf3000RowsReadBackTogether) {
    const PlateTable plates = Plates(1500, 1400, 900);
    auto layout = std::make_unique<Layout>();
    ASSERT_EQ(Process({plates, "1500", "1000", "5", false}, *layout).status,
              ProcessStatus::Complete);
    std::unordered_set<std::string> names;
    for (const OffcutJob& job :
         {OffcutJob{"kitchen.csv", "2025-01-31"}, OffcutJob{"wardrobe.kvn", "2025-01-31"},
          OffcutJob{"kitchen.csv", "2025-02-01"}}) {
        int kept = 0;
        const StockList stock = Read(OffcutList(*layout, 5, {10, 10, 0}, job, kept));
        EXPECT_EQ(kept, 3000);
        ASSERT_EQ(stock.size(), 3000u);
        EXPECT_EQ(stock.back().name,
                  "offcut 1500-2 of sheet 1500 (1500x1000) from " + job.file + " on " + job.date);
        for (const StockSheet& sheet : stock)
            EXPECT_TRUE(names.insert(sheet.name).second) << sheet.name;
    }
}

// A job's file name may hold what a CSV field cannot carry bare, and a cost
// any fraction.
TEST(StockRoundTrip, OffcutNamesKeepAnyFileName) {
    const PlateTable plates = Plates(1, 1400, 900);
    auto layout = std::make_unique<Layout>();
    ASSERT_EQ(Process({plates, "1500", "1000", "5", false}, *layout).status,
              ProcessStatus::Complete);
    const OffcutJob job = OffcutJobOf("/jobs/Küche \"A\", 2;\nb.csv", "-", 0);
    EXPECT_EQ(job.file, "Küche \"A\", 2;\nb.csv");
    EXPECT_EQ(OffcutJobOf("-", "out/rest\xE9.csv", 0).file, "rest\u00E9.csv"); // Windows-1252
    int kept = 0;
    const StockList stock = Read(OffcutList(*layout, 5, {10, 10, 1.234}, job, kept));
    ASSERT_EQ(stock.size(), 2u);
    EXPECT_EQ(stock.front().name,
              "offcut 1-1 of sheet 1 (1500x1000) from Küche \"A\", 2; b.csv on " + job.date);
    EXPECT_EQ(stock.front().cost, 1.234); // three decimals, not a thousands group
}

} // namespace
} // namespace korvan
