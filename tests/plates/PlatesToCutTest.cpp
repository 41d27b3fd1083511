#include "plates/PlatesToCut.h"

#include <array>
#include <gtest/gtest.h>
#include <utility>

namespace korvan {
namespace {

PlateTable Rows(std::initializer_list<std::array<std::int16_t, 3>> rows) {
    PlateTable plates;
    int row = 0;
    for (const auto& values : rows) {
        for (int column = 0; column < PlateTable::Columns; ++column) {
            plates.set(row, column, values[static_cast<std::size_t>(column)]);
        }
        ++row;
    }
    return plates;
}

// A door banded all round with 2 mm, a shelf with 0.8 mm on one length edge
// (off its width) and one width edge (off its length), a back without bands.
PartBanding Kitchen(bool finished) {
    PartBanding banding;
    banding.bands = {{"Oak 2", 2.0, 40, 1.2}, {"White 0.8", 0.8, 30, 0.45}};
    banding.edges = {{"Oak 2", "Oak 2", "Oak 2", "Oak 2"}, {"White 0.8", "", "White 0.8", ""}, {}};
    banding.sizes = {{716, 446}, {540, 562}, {700, 580}};
    banding.finishedSizes = finished;
    return banding;
}

const PlateTable Finished = Rows({{4, 716, 446}, {5, 540, 562}, {3, 700, 580}});

TEST(PlatesToCut, TakesTheBandsOffFinishedSizesOnly) {
    // 0.8 mm off 540 and 562 rounds up: never under the size asked for.
    EXPECT_EQ(PlatesToCut(Finished, Kitchen(true)),
              Rows({{4, 712, 442}, {5, 540, 562}, {3, 700, 580}}));
    const PartBanding thick = [] {
        PartBanding banding = Kitchen(true);
        banding.bands[1].thickness = 1.5;
        return banding;
    }();
    EXPECT_EQ(PlatesToCut(Finished, thick), Rows({{4, 712, 442}, {5, 539, 561}, {3, 700, 580}}));
    // Cut sizes, or no banding at all: the list as it is.
    EXPECT_EQ(PlatesToCut(Finished, Kitchen(false)), Finished);
    EXPECT_EQ(PlatesToCut(Finished, PartBanding{}), Finished);
}

TEST(PlatesToCut, FindsTheRowItsBandsLeaveNothingOf) {
    EXPECT_EQ(RowLeftNothing(Finished, Kitchen(true)), -1);
    // 4 mm wide with 2 mm on both length edges: nothing left across it.
    PartBanding doorSecond = Kitchen(true);
    std::swap(doorSecond.edges[0], doorSecond.edges[1]);
    const PlateTable strip = Rows({{5, 540, 562}, {1, 716, 4}});
    EXPECT_EQ(RowLeftNothing(strip, doorSecond), 1);
    EXPECT_EQ(RowLeftNothing(Rows({{1, 4, 446}}), Kitchen(true)), 0);
    // 1 mm less 0.8 leaves a hair, which is cut at 1 mm.
    EXPECT_EQ(RowLeftNothing(Rows({{4, 716, 446}, {1, 1, 1}}), Kitchen(true)), -1);
    doorSecond.finishedSizes = false;
    EXPECT_EQ(RowLeftNothing(strip, doorSecond), -1);
    // Rows after the list's end are not planned.
    PartBanding thirdBanded = Kitchen(true);
    thirdBanded.edges[2] = thirdBanded.edges[0];
    EXPECT_EQ(RowLeftNothing(Rows({{4, 716, 446}, {5, 540, 562}, {1, 4, 4}}), thirdBanded), 2);
    EXPECT_EQ(RowLeftNothing(Rows({{4, 716, 446}, {0, 0, 0}, {1, 4, 4}}), thirdBanded), -1);
}

} // namespace
} // namespace korvan
