#include "output/SheetCaption.h"

#include "TestLayouts.h"
#include "output/Preview.h"
#include "output/PrintPage.h"

#include <gtest/gtest.h>

namespace korvan {
namespace {

using namespace test;

// Two master plates on stock of two sizes, planned with a blade of 4 mm.
std::unique_ptr<Layout> TwoBoards() {
    auto layout = MakeLayout(2440, 1220, {{0, 0, 600, 400}, {0, 0, 500, 500}}, 2);
    layout->kerf = 4;
    layout->stock = {{"Eiken 18", 1220, 2440, 30}, {"Berken 12", 3050, 1525, 40}};
    return layout;
}

TEST(SheetCaption, NamesTheMasterPlateBoardJobAndSaw) {
    auto plain = ThreeSheets();
    plain->kerf = 5;
    auto boards = TwoBoards();
    auto styled = TwoBoards();
    styled->cutStyle = {2, FirstCut::AlongHeight, 10.5};
    const struct {
        const Layout& layout;
        std::vector<int> sheets;
        std::string file;
        std::vector<std::string> page;
    } cases[] = {
        {*plain,
         {2},
         "/work/Data.kvn",
         {"Plaat  2 van  3 - 1000 x 1500 mm", "Job: Data - blade 5 mm"}},
        {*plain,
         {1, 3},
         "",
         {"Plaat  1 van  3 - 1000 x 1500 mm - × 2: master plates 1, 3", "blade 5 mm"}},
        {*boards,
         {2},
         "kast.kvn",
         {"Plaat  2 van  2 - Berken 12 3050 x 1525 mm", "Job: kast - blade 4 mm"}},
        {*styled,
         {1, 2},
         "",
         {"Plaat  1 van  2 - Eiken 18 1220 x 2440 mm - × 2: master plates 1-2",
          "blade 4 mm, 2 stages, first cut along the height, trim 10.5 mm"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page.front());
        EXPECT_EQ(PageCaption(CaptionOf(c.layout, c.sheets, c.file)), c.page);
    }
}

// The preview of a plain layout keeps its caption as it always was; on stock
// the caption names the board and its size, which the drawing alone cannot
// tell apart (2440 x 1220 and 3050 x 1525 are both 2:1).
TEST(SheetCaption, PreviewAddsTheBoardOnlyOnStock) {
    RecordingSurface surface;
    DrawPreviewSheet(*ThreeSheets(), 3, surface);
    EXPECT_EQ(PrintedTexts(surface).front(), "Plaat  3 van  3");
    DrawPreviewSheet(*TwoBoards(), 1, surface);
    EXPECT_EQ(PrintedTexts(surface).front(), "Plaat  1 van  2 - Eiken 18 1220 x 2440 mm");
}

// A job of materials names each master plate's material on the preview and
// the page, on stock and off, "(no material)" for parts that name none.
TEST(SheetCaption, NamesTheMaterial) {
    auto boards = TwoBoards();
    boards->materials = {"Oak 18", ""};
    auto plain = ThreeSheets();
    plain->materials = {"HDF 3", "HDF 3", "Oak 18"};
    RecordingSurface surface;
    DrawPreviewSheet(*boards, 1, surface);
    EXPECT_EQ(PrintedTexts(surface).front(), "Plaat  1 van  2 - Oak 18 - Eiken 18 1220 x 2440 mm");
    DrawPreviewSheet(*plain, 3, surface);
    EXPECT_EQ(PrintedTexts(surface).front(), "Plaat  3 van  3 - Oak 18");
    EXPECT_EQ(PageCaption(CaptionOf(*boards, {2}, "")).front(),
              "Plaat  2 van  2 - (no material) - Berken 12 3050 x 1525 mm");
    EXPECT_EQ(PageCaption(CaptionOf(*plain, {1, 2}, "")).front(),
              "Plaat  1 van  3 - HDF 3 - 1000 x 1500 mm - × 2: master plates 1-2");
}

// The page's drawing stays as it was: the caption is handed to whoever
// writes the band above the header, not drawn with the page.
TEST(SheetCaption, PrintPageReturnsItWithoutDrawingIt) {
    RecordingSurface surface;
    const PrintPageTexts texts = ComposePrintPage(*TwoBoards(), 1, "", surface);
    EXPECT_EQ(texts.caption, (std::vector<std::string>{"Plaat  1 van  2 - Eiken 18 1220 x 2440 mm",
                                                       "blade 4 mm"}));
    EXPECT_EQ(PrintedTexts(surface), std::vector<std::string>{" 600 X 400"});
}

} // namespace
} // namespace korvan
