#include "output/Preview.h"

#include "TestLayouts.h"

#include <gtest/gtest.h>
#include <limits>

namespace korvan {
namespace {

using namespace test;

struct ProgressLog : ProgressSink {
    std::vector<int> values;
    void setMax(float) override {}
    void setValue(int value) override { values.push_back(value); }
};

TEST(Preview, DefaultSettingsDrawEverythingInItsOrder) {
    // 1500 x 1000 in the 5580 x 6300 box: scale 4.0, x0 790, y0 150 raised to 200.
    auto layout = MakeLayout(1500, 1000, {{0, 0, 600, 400}, {605, 0, 300, 40}}, 1);
    RecordingSurface surface;
    ProgressLog progress;
    int asked = 0;

    const int shown = DrawPreview(
        *layout, surface, [&] { return ++asked, true; }, &progress);

    EXPECT_EQ(shown, 1);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(progress.values, std::vector<int>{0});
    EXPECT_EQ(surface.calls(),
              Concat(std::vector{Clear(), Print({0, 0}, "Plaat  1 van  1")},
                     Outline(790, 200, 4790, 6200), Rectangle(790, 200, 2400, 1600),
                     std::vector{Print({790, 200}, " 600 X 400")},
                     Rectangle(3210, 200, 1200, 160)));
}

// A layout planned finer than whole mm draws each piece at its exact place,
// not at the whole mm of the piece table.
TEST(Preview, PiecesAtTheirExactPlaces) {
    auto layout = MakeLayout(1500, 1000, {{0, 0, 600, 400}, {604, 0, 300, 40}}, 1);
    layout->exactPlaces = {{0, 0}, {604.4, 0}};
    RecordingSurface surface;
    DrawPreviewSheet(*layout, 1, surface);
    const auto& calls = surface.calls();
    ASSERT_EQ(calls.size(), 17u);
    EXPECT_EQ(std::vector(calls.begin() + 12, calls.end()),
              Rectangle(static_cast<float>(790 + 4 * 604.4), 200, 1200, 160));
}

// A layout on stock draws each master plate at its own stock's size, as a
// master plate of that size would be drawn, and names the stock.
TEST(Preview, EachSheetOnStockAtItsOwnSize) {
    auto layout = MakeLayout(2440, 1220, {{0, 0, 10, 10}, {0, 0, 10, 10}}, 2);
    layout->stock = {{"board", 1220, 2440, 30}, {"wide", 1500, 1000, 0}};
    RecordingSurface surface;
    DrawPreviewSheet(*layout, 2, surface);
    const auto& calls = surface.calls();
    ASSERT_GE(calls.size(), 6u);
    EXPECT_EQ(calls[1], Print({0, 0}, "Plaat  2 van  2 - wide 1500 x 1000 mm"));
    EXPECT_EQ(std::vector(calls.begin() + 2, calls.begin() + 6),
              Outline(165, 1400, 165 + 5250, 1400 + 3500)); // as 1000 x 1500 above
}

TEST(Preview, ScaleAndOriginOfOtherMasterSizes) {
    struct Case {
        double height, width;
        float left, top, right, bottom;
    };
    const Case cases[] = {
        {2440, 1220, 1326, 222, 1326 + 2928, 222 + 5856}, // scale 2.4
        {1000, 1500, 165, 1400, 165 + 5250, 1400 + 3500}, // wide: scale 3.5
        {6000, 5280, 150, 200, 5430, 6200},               // both scales 1.0
        {1500.5, 1000, 840, 224, 4740, 6075.95f},         // 3.998... cut to 3.9
        {1500, 1000.25, 789.5, 200, 4790.5, 6200},        // half a twip remains
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " x " << c.width);
        auto layout = MakeLayout(c.height, c.width, {{0, 0, 10, 10}}, 1);
        RecordingSurface surface;
        DrawPreviewSheet(*layout, 1, surface);
        const auto& calls = surface.calls();
        ASSERT_GE(calls.size(), 6u);
        EXPECT_EQ(std::vector(calls.begin() + 2, calls.begin() + 6),
                  Outline(c.left, c.top, c.right, c.bottom));
    }
}

TEST(Preview, LabelOnlyWhenDrawnSizeExceeds799By199) {
    struct Case {
        double height, width;
        int xSize, ySize;
        bool labelled;
    };
    const Case cases[] = {
        {6000, 5280, 800, 200, true}, // scale 1.0: drawn size = size
        {6000, 5280, 799, 200, false}, {6000, 5280, 800, 199, false},
        {6000, 5280, 799, 199, false}, {1500, 1000, 200, 50, true}, // scale 4.0
        {1500, 1000, 199, 50, false},  {1500, 1000, 200, 49, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.xSize << " x " << c.ySize << " on " << c.height << " x " << c.width);
        auto layout = MakeLayout(c.height, c.width, {{0, 0, c.xSize, c.ySize}}, 1);
        RecordingSurface surface;
        DrawPreviewSheet(*layout, 1, surface);
        EXPECT_EQ(PrintedTexts(surface).size(), c.labelled ? 2u : 1u);
    }
}

TEST(Preview, SignPaddedNumbersInCaptionAndLabel) {
    auto layout = MakeLayout(6000, 5280, {{0, 0, 1000, 1000}}, 12);
    RecordingSurface surface;
    DrawPreviewSheet(*layout, 1, surface);
    EXPECT_EQ(PrintedTexts(surface),
              (std::vector<std::string>{"Plaat  1 van  12", " 1000 X 1000"}));
}

TEST(Preview, EmptyLayoutShowsCaptionOutlineAndZeroSizeRectangle) {
    auto layout = MakeLayout(1500, 1000, {}, 1);
    RecordingSurface surface;
    ProgressLog progress;
    int asked = 0;

    EXPECT_EQ(DrawPreview(
                  *layout, surface, [&] { return ++asked, true; }, &progress),
              1);

    EXPECT_EQ(asked, 0);
    EXPECT_EQ(progress.values, std::vector<int>{0});
    EXPECT_EQ(surface.calls(), Concat(std::vector{Clear(), Print({0, 0}, "Plaat  1 van  1")},
                                      Outline(790, 200, 4790, 6200), Rectangle(790, 200, 0, 0)));
}

TEST(Preview, WalksSheetBySheetAskingBetweenThem) {
    auto layout = ThreeSheets();
    RecordingSurface surface;
    ProgressLog progress;
    std::vector<std::string> captionsWhenAsked;
    const auto readyForNext = [&] {
        captionsWhenAsked.push_back(surface.calls().at(1).text);
        EXPECT_TRUE(progress.values.empty());
        return true;
    };

    EXPECT_EQ(DrawPreview(*layout, surface, readyForNext, &progress), 3);

    EXPECT_EQ(captionsWhenAsked, (std::vector<std::string>{"Plaat  1 van  3", "Plaat  2 van  3"}));
    EXPECT_EQ(progress.values, std::vector<int>{0});
    EXPECT_EQ(surface.calls(), Concat(std::vector{Clear(), Print({0, 0}, "Plaat  3 van  3")},
                                      Outline(790, 200, 4790, 6200), Rectangle(790, 200, 400, 400),
                                      Rectangle(790, 620, 400, 400)));
}

TEST(Preview, NoStaysOnTheSheetShownAndEndsThePreview) {
    auto layout = ThreeSheets();
    RecordingSurface surface;
    ProgressLog progress;
    int asked = 0;

    EXPECT_EQ(DrawPreview(
                  *layout, surface, [&] { return ++asked, false; }, &progress),
              1);

    EXPECT_EQ(asked, 1);
    EXPECT_EQ(progress.values, std::vector<int>{0});
    EXPECT_EQ(PrintedTexts(surface),
              (std::vector<std::string>{"Plaat  1 van  3", " 600 X 400", " 300 X 200"}));
}

TEST(Preview, WithoutQuestionOrProgressDrawsToTheLastSheet) {
    auto layout = ThreeSheets();
    RecordingSurface surface;
    EXPECT_EQ(DrawPreview(*layout, surface, {}, nullptr), 3);
}

TEST(Preview, BrowsingDrawsTheRequestedSheetOrTheNearest) {
    auto layout = ThreeSheets();
    const struct {
        int requested, shown;
        const char* caption;
    } cases[] = {{2, 2, "Plaat  2 van  3"},
                 {3, 3, "Plaat  3 van  3"},
                 {0, 1, "Plaat  1 van  3"},
                 {9, 3, "Plaat  3 van  3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.requested);
        RecordingSurface surface;
        EXPECT_EQ(DrawPreviewSheet(*layout, c.requested, surface), c.shown);
        EXPECT_EQ(PrintedTexts(surface).at(0), c.caption);
    }
    RecordingSurface surface;
    DrawPreviewSheet(*layout, 2, surface);
    EXPECT_EQ(surface.calls(),
              Concat(std::vector{Clear(), Print({0, 0}, "Plaat  2 van  3")},
                     Outline(790, 200, 4790, 6200), Rectangle(790, 200, 2000, 2000),
                     std::vector{Print({790, 200}, " 500 X 500")}));
}

TEST(Preview, MasterSizeThatCannotBeDrawnLeavesTheCaptionAlone) {
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        double height, width;
    } cases[] = {{0, 1000}, {1500, 0}, {-1500, 1000}, {1500, -1}, {infinity, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " x " << c.width);
        auto layout = MakeLayout(c.height, c.width, {{0, 0, 600, 400}, {0, 0, 600, 400}}, 2);
        const std::vector expected{Clear(), Print({0, 0}, "Plaat  1 van  2")};
        RecordingSurface surface;
        ProgressLog progress;
        int asked = 0;
        EXPECT_EQ(DrawPreview(
                      *layout, surface, [&] { return ++asked, true; }, &progress),
                  1);
        EXPECT_EQ(surface.calls(), expected);
        EXPECT_EQ(asked, 0);
        EXPECT_EQ(progress.values, std::vector<int>{0});

        DrawPreviewSheet(*layout, 2, surface);
        EXPECT_EQ(PrintedTexts(surface), std::vector<std::string>{"Plaat  2 van  2"});
    }
}

TEST(Preview, NothingProcessedOnlyClears) {
    Layout layout;
    RecordingSurface surface;
    EXPECT_EQ(DrawPreview(layout, surface, {}, nullptr), 0);
    EXPECT_EQ(DrawPreviewSheet(layout, 1, surface), 0);
    EXPECT_EQ(surface.calls(), std::vector{Clear()});
}

TEST(Preview, TableWithoutEndingRowStopsAtTheLastRow) {
    // Every row after the first continues master plate 1: the walk must not run
    // past the table.
    auto layout = MakeLayout(1500, 1000, {{0, 0, 1, 1}}, 1);
    for (int row = 1; row < PieceTable::Rows; ++row) {
        layout->pieces.set(row, PieceTable::XPosition, 1);
        layout->pieces.set(row, PieceTable::XSize, 1);
        layout->pieces.set(row, PieceTable::YSize, 1);
    }
    RecordingSurface surface;
    EXPECT_EQ(DrawPreview(*layout, surface, {}, nullptr), 1);
    EXPECT_EQ(surface.calls().size(), 2u + 4u + 5u * PieceTable::Rows);
}

} // namespace
} // namespace korvan

