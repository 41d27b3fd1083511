#include "engine/fewest/StockPlan.h"
#include "files/StockList.h"
#include "report/OffcutList.h"
#include "support/StockCheck.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>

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
    const std::string offcuts = OffcutList(*layout, 4, {600, 400, 0}, kept);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(offcuts, "name,quantity,length,width,cost\n"
                       "offcut 1-1 of sheet 1 (2440x1220),1,1236,1220,0\n");
    StockList stock = Read(offcuts);
    stock.insert(stock.end(), bought.begin(), bought.end());

    const PlateTable second = Plates(4, 500, 500);
    const ProcessInput job2{second, "1", "1", "4", false};
    ASSERT_EQ(PlanOnStock(job2, stock, *layout).status, StockStatus::Complete);
    test::ExpectSoundOnStock(*layout, job2, stock);
    ASSERT_EQ(layout->stock.size(), 1u);
    EXPECT_EQ(layout->stock.front().name, "offcut 1-1 of sheet 1 (2440x1220)");
    EXPECT_EQ(layout->stock.front().cost, 0);
}

} // namespace
} // namespace korvan
