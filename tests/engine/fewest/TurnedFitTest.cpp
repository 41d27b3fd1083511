// Pieces that fit the master plate only turned: PROCESS, fewest sheets and the
// stock planner all take a job whose pieces each fit the board upright, or
// turned where turning is allowed and the part has no grain, and all refuse a
// job with a piece that fits in no way it may lie.

#include "engine/fewest/FewestSheets.h"
#include "engine/fewest/LayoutCheck.h"
#include "engine/fewest/SearchRandom.h"
#include "engine/fewest/StockPlan.h"
#include "plates/PartLabels.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace korvan {
namespace {

// The board as a workshop writes it: 1530 high, 3050 wide.
constexpr int BoardLength = 1530;
constexpr int BoardWidth = 3050;

const StockList Board{{"board", std::nullopt, BoardLength, BoardWidth, 38}};

// A cabinet job written the way a shop writes it, the length first: sides
// and doors longer than the board is high, which fit only turned, shelves,
// backs and fronts that fit either way. Parts that fit only turned never have
// grain; the others now and then do.
PartsList CabinetJob(SearchRandom& random) {
    PartsList list;
    list.hasNames = true;
    list.hasGrain = true;
    const int parts = 2 + random.below(6);
    for (int k = 0; k < parts; ++k) {
        const bool tall = random.below(2) == 0;
        const int length = tall ? BoardLength + 1 + random.below(900) : 200 + random.below(1300);
        const int width = 250 + random.below(tall ? 1000 : 1400);
        const Grain grain = !tall && random.below(3) == 0 ? Grain::Fixed : Grain::Free;
        list.parts.push_back(
            {"part " + std::to_string(k), grain, 1 + random.below(6), length, width});
    }
    return list;
}

ProcessInput InputOf(const PlateTable& plates, const PartLabels& labels) {
    return {plates, std::to_string(BoardLength), std::to_string(BoardWidth), "4", true, &labels};
}

std::string MessageOf(const std::optional<UserMessage>& message) {
    return message ? message->text : "";
}

TEST(TurnedFit, EveryEngineTakesJobsWhosePiecesFitTurned) {
    SearchRandom random(2096);
    for (int job = 0; job < 40; ++job) {
        const PartsList list = CabinetJob(random);
        const PlateTable plates = list.plates();
        const PartLabels labels = LabelsOf(list);
        const ProcessInput input = InputOf(plates, labels);
        auto layout = std::make_unique<Layout>();
        const ProcessResult classic = Process(input, *layout);
        ASSERT_EQ(classic.status, ProcessStatus::Complete)
            << "job " << job << ": " << MessageOf(classic.message);
        EXPECT_FALSE(CheckLayout(*layout, plates, 4, true)) << "job " << job;
        for (const CutStyle& style : {CutStyle{}, CutStyle{2, FirstCut::Any, 0}}) {
            const ProcessResult fewest =
                ProcessFewestSheets(input, *layout, {1, false, style}, nullptr);
            ASSERT_EQ(fewest.status, ProcessStatus::Complete)
                << "job " << job << ": " << MessageOf(fewest.message);
            EXPECT_FALSE(CheckLayout(*layout, plates, 4, true, style)) << "job " << job;
        }
        const StockResult stock = PlanOnStock(input, Board, *layout, {1, false});
        ASSERT_EQ(stock.status, StockStatus::Complete)
            << "job " << job << ": " << MessageOf(stock.message);
    }
}

// One piece 996 wide and 2096 long on the board, with and without grain.
TEST(TurnedFit, GrainOrNoRotationMakesTheTurnedFitTooBig) {
    struct Case {
        const char* what;
        bool rotatable;
        Grain grain;
        bool placed;
        const char* part; // as the stock planner's message names it
    };
    const Case cases[] = {
        {"rotation, no grain: turned", true, Grain::Free, true, ""},
        {"rotation, grain: too big", true, Grain::Fixed, false,
         "plate row 1 (grain: never turned)"},
        {"no rotation: too big", false, Grain::Free, false, "plate row 1"},
    };
    for (const Case& c : cases) {
        PartsList list;
        list.hasGrain = true;
        list.parts.push_back({"", c.grain, 1, 2096, 996});
        const PlateTable plates = list.plates();
        const PartLabels labels = LabelsOf(list);
        ProcessInput input = InputOf(plates, labels);
        input.rotatable = c.rotatable;
        auto layout = std::make_unique<Layout>();
        const ProcessStatus wanted = c.placed ? ProcessStatus::Complete : ProcessStatus::TooBig;
        EXPECT_EQ(Process(input, *layout).status, wanted) << c.what;
        EXPECT_EQ(ProcessFewestSheets(input, *layout, {1, false}).status, wanted) << c.what;
        if (c.placed) {
            EXPECT_EQ(layout->pieces.at(0, PieceTable::XSize), 2096) << c.what;
            EXPECT_EQ(layout->pieces.at(0, PieceTable::YSize), 996) << c.what;
        }
        const StockResult stock = PlanOnStock(input, Board, *layout, {1, false});
        if (c.placed) {
            EXPECT_EQ(stock.status, StockStatus::Complete) << c.what;
        } else {
            EXPECT_EQ(stock.status, StockStatus::NotEnoughStock) << c.what;
            EXPECT_EQ(MessageOf(stock.message),
                      std::string("1 piece is larger than every stock sheet (quantity x length x "
                                  "width):\r\n  1 x 2096 x 996 mm, ") +
                          c.part + "\r\nAdd a larger stock sheet, or make this piece smaller.")
                << c.what;
        }
    }
}

} // namespace
} // namespace korvan