namespace korvan {
namespace {

using namespace test;

// Part names take a column at the right of the box: the master plate is drawn
// in the rest, and a full column ends with how many pieces it leaves out.
TEST(Preview, NamedPartsGetAListBesideTheMasterPlate) {
    auto layout = MakeLayout(1500, 1000, {{0, 0, 600, 400}, {605, 0, 300, 40}}, 1);
    layout->parts = {0, 1};
    layout->labels.names = {"Door", "Shelf"};
    RecordingSurface surface;
    DrawPreviewSheet(*layout, 1, surface);
    EXPECT_EQ(PrintedTexts(surface),
              (std::vector<std::string>{"Plaat  1 van  1", "#0 600 X 400", "#0 Door", "#1 Shelf"}));

    RecordingSurface small;
    DrawPreviewSheet(*layout, 1, small, {5580, 600}); // room for two lines
    EXPECT_EQ(PrintedTexts(small).back(), "#1 Shelf");
    layout = MakeLayout(1500, 1000, {{0, 0, 10, 10}, {15, 0, 10, 10}, {30, 0, 10, 10}}, 1);
    layout->parts = {0, 0, 0};
    layout->labels.names = {"Peg"};
    RecordingSurface full;
    DrawPreviewSheet(*layout, 1, full, {5580, 600});
    EXPECT_EQ(PrintedTexts(full).back(), "... 2 more");
}

} // namespace
} // namespace korvan
