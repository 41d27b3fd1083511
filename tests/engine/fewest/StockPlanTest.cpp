#include "engine/fewest/StockPlan.h"

#include "EngineTestSupport.h"
#include "engine/fewest/LayoutCheck.h"
#include "support/StockCheck.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace korvan {
namespace {

using namespace test;

StockSheet Board(const char* name, int length, int width, double cost,
                 std::optional<int> quantity = std::nullopt) {
    return {name, quantity, length, width, cost};
}

std::string Used(const Layout& layout) {
    std::string names;
    for (const SheetStock& sheet : layout.stock)
        names += sheet.name + " ";
    return names;
}

// Small jobs whose cheapest plan is known; rows are (quantity, Y size, X size).
TEST(StockPlan, FindsTheCheapestPlan) {
    struct Case {
        const char* what;
        PlateTable plates;
        StockList stock;
        double cost;
        int sheets;
    };
    const Case cases[] = {
        {"equal cost: the fewest sheets",
         Plates({{4, 500, 500}}),
         {Board("small", 500, 500, 0.25), Board("large", 1000, 1000, 1)},
         1,
         1},
        {"offcuts at no cost go first",
         Plates({{1, 500, 300}, {2, 1000, 1000}}),
         {Board("board", 2440, 1220, 30), Board("offcut", 600, 400, 0, 1)},
         30,
         2},
        {"a limited quantity, then the next best",
         Plates({{3, 1000, 1000}}),
         {Board("small", 1000, 1000, 1, 1), Board("big", 2000, 1000, 5)},
         6,
         2},
        {"the last sheet on cheaper stock",
         Plates({{5, 1000, 1000}}),
         {Board("big", 2000, 2000, 4), Board("small", 1000, 1000, 1.5)},
         5.5,
         2},
        {"empty cost is area: the smaller board",
         Plates({{2, 700, 500}}),
         {Board("2800x2070", 2800, 2070, 5.796), Board("2440x1220", 2440, 1220, 2.9768)},
         2.9768,
         1},
    };
    for (const Case& c : cases) {
        const ProcessInput input{c.plates, "1", "1", "0", false};
        auto layout = std::make_unique<Layout>();
        const StockResult result = PlanOnStock(input, c.stock, *layout);
        ASSERT_EQ(result.status, StockStatus::Complete) << c.what;
        double cost = 0;
        for (const SheetStock& sheet : layout->stock)
            cost += sheet.cost;
        EXPECT_NEAR(cost, c.cost, 1e-9) << c.what << ": " << Used(*layout);
        EXPECT_EQ(layout->SheetCount, c.sheets) << c.what << ": " << Used(*layout);
        ExpectSoundOnStock(*layout, input, c.stock);
    }
}

// Where an offcut does at the cost of a bought board, the offcut is cut, the
// board listed first or not; an offcut that costs more, or that takes more
// sheets, is not.
TEST(StockPlan, TiesGoToOffcuts) {
    const auto offcut = [](const char* name, int length, int width, double cost, int quantity) {
        StockSheet sheet = Board(name, length, width, cost, quantity);
        sheet.kind = StockKind::Offcut;
        return sheet;
    };
    struct Case {
        const char* what;
        PlateTable plates;
        StockList stock;
        const char* used;
    };
    const Case cases[] = {
        {"the same size and cost",
         Plates({{2, 700, 500}, {3, 500, 400}}),
         {Board("board", 2440, 1220, 30), offcut("rest", 2440, 1220, 30, 1)},
         "rest "},
        {"a smaller offcut at the board's cost",
         Plates({{1, 900, 900}}),
         {Board("board", 2000, 1000, 1), offcut("rest", 1000, 1000, 1, 1)},
         "rest "},
        {"the offcuts first, then the board",
         Plates({{3, 1000, 1000}}),
         {Board("board", 1000, 1000, 1), offcut("rest", 1000, 1000, 1, 2)},
         "rest rest board "},
        {"an offcut that costs more",
         Plates({{1, 900, 900}}),
         {Board("board", 1000, 1000, 1), offcut("rest", 1000, 1000, 1.5, 1)},
         "board "},
        {"fewer sheets before offcuts",
         Plates({{2, 1000, 1000}}),
         {Board("board", 2000, 1000, 0), offcut("rest", 1000, 1000, 0, 2)},
         "board "},
    };
    for (const Case& c : cases) {
        const ProcessInput input{c.plates, "1", "1", "0", false};
        auto layout = std::make_unique<Layout>();
        ASSERT_EQ(PlanOnStock(input, c.stock, *layout).status, StockStatus::Complete) << c.what;
        std::string used = Used(*layout);
        EXPECT_EQ(used, c.used) << c.what;
        ExpectSoundOnStock(*layout, input, c.stock);
    }
}

// A mixed job with the cutting thickness and rotation, on three sizes, one
// limited: sound, and the same plan on every run.
TEST(StockPlan, MixedJobIsSoundAndRepeatable) {
    const PlateTable plates =
        Plates({{7, 800, 600}, {5, 1300, 400}, {9, 350, 270}, {3, 2000, 900}});
    const StockList stock{Board("A", 2440, 1220, 31), Board("B", 2800, 2070, 52, 2),
                          Board("C", 3050, 1530, 44)};
    const ProcessInput input{plates, "1", "1", "4.5", true};
    auto first = std::make_unique<Layout>();
    auto second = std::make_unique<Layout>();
    ASSERT_EQ(PlanOnStock(input, stock, *first, {2}).status, StockStatus::Complete);
    ASSERT_EQ(PlanOnStock(input, stock, *second, {2}).status, StockStatus::Complete);
    ExpectSoundOnStock(*first, input, stock);
    EXPECT_EQ(*first, *second);
    // Each master plate is checked against its own stock, not the largest.
    second->stock.front().ySize -= 1000;
    const auto fault = CheckLayout(*second, plates, 4.5, true);
    ASSERT_TRUE(fault);
    EXPECT_NE(fault->find("master plate 1: a piece"), std::string::npos) << *fault;
}

// The one large board is the cheapest per area, and nine small pieces cover
// it better than with the long piece; the long piece fits nothing else.
TEST(StockPlan, KeepsTheOnlyBoardALongPieceFitsForIt) {
    const PlateTable plates = Plates({{1, 100, 950}, {20, 330, 330}});
    const StockList stock{Board("large", 1000, 1000, 0.5, 1), Board("small", 350, 350, 1, 20)};
    const ProcessInput input{plates, "1", "1", "0", false};
    auto layout = std::make_unique<Layout>();
    const StockResult result = PlanOnStock(input, stock, *layout);
    ASSERT_EQ(result.status, StockStatus::Complete) << (result.message ? result.message->text : "");
    ExpectSoundOnStock(*layout, input, stock);
    EXPECT_NE(Used(*layout).find("large"), std::string::npos) << Used(*layout);
}

// The message lists the pieces left over by part: its name, else its plate
// rows; a part with grain that fits only turned is too large, not short of
// sheets.
TEST(StockPlan, ListsThePiecesThatDoNotFitAndKeepsTheLayout) {
    const StockList small{Board("small", 1000, 1000, 1, 2)};
    PartLabels named;
    named.names = {"Door", "Shelf"};
    named.grain = {Grain::Fixed, Grain::Free};
    struct Case {
        PlateTable plates;
        StockList stock;
        const PartLabels* labels;
        std::string message;
    };
    const Case cases[] = {
        {Plates({{2, 1200, 500}, {3, 400, 400}, {1, 1200, 500}}), small, nullptr,
         "3 pieces are larger than every stock sheet (quantity x length x width):\r\n"
         "  3 x 1200 x 500 mm, plate rows 1 and 3\r\nAdd a larger stock sheet, or make these "
         "pieces smaller."},
        {Plates({{1, 500, 1100}, {2, 400, 400}}),
         {Board("long", 1200, 600, 1, 5)},
         &named,
         "1 piece is larger than every stock sheet (quantity x length x width):\r\n"
         "  1 x 500 x 1100 mm, 'Door' (grain: never turned)\r\nAdd a larger stock sheet, or "
         "make this piece smaller."},
        {Plates({{3, 1000, 1000}, {1, 200, 200}}), small, nullptr,
         "The stock runs out: 2 pieces do not fit on the sheets there are (quantity x length x "
         "width):\r\n  1 x 1000 x 1000 mm, plate row 1\r\n  1 x 200 x 200 mm, plate row 2\r\nAdd "
         "more stock sheets or larger ones and try again."},
        {Plates({{2, 1000, 1000}, {1, 200, 200}}), small, &named,
         "The stock runs out: 1 piece does not fit on the sheets there are (quantity x length x "
         "width):\r\n  1 x 200 x 200 mm, 'Shelf'\r\nAdd more stock sheets or larger ones and try "
         "again."},
    };
    for (const Case& c : cases) {
        const ProcessInput input{c.plates, "1", "1", "0", true, c.labels};
        auto layout = std::make_unique<Layout>();
        layout->SheetCount = 7; // stands for the last layout
        const StockResult result = PlanOnStock(input, c.stock, *layout);
        EXPECT_EQ(result.status, StockStatus::NotEnoughStock);
        ASSERT_TRUE(result.message);
        EXPECT_EQ(result.message->text, c.message);
        EXPECT_EQ(layout->SheetCount, 7);
    }
}

double CostOf(const Layout& layout) {
    double cost = 0;
    for (const SheetStock& sheet : layout.stock)
        cost += sheet.cost;
    return cost;
}

// The plan's cost, or -1 when there is none.
double PlannedCost(const PlateTable& plates, const StockList& stock, const FewestSheetsOptions& o) {
    const ProcessInput input{plates, "1", "1", "4", true};
    auto layout = std::make_unique<Layout>();
    if (PlanOnStock(input, stock, *layout, o).status != StockStatus::Complete)
        return -1;
    ExpectSoundOnStock(*layout, input, stock);
    return CostOf(*layout);
}

// Follow-up jobs: the offcuts an earlier job left, free, before the boards
// bought (as korvan-cli --stock offcuts.csv --stock stock.csv takes them).
// More stock at no cost never makes a plan dearer. These follow-up jobs of
// generated parts lists (bench/random-parts-list) once bought a sheet more
// with the offcuts than without them.
TEST(StockPlan, FreeOffcutsNeverMakeAPlanDearer) {
    const StockList boards{Board("A", 2440, 1220, 31), Board("B", 2800, 2070, 52),
                           Board("C", 3050, 1530, 44)};
    struct Case {
        PlateTable plates;
        std::vector<std::pair<int, int>> offcuts; // length, width
    };
    const Case cases[] = {
        {Plates({{6, 1783, 668}, {6, 1230, 744}, {6, 1457, 502}, {6, 824, 419}}),
         {{779, 388},
          {335, 2070},
          {779, 388},
          {388, 2070},
          {757, 606},
          {2800, 419},
          {260, 1647},
          {758, 1220}}},
        {Plates({{3, 640, 1079},
                 {3, 911, 997},
                 {3, 1651, 1081},
                 {3, 531, 364},
                 {3, 82, 104},
                 {3, 1258, 518},
                 {3, 426, 824},
                 {3, 920, 1016},
                 {3, 472, 167},
                 {3, 1667, 114},
                 {3, 431, 450}}),
         {{350, 364}, {269, 655}, {587, 1220}, {211, 721}}},
        {Plates({{8, 1795, 966},
                 {8, 990, 608},
                 {8, 677, 869},
                 {8, 1214, 509},
                 {8, 306, 1013},
                 {8, 1511, 549},
                 {8, 1073, 834},
                 {8, 247, 413},
                 {8, 527, 178},
                 {8, 716, 848},
                 {8, 996, 472},
                 {8, 704, 448},
                 {8, 1296, 360},
                 {8, 438, 754}}),
         {{1078, 218}, {1078, 218}, {1078, 218}, {358, 905}}},
    };
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE("job " + std::to_string(k));
        StockList withOffcuts;
        for (const auto& [length, width] : cases[k].offcuts)
            withOffcuts.push_back(Board("", length, width, 0, 1));
        for (std::size_t n = 0; n < withOffcuts.size(); ++n)
            withOffcuts[n].name = "offcut " + std::to_string(n + 1);
        withOffcuts.insert(withOffcuts.end(), boards.begin(), boards.end());
        const double bought = PlannedCost(cases[k].plates, boards, {1, false});
        ASSERT_GT(bought, 0);
        EXPECT_LE(PlannedCost(cases[k].plates, withOffcuts, {1, false}), bought);
    }
}

