/*
 * Checks the path from a layout to files for a CNC machine: CncSheets turns each master plate into
 * a board with pieces, cuts and bands in millimetres, TrueSizeSvg and DxfSheet write one such
 * sheet as text, and WriteCncFiles puts a sheet per file into a folder. The first tests look at
 * the values and texts alone and touch no disk. The CncFolder tests work in a temporary folder,
 * where the numbers in the file names decide which older files an export removes.
 */
#include "output/CncSheet.h"

#include "TestLayouts.h"
#include "output/CncFiles.h"
#include "output/DxfSheet.h"
#include "output/TrueSizeSvg.h"
#include "shared/FileAccess.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace korvan {
namespace {

using namespace test;
namespace fs = std::filesystem;

// Two pieces one above the other on 1000 x 1500, a 5 mm blade: the cut
// between them runs along the middle of the blade, 402.5 from the top; the
// waste below the second piece is cut off at 805 + 2.5.
std::unique_ptr<Layout> TwoStacked() {
    auto layout = MakeLayout(1500, 1000, {{0, 0, 1000, 400}, {0, 405, 1000, 400}}, 1);
    layout->kerf = 5;
    layout->labels.names = {"Top & <back>"};
    // Both rows point at part 0, so the two pieces share one name. Its & and <> are there for the
    // SVG test, which needs characters that XML must escape.
    layout->parts = {0, 0};
    return layout;
}

TEST(CncSheet, PiecesNamesAndCutsAtTheirPlaces) {
    const auto sheets = CncSheets(*TwoStacked(), "Data");
    ASSERT_EQ(sheets.size(), 1u);
    const CncSheet& sheet = sheets[0];
    EXPECT_EQ(sheet.board, (Rect{0, 0, 1000, 1500}));
    EXPECT_EQ(sheet.title, "Data, master plate 1 of 1, 1000 x 1500 mm");
    ASSERT_EQ(sheet.pieces.size(), 2u);
    EXPECT_EQ(sheet.pieces[1].area, (Rect{0, 405, 1000, 400}));
    // The number before the name is the piece's row in the layout, counted from 0, so the second
    // piece is #1 although both are the same part.
    EXPECT_EQ(sheet.pieces[1].name, "#1 Top & <back>");
    ASSERT_EQ(sheet.cuts.size(), 2u);
    EXPECT_DOUBLE_EQ(sheet.cuts[0].y1, 402.5);
    EXPECT_DOUBLE_EQ(sheet.cuts[1].y1, 807.5);
    EXPECT_DOUBLE_EQ(sheet.cuts[1].x2, 1000);
}

TEST(CncSheet, StockNamesTheBoardInTitleAndFileName) {
    auto layout = ThreeSheets();
    // One stock entry per master plate, in sheet order. Two plates may come from the same board,
    // so "birch" is listed twice.
    layout->stock = {
        {"birch", 1000, 1500, 30}, {"a/b:c", 1220, 2440.5, 40}, {"birch", 1000, 1500, 30}};
    const auto sheets = CncSheets(*layout, "Data");
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_EQ(sheets[1].board, (Rect{0, 0, 1220, 2440.5}));
    EXPECT_EQ(sheets[1].title, "Data, master plate 2 of 3, stock a/b:c 1220 x 2440.5 mm");
    // The title keeps the stock's name as typed, but / and : cannot stand in a file name on every
    // platform, so each becomes an underscore: a/b:c gives a_b_c.
    EXPECT_EQ(CncFileName(*layout, "/jobs/Data.kvn", 2, CncFormat::Dxf),
              "Data-2-a_b_c-1220x2440.5.dxf");
    // Without a layout file the name falls back to "Korvan", and without stock no board name or
    // size follows the number.
    EXPECT_EQ(CncFileName(*ThreeSheets(), "", 3, CncFormat::Svg), "Korvan-3.svg");
}

// A result of 0 means that the name is not one of this layout's numbered files. The number must
// follow "Data-" without a leading zero and be ended by the extension or by a dash, after which
// any text, even none, may come: "Data-1-.dxf" gives 1, "Data-01.dxf" gives 0.
TEST(CncFiles, FileNumbers) {
    const struct {
        const char* name;
        int number;
    } cases[] = {{"Data-12.dxf", 12}, {"Data-12-large-2800x2070.dxf", 12},
                 {"Data-1-.dxf", 1},  {"Data-x.dxf", 0},
                 {"Data-01.dxf", 0},  {"Data-1.svg", 0},
                 {"Other-1.dxf", 0},  {"Data-notes.dxf", 0},
                 {"Data-.dxf", 0},    {"Data-3-a.dxf.bak", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CncFileNumber(c.name, "Data", "dxf"), c.number) << c.name;
}

TEST(TrueSizeSvg, MillimetresLayersAndEscapedNames) {
    const std::string svg = TrueSizeSvg(CncSheets(*TwoStacked(), "Data")[0]);
    EXPECT_NE(svg.find("width=\"1000mm\" height=\"1500mm\" viewBox=\"0 0 1000 1500\""),
              std::string::npos);
    for (const char* layer : {"BOARD", "PIECES", "NAMES", "CUTS"})
        EXPECT_NE(svg.find(std::string("<g id=\"") + layer + "\""), std::string::npos) << layer;
    EXPECT_NE(svg.find(">#1 Top &amp; &lt;back&gt;</text>"), std::string::npos);
    EXPECT_NE(svg.find("<line x1=\"0\" y1=\"402.5\" x2=\"1000\" y2=\"402.5\"/>"),
              std::string::npos);
}

// The first piece banded at its top (W1) and right (L2); the second, of a
// part 300 long and 200 wide, turned, so its L1 band lies along its top.
TEST(CncSheet, BandedSidesOnALayerOfTheirOwn) {
    auto layout = MakeLayout(1500, 1000, {{0, 0, 600, 400}, {605, 0, 300, 200}}, 1);
    // Both texts are made before any banding is set, so that the end of the test can show that an
    // unbanded layout gets no BANDS layer at all.
    const std::string plainSvg = TrueSizeSvg(CncSheets(*layout, "Data")[0]);
    const auto plainDxf = DxfSheet(CncSheets(*layout, "Data")[0]);
    layout->parts = {0, 1};
    // Three lists: the bands, the band names of each part in the order L1, L2, W1, W2, and each
    // part's length and width. The first part is 400 long and lies with its length down the plate,
    // so L2 is its right side and W1 its top.
    layout->labels.banding = {{{"Oak", 2, 0, 0}},
                              {{"", "Oak", "Oak", ""}, {"Oak", "", "", ""}},
                              {{400, 600}, {300, 200}}};
    const CncSheet sheet = CncSheets(*layout, "Data")[0];
    ASSERT_TRUE(sheet.banded);
    ASSERT_EQ(sheet.bands.size(), 3u);
    const auto at = [](const CncLine& line) {
        return std::vector<double>{line.x1, line.y1, line.x2, line.y2};
    };
    EXPECT_EQ(at(sheet.bands[0]), (std::vector<double>{0, 0, 600, 0}));
    EXPECT_EQ(at(sheet.bands[1]), (std::vector<double>{600, 0, 600, 400}));
    EXPECT_EQ(at(sheet.bands[2]), (std::vector<double>{605, 0, 905, 0}));

    const std::string svg = TrueSizeSvg(sheet);
    // The line is searched for from the start of the BANDS group onwards, so an equal line in an
    // earlier layer cannot satisfy the check.
    const auto group = svg.find("<g id=\"BANDS\"");
    ASSERT_NE(group, std::string::npos);
    EXPECT_NE(svg.find("<line x1=\"600\" y1=\"0\" x2=\"600\" y2=\"400\"/>", group),
              std::string::npos);
    EXPECT_EQ(plainSvg.find("BANDS"), std::string::npos);
    // Without a DXF writer there is no text to look into, so the results are dereferenced only
    // behind this check.
    if (HasDxfWriter()) {
        EXPECT_NE(DxfSheet(sheet)->find("\nBANDS\n"), std::string::npos);
        EXPECT_EQ(plainDxf->find("BANDS"), std::string::npos);
    }
}

class CncFolder : public testing::Test {
protected:
    // A folder of its own: other runs of the suite may be at work at once.
    test::TempDir temp_;
    // Initialised from temp_, so it has to be declared after it: members are initialised in the
    // order of their declaration.
    const fs::path folder_ = temp_.path();
    void touch(const char* name) { std::ofstream(folder_ / name) << "old"; }
};

// Three sheets are written, so the SVG files numbered 4 and 5 are left over from a longer layout
// and go. "Data-notes.svg" has no number and "Data-4.dxf" is of another format, so both stay.
TEST_F(CncFolder, WritesEachSheetAndRemovesOnlyItsOwnStaleFiles) {
    touch("Data-4.svg");
    touch("Data-5-birch-1000x1500.svg");
    touch("Data-notes.svg");
    touch("Data-4.dxf");
    const std::string layoutFile = (folder_ / "Data.kvn").string();
    ASSERT_EQ(WriteCncFiles(*ThreeSheets(), layoutFile, folder_, CncFormat::Svg), std::nullopt);
    for (const char* name :
         {"Data-1.svg", "Data-2.svg", "Data-3.svg", "Data-notes.svg", "Data-4.dxf"})
        EXPECT_TRUE(fs::exists(folder_ / name)) << name;
    EXPECT_FALSE(fs::exists(folder_ / "Data-4.svg"));
    EXPECT_FALSE(fs::exists(folder_ / "Data-5-birch-1000x1500.svg"));
}

TEST_F(CncFolder, NeverWritesThroughALinkToTheLayoutFile) {
    touch("Data.kvn");
    // Wine, like Windows without the right to make them, has no symbolic links.
    std::error_code linkError;
    // The link's target is relative and is looked up from the link's own folder, so Data-1.svg
    // leads to the Data.kvn beside it.
    fs::create_symlink("Data.kvn", folder_ / "Data-1.svg", linkError);
    if (linkError)
        GTEST_SKIP() << "no symbolic links here: " << linkError.message();
    const auto refused =
        WriteCncFiles(*ThreeSheets(), (folder_ / "Data.kvn").string(), folder_, CncFormat::Svg);
    ASSERT_TRUE(refused.has_value());
    EXPECT_NE(refused->text.find("it is the layout file being exported"), std::string::npos);
    std::ifstream kept(folder_ / "Data.kvn");
    std::string text;
    kept >> text;
    // The content that touch wrote is still there, so nothing went through the link.
    EXPECT_EQ(text, "old");
    EXPECT_FALSE(fs::exists(folder_ / "Data-2.svg"));
}

} // namespace
} // namespace korvan
