#include "output/TextWrap.h"

#include "TestLayouts.h"
#include "output/CutDiagram.h"
#include "output/PrintPage.h"
#include "output/SheetDrawing.h"

#include <gtest/gtest.h>

namespace korvan {
namespace {

using namespace test;

// Every character `width` twips wide, so the cases read as character counts.
RecordingSurface Monospaced(float width = 100) {
    return RecordingSurface(
        195, [width](const std::string& text) { return width * static_cast<float>(text.size()); });
}

TEST(TextWrap, BreaksAtBlanksAndNeverDropsACharacter) {
    const RecordingSurface surface = Monospaced();
    const struct {
        std::string line;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {" 12 -  600 400 Door", 2000, {" 12 -  600 400 Door"}},
        {" 1234 -  600 400 Onderdeel 1234", 1700, {" 1234 -  600 400", "  Onderdeel 1234"}},
        {"Zijpaneel-links-boven", 1000, {"Zijpaneel-", "  links-bo", "  ven"}},
        {"ab", 50, {"a", "b"}}, // narrower than one character: one a line
        {"Kast één twee", 700, {"Kast", "  één", "  twee"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::vector<std::string> lines = WrapText(c.line, c.width, surface, "  ");
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(TextWrap, KeepsUtf8CharactersWhole) {
    const RecordingSurface surface; // estimated: 90 twips a character
    const std::vector<std::string> lines = WrapText("ééééé", 200, surface, "");
    EXPECT_EQ(lines, (std::vector<std::string>{"éé", "éé", "é"}));
}

// A numbered label is written only where it fits inside its piece; the
// number alone where the size does not fit; nothing where even the number
// would run into the next piece.
TEST(SheetLabels, NumberedLabelsStayInsideTheirPiece) {
    auto layout =
        MakeLayout(1500, 1000, {{0, 0, 600, 400}, {605, 0, 120, 400}, {730, 0, 50, 400}}, 1);
    layout->parts = {0, 0, 0};
    layout->labels.names = {"Onderdeel 1234"};
    RecordingSurface surface = Monospaced(250);
    ComposePrintPage(*layout, 1, "", surface); // 9 twips a mm: 5400, 1080 and 450 wide
    EXPECT_EQ(PrintedTexts(surface), (std::vector<std::string>{"#0 600 X 400", "#1"}));
}

// The cut drawing of the window and the paper: the outline, the shaded
// pieces, then each cut in the saw's ink with its number on paper at its
// middle, numbered in saw order.
TEST(CutDiagram, DrawsEveryCutNumberedWhereTheBladeRuns) {
    auto layout = MakeLayout(1000, 1000, {{0, 0, 495, 1000}, {500, 0, 500, 1000}}, 1);
    layout->kerf = 5;
    const CutDiagram diagram = CutDiagramOf(*layout, layout->sheets().front(), 5);
    ASSERT_EQ(diagram.cuts.size(), 1u);
    RecordingSurface surface;
    surface.clear();
    DrawCutDiagram(surface, diagram, {100, 200}, {2000, 4000}); // 2 twips a mm
    using Call = RecordingSurface::Call;
    std::vector<Call> cutCalls;
    bool inCut = false;
    for (const Call& call : surface.calls()) {
        if (call.kind == Call::SetInk)
            inCut = call.ink == Ink::Cut;
        else if (inCut)
            cutCalls.push_back(call);
    }
    ASSERT_EQ(cutCalls.size(), 4u);
    // The blade's middle at 497.5 mm: x = 100 + 995, from the top to the bottom.
    EXPECT_EQ(cutCalls[0], (Call{Call::Line, {1095, 200}, {1095, 2200}, {}}));
    EXPECT_EQ(cutCalls[1].kind, Call::Fill);
    EXPECT_EQ(cutCalls[1].ink, Ink::Paper);
    EXPECT_EQ(cutCalls[3].text, "1");
    EXPECT_EQ(std::count_if(surface.calls().begin(), surface.calls().end(),
                            [](const Call& call) {
                                return call.kind == Call::Fill && call.ink == Ink::PieceShade;
                            }),
              2);
}

} // namespace
} // namespace korvan
