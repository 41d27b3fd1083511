/*
 * Checks label printing in three steps: LabelFormatNamed turns a name into a page divided into
 * labels, LabelAreasOf divides one label into text, code and outline, and PieceLabels makes the
 * labels' contents from a layout. Sizes are in millimetres. The geometry tests compare edges and
 * not fixed places, while the content tests compare the exact lines of text.
 */
#include "TestLayouts.h"
#include "output/LabelFormat.h"
#include "output/LabelLayout.h"
#include "output/PieceLabels.h"

#include <gtest/gtest.h>

namespace korvan {
namespace {

using namespace test;

TEST(LabelFormat, EveryLabelLiesOnItsPageWithoutOverlap) {
    // Besides the fixed names a format can be given as columns x rows x margin on an A4 page of
    // 210 x 297 mm. 3x8x10 leaves 210 - 20 = 190 mm for three columns and 297 - 20 = 277 mm for
    // eight rows.
    const struct {
        const char* name;
        int perPage;
        double width;
        double height;
    } cases[] = {{"a4-3x8", 24, 63.5, 33.9},  {"a4-3x7", 21, 63.5, 38.1},
                 {"a4-2x7", 14, 99.1, 38.1},  {"roll-62x29", 1, 62, 29},
                 {"roll-100x50", 1, 100, 50}, {"3x8x10", 24, 190.0 / 3, 277.0 / 8},
                 {"1x1x0", 1, 210, 297}};
    for (const auto& c : cases) {
        const auto format = LabelFormatNamed(c.name);
        ASSERT_TRUE(format) << c.name;
        EXPECT_EQ(format->perPage(), c.perPage) << c.name;
        // The last label lies furthest right and down, so if it ends on the page the others do
        // too.
        const Rect last = format->labelArea(c.perPage - 1);
        EXPECT_NEAR(last.xSize, c.width, 1e-9) << c.name;
        EXPECT_NEAR(last.ySize, c.height, 1e-9) << c.name;
        EXPECT_GE(format->labelArea(0).x, 0) << c.name;
        EXPECT_LE(last.right(), format->pageWidth + 1e-9) << c.name;
        EXPECT_LE(last.bottom(), format->pageHeight + 1e-9) << c.name;
        // With a single column the label after the first is not beside it, so there is nothing to
        // compare.
        if (format->columns > 1) {
            EXPECT_GE(format->labelArea(1).x, format->labelArea(0).right()) << c.name;
        }
    }
}

TEST(LabelFormat, RefusesWhatGivesNoReadableLabel) {
    // Some are well formed but give labels too small: 7x8x10 makes them 190 / 7 = 27.1 mm wide,
    // 3x20x10 makes them 277 / 20 = 13.9 mm high, and 3x8x100 leaves only 10 mm for three columns.
    for (const char* name : {"", "a4-3x9", "3x8", "0x8x10", "3x0x10", "3x8x-1", "3x8x10x2",
                             "7x8x10", "3x20x10", "3x8x100", " 3x8x10", "3x8x1.5"})
        EXPECT_FALSE(LabelFormatNamed(name)) << '"' << name << '"';
}

TEST(LabelLayout, TextCodeAndOutlineApartInsideTheLabel) {
    for (const char* name : LabelFormatNames) {
        const Rect label = LabelFormatNamed(name)->labelArea(0);
        // The text stands at the left, with the code to its right and the outline below the code.
        const LabelAreas areas = LabelAreasOf(label);
        EXPECT_LE(areas.text.right(), areas.code.x) << name;
        EXPECT_LE(areas.code.bottom(), areas.outline.y) << name;
        EXPECT_LE(areas.outline.bottom(), label.bottom()) << name;
        EXPECT_LE(areas.code.right(), label.right()) << name;
        EXPECT_GT(areas.outline.ySize, 0) << name;
        EXPECT_GE(areas.text.xSize, label.xSize / 2) << name;
    }
}

TEST(PieceLabels, InSheetOrderAndOnEachSheetInCutOrder) {
    // Sheet 1: the cut across at 800 comes first, then the 1000 x 400 piece
    // (row 1) comes off before the strip above is cut into its pieces.
    auto layout = MakeLayout(
        1500, 1000, {{0, 0, 500, 800}, {0, 805, 1000, 400}, {505, 0, 300, 800}, {0, 0, 200, 100}},
        2);
    layout->kerf = 5;
    // The second part has an empty name, so that its pieces show what a label does without one.
    layout->labels.names = {"Side", ""};
    layout->parts = {0, 0, 1, 1};
    const auto labels = PieceLabels(*layout, "Data");
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(labels[0].piece, 1);
    EXPECT_EQ(labels[1].piece, 0);
    EXPECT_EQ(labels[2].piece, 2);
    EXPECT_EQ(labels[3].piece, 3);
    EXPECT_EQ(labels[3].sheet, 2);
    // The size is written with the measure down the plate first, so the piece 1000 wide and 400
    // high reads 400 x 1000.
    EXPECT_EQ(labels[0].lines(),
              (std::vector<std::string>{"Side", "400 x 1000 mm", "Master plate 1, #1", "Data"}));
    // Without a part name the piece's number takes the first line.
    EXPECT_EQ(labels[3].lines()[0], "#3");
    EXPECT_EQ(labels[0].code(),
              "part: Side\nsize: 400 x 1000 mm\nmaster plate: 1\npiece: 1\njob: Data");
}

TEST(PieceLabels, MaterialOnlyWhenKnown) {
    PieceLabel label;
    label.part = "Door";
    label.length = 716;
    label.width = 396;
    // Name, size and master plate: an empty material and an empty job get no line of their own, so
    // no label shows a blank one.
    EXPECT_EQ(label.lines().size(), 3u);
    label.material = "Oak 19";
    EXPECT_EQ(label.lines()[2], "Oak 19");
    EXPECT_NE(label.code().find("material: Oak 19"), std::string::npos);
}

// Sorted at the saw by what they are cut from: each label names its master
// plate's material, "(no material)" for the parts beside them that name none;
// a layout without materials names none.
TEST(PieceLabels, NameTheMaterialOfTheirMasterPlate) {
    auto layout = MakeLayout(1500, 1000, {{0, 0, 600, 400}, {0, 0, 500, 500}}, 2);
    EXPECT_EQ(PieceLabels(*layout, "Data")[1].material, "");
    // One material per master plate, in sheet order. Once the list is there, an empty entry is
    // spelled out as "(no material)".
    layout->materials = {"HDF 3", ""};
    const auto labels = PieceLabels(*layout, "Data");
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].material, "HDF 3");
    EXPECT_EQ(labels[0].lines()[2], "HDF 3");
    EXPECT_EQ(labels[1].material, "(no material)");
}

TEST(PieceLabels, NoneForTheEmptyLayout) {
    EXPECT_TRUE(PieceLabels(*MakeLayout(1500, 1000, {}, 1), "Data").empty());
}

} // namespace
} // namespace korvan