// A layout in fewer stages is one in more stages too: a plan with no stage
// limit is never dearer than one in three stages, nor that than one in two.
// On these generated parts lists (bench/random-parts-list) the stricter
// limit was once the cheaper.
TEST(StockPlan, NeverDearerThanInAStricterStageLimit) {
    const StockList stock{Board("A", 2440, 1220, 31), Board("B", 2800, 2070, 52),
                          Board("C", 3050, 1530, 44), Board("D", 2070, 1000, 18, 4),
                          Board("E", 1220, 1220, 14)};
    const PlateTable jobs[] = {
        Plates({{6, 1262, 132},
                {6, 1413, 195},
                {6, 714, 857},
                {6, 766, 100},
                {6, 1219, 864},
                {6, 107, 211}}),
        Plates({{2, 1568, 947},
                {2, 1372, 244},
                {2, 1042, 322},
                {2, 1792, 328},
                {2, 1072, 604},
                {2, 933, 180}}),
        Plates({{3, 1238, 226},
                {3, 262, 774},
                {3, 803, 122},
                {3, 1030, 1031},
                {3, 656, 64},
                {3, 1190, 462}}),
    };
    for (std::size_t k = 0; k < std::size(jobs); ++k) {
        SCOPED_TRACE("job " + std::to_string(k));
        const double any = PlannedCost(jobs[k], stock, {1, false, {0, FirstCut::Any, 0}});
        const double three = PlannedCost(jobs[k], stock, {1, false, {3, FirstCut::Any, 0}});
        const double two = PlannedCost(jobs[k], stock, {1, false, {2, FirstCut::Any, 0}});
        ASSERT_GT(two, 0);
        EXPECT_LE(any, three);
        EXPECT_LE(three, two);
    }
}

} // namespace
} // namespace korvan
