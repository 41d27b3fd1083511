#include "report/RackAfterJob.h"

#include "HandLayout.h"

#include <gtest/gtest.h>

namespace korvan {
namespace {

StockSheet Kind(const char* name, std::optional<int> quantity, double cost,
                StockKind kind = StockKind::Board) {
    return {name, quantity, 1500, 1000, cost, "", kind};
}

const OffcutJob Kitchen{"kitchen.csv", "2025-01-31"};
const OffcutKeeping Keeping{100, 100, 0};

// Four master plates 1000 x 1500 written by hand, each on a board of the
// rack: a piece 1000 x 1000 at the top leaves one offcut 1000 wide and 496
// long under a 4 mm cut, a piece of the whole plate none. Plates 1 and 2
// are identical and on the same board, one run.
std::unique_ptr<Layout> FourSheets() {
    auto layout = test::LayoutOf(
        {{{0, 0, 1000, 1000}}, {{0, 0, 1000, 1000}}, {{0, 0, 1000, 1500}}, {{0, 0, 1000, 1000}}});
    for (const char* board : {"board", "board", "rest", "unlimited"})
        layout->stock.push_back({board, 1000, 1500, board == std::string("rest") ? 0.0 : 10.0});
    return layout;
}

// The rack after the job, worked out from the layout by hand: the boards cut
// come off (one of a kind per plate), the rest's last one leaves the list,
// the unlimited board stays so, and the offcuts of the run are one kind.
TEST(RackAfterJob, TakesTheBoardsCutAndAddsTheOffcutsKept) {
    const StockList rack = {Kind("board", 3, 10), Kind("spare", 2, 10),
                            Kind("rest", 1, 0, StockKind::Offcut), Kind("unlimited", {}, 10)};
    const auto after = RackAfterJob(rack, *FourSheets(), 4, Keeping, Kitchen);
    ASSERT_TRUE(std::holds_alternative<StockList>(after)) << std::get<UserMessage>(after).text;
    const StockList expected = {
        Kind("board", 1, 10),
        Kind("spare", 2, 10),
        Kind("unlimited", {}, 10),
        {"offcut 1-1 of sheets 1-2 (1500x1000) from kitchen.csv on 2025-01-31", 2, 496, 1000, 0, "",
         StockKind::Offcut},
        {"offcut 4-1 of sheet 4 (1500x1000) from kitchen.csv on 2025-01-31", 1, 496, 1000, 0, "",
         StockKind::Offcut},
    };
    EXPECT_EQ(std::get<StockList>(after), expected);
    // Offcuts smaller than the minimum stay off the rack.
    const auto none = RackAfterJob(rack, *FourSheets(), 4, {500, 500, 0}, Kitchen);
    EXPECT_EQ(std::get<StockList>(none).size(), 3u);
}

// The same job cut twice on one day gives offcuts of the same names: the
// second time they add to the first ones' quantities; a name another kind
// holds gets a number.
TEST(RackAfterJob, OffcutsOfTheSameNameAndSizeAddUp) {
    const StockList rack = {Kind("board", {}, 10), Kind("rest", {}, 0, StockKind::Offcut),
                            Kind("unlimited", {}, 10),
                            Kind("offcut 4-1 of sheet 4 (1500x1000) from kitchen.csv on "
                                 "2025-01-31",
                                 1, 0, StockKind::Offcut)};
    const auto once = RackAfterJob(rack, *FourSheets(), 4, Keeping, Kitchen);
    const auto twice = RackAfterJob(std::get<StockList>(once), *FourSheets(), 4, Keeping, Kitchen);
    ASSERT_TRUE(std::holds_alternative<StockList>(twice));
    const StockList& after = std::get<StockList>(twice);
    ASSERT_EQ(after.size(), 6u);
    EXPECT_EQ(after[3].name, "offcut 4-1 of sheet 4 (1500x1000) from kitchen.csv on 2025-01-31");
    EXPECT_EQ(after[3].quantity, 1); // 1500 x 1000, not the offcut's size
    EXPECT_EQ(after[4].name, "offcut 1-1 of sheets 1-2 (1500x1000) from kitchen.csv on 2025-01-31");
    EXPECT_EQ(after[4].quantity, 4);
    EXPECT_EQ(after[5].name,
              "offcut 4-1 of sheet 4 (1500x1000) from kitchen.csv on 2025-01-31 (2)");
    EXPECT_EQ(after[5].quantity, 2);
}

StockSheet Of(const char* material, StockSheet kind) {
    kind.material = material;
    return kind;
}

// FourSheets of two materials: plates 1 and 2 on Oak's "board", plates 3 and
// 4 on HDF's "board", which has the same name, size and cost.
std::unique_ptr<Layout> TwoMaterials() {
    auto layout = FourSheets();
    for (std::size_t sheet : {2u, 3u})
        layout->stock[sheet] = layout->stock[0];
    layout->materials = {"Oak 19", "Oak 19", "HDF 3", "HDF 3"};
    return layout;
}

// Names are unique only within a material: each plate takes its board of its
// own material, each offcut goes on with its master plate's material, and an
// offcut's name another material holds needs no number.
TEST(RackAfterJob, BoardsAreFoundByMaterialAndName) {
    const std::string run = "offcut 1-1 of sheets 1-2 (1500x1000) from kitchen.csv on 2025-01-31";
    const StockList rack = {Of("Oak 19", Kind("board", 3, 10)), Of("HDF 3", Kind("board", 2, 10)),
                            Of("HDF 3", Kind(run.c_str(), 1, 0, StockKind::Offcut))};
    const auto after = RackAfterJob(rack, *TwoMaterials(), 4, Keeping, Kitchen);
    ASSERT_TRUE(std::holds_alternative<StockList>(after)) << std::get<UserMessage>(after).text;
    const StockList expected = {
        Of("Oak 19", Kind("board", 1, 10)),
        rack[2],
        {run, 2, 496, 1000, 0, "Oak 19", StockKind::Offcut},
        {"offcut 4-1 of sheet 4 (1500x1000) from kitchen.csv on 2025-01-31", 1, 496, 1000, 0,
         "HDF 3", StockKind::Offcut},
    };
    EXPECT_EQ(std::get<StockList>(after), expected);

    // A rack without materials is the job's one material, whatever its plates
    // are called, and so are its offcuts.
    auto oak = FourSheets();
    oak->materials.assign(4, "Oak 19");
    const auto plain = RackAfterJob(
        {Kind("board", 3, 10), Kind("rest", 1, 0, StockKind::Offcut), Kind("unlimited", {}, 10)},
        *oak, 4, Keeping, Kitchen);
    ASSERT_TRUE(std::holds_alternative<StockList>(plain)) << std::get<UserMessage>(plain).text;
    for (const StockSheet& kind : std::get<StockList>(plain))
        EXPECT_EQ(kind.material, "") << kind.name;

    // A board of the plate's name in another material is no board of it.
    const auto refused = RackAfterJob({rack[0]}, *TwoMaterials(), 4, Keeping, Kitchen);
    ASSERT_TRUE(std::holds_alternative<UserMessage>(refused));
    EXPECT_NE(std::get<UserMessage>(refused).text.find(
                  "Master plate 3 was planned on \"board\" of HDF 3 (1500x1000 mm), which the "
                  "rack does not hold now."),
              std::string::npos)
        << std::get<UserMessage>(refused).text;
}

// A layout that was not planned on this rack is refused, never half taken.
TEST(RackAfterJob, RefusesALayoutNotPlannedOnTheRack) {
    const StockList rack = {Kind("board", 1, 10), Kind("rest", 1, 0, StockKind::Offcut),
                            Kind("unlimited", {}, 10)};
    StockList resized = rack;
    resized[1].length = 1400;
    const auto planned = FourSheets();
    auto withoutStock = FourSheets();
    withoutStock->stock.clear();
    const struct {
        const char* what;
        StockList rack;
        const Layout& layout;
        const char* says;
    } cases[] = {
        {"no stock", rack, *withoutStock, "was not planned on the rack's stock"},
        {"more than the rack holds", rack, *planned,
         "The job cuts 2 of \"board\", and the rack holds 1."},
        {"a board no longer there",
         {rack[0], rack[2]},
         *planned,
         "Master plate 3 was planned on \"rest\" (1500x1000 mm), which the rack does not hold "
         "now."},
        {"a board of another size", resized, *planned, "at that size and cost"},
    };
    for (const auto& c : cases) {
        const auto after = RackAfterJob(c.rack, c.layout, 4, Keeping, Kitchen);
        ASSERT_TRUE(std::holds_alternative<UserMessage>(after)) << c.what;
        const std::string& text = std::get<UserMessage>(after).text;
        EXPECT_NE(text.find(c.says), std::string::npos) << c.what << ": " << text;
        EXPECT_NE(text.find("The rack was left as it was."), std::string::npos) << text;
    }
}

} // namespace
} // namespace korvan
