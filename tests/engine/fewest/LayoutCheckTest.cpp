#include "engine/fewest/LayoutCheck.h"

#include "EngineTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace korvan {
namespace {

using namespace test;

struct Case {
    const char* name;
    std::vector<PieceRow> rows; // x, y, X size, Y size
    int sheets;
    double kerf;
    bool rotatable;
    const char* fault; // a part of the expected fault, or nullptr for a valid layout
};

std::unique_ptr<Layout> LayoutOf(const Case& c) {
    auto layout = std::make_unique<Layout>();
    int row = 0;
    for (const PieceRow& r : c.rows) {
        layout->pieces.set(row, PieceTable::XPosition, static_cast<std::int16_t>(r.x));
        layout->pieces.set(row, PieceTable::YPosition, static_cast<std::int16_t>(r.y));
        layout->pieces.set(row, PieceTable::XSize, static_cast<std::int16_t>(r.xSize));
        layout->pieces.set(row, PieceTable::YSize, static_cast<std::int16_t>(r.ySize));
        ++row;
    }
    layout->SheetCount = c.sheets;
    layout->masterHeight = 40;
    layout->masterWidth = 40;
    return layout;
}

// The plate list every case is checked against: 20 x 10, 10 x 20, 10 x 10, each once.
const PlateTable Pieces = Plates({{1, 10, 20}, {1, 20, 10}, {1, 10, 10}});

TEST(LayoutCheck, FindsEachKindOfFault) {
    const std::vector<Case> cases = {
        {"guillotine with kerf",
         {{0, 0, 20, 10}, {0, 12, 10, 20}, {12, 12, 10, 10}},
         1,
         2,
         false,
         nullptr},
        {"two master plates",
         {{0, 0, 20, 10}, {0, 12, 10, 10}, {0, 0, 10, 20}},
         2,
         2,
         false,
         nullptr},
        {"kerf 0, touching",
         {{0, 0, 20, 10}, {0, 10, 10, 20}, {10, 10, 10, 10}},
         1,
         0,
         false,
         nullptr},
        {"too close for the kerf",
         {{0, 0, 20, 10}, {0, 11, 10, 20}, {12, 12, 10, 10}},
         1,
         2,
         false,
         "closer than the cutting thickness"},
        {"overlap", {{0, 0, 20, 10}, {0, 5, 10, 20}, {12, 12, 10, 10}}, 1, 0, false, "overlap"},
        {"past the edge",
         {{0, 0, 20, 10}, {0, 12, 10, 20}, {31, 12, 10, 10}},
         1,
         2,
         false,
         "not inside"},
        {"turned with rotation",
         {{0, 0, 10, 20}, {10, 0, 10, 20}, {20, 0, 10, 10}},
         1,
         0,
         true,
         nullptr},
        {"turned without rotation",
         {{0, 0, 10, 20}, {10, 0, 10, 20}, {20, 0, 10, 10}},
         1,
         0,
         false,
         "not the plate list's pieces"},
        {"a piece of another size",
         {{0, 0, 10, 20}, {10, 0, 10, 20}, {20, 0, 10, 8}},
         1,
         0,
         true,
         "not the plate list's pieces"},
        {"a piece missing",
         {{0, 0, 20, 10}, {0, 12, 10, 10}},
         1,
         2,
         false,
         "not the plate list's pieces"},
        {"a piece twice",
         {{0, 0, 20, 10}, {0, 12, 10, 20}, {12, 12, 10, 10}, {24, 12, 5, 5}},
         1,
         2,
         false,
         "not the plate list's pieces"},
        {"first piece off the corner",
         {{1, 0, 20, 10}, {0, 12, 10, 20}, {12, 12, 10, 10}},
         1,
         2,
         false,
         "not at (0, 0)"},
        {"wrong SheetCount",
         {{0, 0, 20, 10}, {0, 12, 10, 20}, {12, 12, 10, 10}},
         2,
         2,
         false,
         "SheetCount is 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fault = CheckLayout(*LayoutOf(c), Pieces, c.kerf, c.rotatable);
        if (!c.fault)
            EXPECT_FALSE(fault) << *fault;
        else if (!fault)
            ADD_FAILURE() << "no fault found";
        else
            EXPECT_NE(fault->find(c.fault), std::string::npos) << *fault;
    }
}

// Five pieces turning around a middle one: no straight cut crosses the master
// plate without cutting a piece, although no two pieces overlap.
TEST(LayoutCheck, PinwheelIsNotCuttable) {
    const Case pinwheel{
        "pinwheel",
        {{0, 0, 20, 10}, {20, 0, 10, 20}, {10, 20, 20, 10}, {0, 10, 10, 20}, {10, 10, 10, 10}},
        1,
        0,
        true,
        nullptr};
    const PlateTable pieces = Plates({{4, 10, 20}, {1, 10, 10}});
    const auto fault = CheckLayout(*LayoutOf(pinwheel), pieces, 0, true);
    ASSERT_TRUE(fault);
    EXPECT_NE(fault->find("cannot be cut apart"), std::string::npos) << *fault;
}

// Two rows and two columns of pieces, each two at least the cutting thickness
// apart one way or the other, but the rows meet with no gap between them and
// so do the columns: only a cut of no thickness would start taking them apart.
TEST(LayoutCheck, NoCutThinnerThanTheBlade) {
    const PlateTable pieces = Plates({{1, 12, 10}, {2, 10, 10}, {1, 10, 12}});
    const std::vector<PieceRow> rows{
        {0, 0, 10, 12}, {12, 0, 10, 10}, {0, 14, 12, 10}, {14, 12, 10, 10}};
    const Case thin{"blade 2", rows, 1, 2, false, nullptr};
    const auto fault = CheckLayout(*LayoutOf(thin), pieces, 2, false);
    ASSERT_TRUE(fault);
    EXPECT_NE(fault->find("cannot be cut apart"), std::string::npos) << *fault;
    const auto noBlade = CheckLayout(*LayoutOf(thin), pieces, 0, false);
    EXPECT_FALSE(noBlade) << *noBlade;
}

} // namespace
} // namespace korvan
