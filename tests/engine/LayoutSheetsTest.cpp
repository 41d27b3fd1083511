#include "EngineTestSupport.h"
#include "engine/classic/Process.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace korvan {
namespace {

using namespace test;

TEST(LayoutSheets, ListsEachMasterPlateWithItsRows) {
    auto layout = std::make_unique<Layout>();
    const PlateTable plates = Plates({{1, 800, 500}, {2, 390, 300}, {3, 400, 1000}});
    ASSERT_EQ(Process({plates, "1500", "1000", "5", false}, *layout).status,
              ProcessStatus::Complete);
    const std::vector<SheetRows> sheets = layout->sheets();
    EXPECT_EQ(sheets, (std::vector<SheetRows>{{0, 4}, {4, 2}}));
    EXPECT_EQ(static_cast<int>(sheets.size()), layout->SheetCount);
}

TEST(LayoutSheets, EmptyTableHasOneEmptyMasterPlate) {
    const auto layout = std::make_unique<Layout>();
    EXPECT_EQ(layout->sheets(), (std::vector<SheetRows>{{0, 0}}));
}

TEST(LayoutSheets, FullTableEndsAtItsLastRow) {
    auto layout = std::make_unique<Layout>();
    for (int row = 0; row < PieceTable::Rows; ++row) {
        layout->pieces.set(row, PieceTable::XSize, 1);
        layout->pieces.set(row, PieceTable::YSize, 1);
        layout->pieces.set(row, PieceTable::XPosition, static_cast<std::int16_t>(row % 100));
    }
    const std::vector<SheetRows> sheets = layout->sheets();
    ASSERT_EQ(sheets.size(), 101u);
    EXPECT_EQ(sheets.back(), (SheetRows{10000, 1}));
}

} // namespace
} // namespace korvan
