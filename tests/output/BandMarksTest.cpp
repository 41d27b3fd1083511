#include "TestLayouts.h"
#include "output/PieceLabels.h"
#include "output/SheetDrawing.h"

#include <gtest/gtest.h>

namespace korvan {
namespace {

using namespace test;
using Call = RecordingSurface::Call;

std::vector<Call> Drawn(const Layout& layout) {
    RecordingSurface surface;
    DrawSheetPieces(surface, layout, layout.sheets().front(), {10, 0, 0});
    return surface.calls();
}

// Two pieces of two parts: the first banded at its top (W1) and right (L2),
// the second unbanded. At 10 twips a mm each banded side gets a second line
// 45 twips inside it; the unbanded piece is drawn as without any banding.
TEST(BandMarks, DrawingMarksEachBandedSideAndNothingElse) {
    auto layout = MakeLayout(1500, 1000, {{0, 0, 600, 400}, {605, 0, 300, 200}}, 1);
    const std::vector<Call> plain = Drawn(*layout);
    layout->parts = {0, 1};
    layout->labels.banding = {
        {{"Oak", 2, 0, 0}}, {{"", "Oak", "Oak", ""}, {}}, {{400, 600}, {200, 300}}};
    const std::vector<Call> banded = Drawn(*layout);

    const std::vector<Call> marks{{Call::Line, {0, 45}, {6000, 45}, "", Ink::Plain},
                                  {Call::Line, {5955, 0}, {5955, 4000}, "", Ink::Plain}};
    ASSERT_EQ(banded.size(), plain.size() + marks.size());
    EXPECT_EQ(std::vector<Call>(banded.begin(), banded.begin() + 2), marks);
    EXPECT_EQ(std::vector<Call>(banded.begin() + 2, banded.end()), plain);

    // The label's outline shows the same sides thick and names the bands.
    const std::vector<PieceLabel> labels = PieceLabels(*layout, "Data");
    ASSERT_EQ(labels.size(), 2u);
    ASSERT_TRUE(labels[0].banding);
    EXPECT_TRUE(labels[0].banding->top && labels[0].banding->right);
    EXPECT_FALSE(labels[0].banding->bottom || labels[0].banding->left);
    EXPECT_NE(labels[0].code().find("\nedges: L2 Oak, W1 Oak\n"), std::string::npos);
    EXPECT_FALSE(labels[1].banding && (labels[1].banding->top || labels[1].banding->left));
}

} // namespace
} // namespace korvan
