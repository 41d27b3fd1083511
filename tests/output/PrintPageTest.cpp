#include "output/PrintPage.h"

#include "TestLayouts.h"

#include <gtest/gtest.h>

namespace korvan {
namespace {

using namespace test;

TEST(PrintPage, DefaultSettingsOnTheDefaultFrame) {
    // Scale 9, x0 367.5, y0 1125.
    auto layout = ThreeSheets();
    RecordingSurface surface;

    const PrintPageTexts texts = ComposePrintPage(*layout, 1, "C:\\Plates\\Data.kvn", surface);

    EXPECT_EQ(texts.header, "C:\\Plates\\Data.kvn");
    EXPECT_EQ(texts.pieceList, " 0 -  600 400\r\n 1 -  300 200");
    EXPECT_EQ(surface.calls(), Concat(std::vector{Clear()}, Outline(367.5, 1125, 9367.5, 14625),
                                      Rectangle(367.5, 1125, 5400, 3600),
                                      std::vector{Print({367.5, 1125}, " 600 X 400")},
                                      Rectangle(367.5 + 9 * 605, 1125, 2700, 1800),
                                      std::vector{Print({367.5 + 9 * 605, 1125}, " 300 X 200")}));
}

TEST(PrintPage, PieceListCountsRowsOverTheWholeLayout) {
    auto layout = ThreeSheets();
    const struct {
        int sheet;
        const char* list;
    } cases[] = {{1, " 0 -  600 400\r\n 1 -  300 200"},
                 {2, " 2 -  500 500"},
                 {3, " 3 -  100 100\r\n 4 -  100 100"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sheet);
        RecordingSurface surface;
        EXPECT_EQ(ComposePrintPage(*layout, c.sheet, "", surface).pieceList, c.list);
    }
}

TEST(PrintPage, WholeNumberScaleAndLabelThresholds) {
    // Scale 9: a label from 89 x 23 mm (801 x 207 twips) up.
    const struct {
        int xSize, ySize;
        bool labelled;
    } cases[] = {{89, 23, true}, {88, 23, false}, {89, 22, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xSize << " x " << c.ySize);
        auto layout = MakeLayout(1500, 1000, {{0, 0, c.xSize, c.ySize}}, 1);
        RecordingSurface surface;
        ComposePrintPage(*layout, 1, "", surface);
        EXPECT_EQ(PrintedTexts(surface).size(), c.labelled ? 1u : 0u);
    }
}

TEST(PrintPage, ScaleFollowsTheFrame) {
    // 2440 x 1220: by height floor(14135 / 2440) = 5, by width floor(9635 / 1220) = 7.
    auto layout = MakeLayout(2440, 1220, {{0, 0, 10, 10}}, 1);
    RecordingSurface surface;
    ComposePrintPage(*layout, 1, "", surface);
    EXPECT_EQ(std::vector(surface.calls().begin() + 1, surface.calls().begin() + 5),
              Outline(1817.5, 1125, 1817.5 + 6100, 1125 + 12200));

    PrintFrame frame;
    frame.outer = {8000, 10000};
    frame.headerHeight = 300;
    frame.listWidth = 1000;
    // by height floor(9000 / 2440) = 3, by width floor(6900 / 1220) = 5.
    ComposePrintPage(*layout, 1, "", surface, frame);
    EXPECT_EQ(std::vector(surface.calls().begin() + 1, surface.calls().begin() + 5),
              Outline(1670, 900, 1670 + 3660, 900 + 7320));
}

TEST(PrintPage, RefusesWhatCannotBePrinted) {
    auto unprocessed = std::make_unique<Layout>();
    auto empty = MakeLayout(1500, 1000, {}, 1);
    auto noHeight = MakeLayout(0, 1000, {{0, 0, 600, 400}}, 1);
    auto negativeWidth = MakeLayout(1500, -1000, {{0, 0, 600, 400}}, 1);
    auto fine = MakeLayout(1500, 1000, {{0, 0, 600, 400}}, 1);
    const struct {
        const Layout& layout;
        const char* contains;
    } cases[] = {{*unprocessed, "no layout"},
                 {*empty, "no layout"},
                 {*noHeight, "more than 0"},
                 {*negativeWidth, "more than 0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contains);
        const auto message = CheckPrintable(c.layout);
        ASSERT_TRUE(message.has_value());
        EXPECT_NE(message->text.find(c.contains), std::string::npos) << message->text;
        EXPECT_EQ(message->title, "Korvan");

        RecordingSurface surface;
        EXPECT_EQ(ComposePrintPage(c.layout, 1, "Data.kvn", surface).pieceList, "");
        EXPECT_EQ(surface.calls(), std::vector{Clear()});
    }
    EXPECT_EQ(CheckPrintable(*fine), std::nullopt);
}

TEST(PrintPage, SheetOutsideTheLayoutLeavesAnEmptyPage) {
    auto layout = ThreeSheets();
    for (int sheet : {0, 4}) {
        RecordingSurface surface;
        const PrintPageTexts texts = ComposePrintPage(*layout, sheet, "Data.kvn", surface);
        EXPECT_EQ(surface.calls(), std::vector{Clear()});
        EXPECT_EQ(texts.pieceList, "");
        EXPECT_EQ(texts.header, "Data.kvn");
    }
}

} // namespace
} // namespace korvan

namespace korvan {
namespace {

using namespace test;

// With part names, each rectangle shows its piece number and the list beside
// it gives the name; a rectangle too small for the size keeps the number.
TEST(PrintPage, NamedPartsAreNumberedAndListed) {
    auto layout = ThreeSheets();
    layout->parts = {0, 1, 1, 2, 2};
    layout->labels.names = {"Door", "Shelf", "Back"};
    RecordingSurface surface;
    EXPECT_EQ(ComposePrintPage(*layout, 1, "", surface).pieceList,
              " 0 -  600 400 Door\r\n 1 -  300 200 Shelf");
    EXPECT_EQ(PrintedTexts(surface), (std::vector<std::string>{"#0 600 X 400", "#1 300 X 200"}));

    auto small = MakeLayout(1500, 1000, {{0, 0, 50, 23}, {55, 0, 40, 23}}, 1);
    small->parts = {0, 0};
    small->labels.names = {"Strip"};
    RecordingSurface smallSurface;
    ComposePrintPage(*small, 1, "", smallSurface);
    EXPECT_EQ(PrintedTexts(smallSurface), std::vector<std::string>{"#0"}); // 450, 360 twips wide
}

} // namespace
} // namespace korvan
