// The reports of a layout whose parts carry edge bands.

#include "HandLayout.h"
#include "engine/Workspace.h"
#include "engine/classic/Process.h"
#include "report/BandTotals.h"
#include "report/CutList.h"
#include "report/LayoutJson.h"
#include "report/PieceBands.h"
#include "report/Summary.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

namespace korvan {
namespace {

const std::vector<EdgeBand> Bands{{"Oak 2", 2, 40, 1.2}, {"White", 0.8, 25.5, 0.45}};

// Parts of many sizes, every combination of edges, placed by PROCESS with
// rotation so that some pieces turn. The first two unnamed parts are cut at
// one size but differ in their edges: they are two parts, not one.
PartsList BandedParts() {
    PartsList list;
    list.hasEdges = true;
    list.parts = {{"", Grain::Free, 2, 600, 400, "", {}},
                  {"", Grain::Free, 3, 600, 400, "", {"White", "", "", ""}},
                  {"", Grain::Free, 2, 700, 1300, "", {"Oak 2", "", "White", ""}}}; // turns to fit
    const std::string names[] = {"", "Oak 2", "White"};
    for (int k = 0; k < 14; ++k)
        list.parts.push_back(
            {"",
             Grain::Free,
             1 + k % 4,
             200 + 67 * k,
             150 + 41 * ((k * 5) % 11),
             "",
             {names[k % 3], names[(k / 3) % 3], names[(k + 1) % 3], names[(k / 2) % 3]}});
    return list;
}

std::unique_ptr<Workspace> Planned(const PartsList& list) {
    auto workspace = std::make_unique<Workspace>();
    workspace->plates = list.plates();
    workspace->labels = LabelsOf(list);
    workspace->labels.banding.bands = Bands;
    workspace->rotatable = true;
    workspace->settings.MasterHeight = "2440";
    workspace->settings.MasterWidth = "1220";
    workspace->settings.CutThickness = "4";
    EXPECT_EQ(Process(*workspace).status, ProcessStatus::Complete);
    return workspace;
}

// Worked out from the parts list alone: each banded edge of each piece is
// its part's edge, plus the band's overlength.
std::map<std::string, std::pair<int, double>> ExpectedTotals(const PartsList& list) {
    std::map<std::string, std::pair<int, double>> totals;
    for (const Part& part : list.parts) {
        const std::pair<const std::string&, int> edges[] = {{part.edges.length1, part.length},
                                                            {part.edges.length2, part.length},
                                                            {part.edges.width1, part.width},
                                                            {part.edges.width2, part.width}};
        for (const auto& [band, length] : edges)
            for (const EdgeBand& each : Bands)
                if (each.name == band) {
                    totals[band].first += part.quantity;
                    totals[band].second += part.quantity * (length + each.overlength);
                }
    }
    return totals;
}

TEST(EdgeBanding, BandTotalsAreTheSumOverTheParts) {
    const PartsList list = BandedParts();
    const auto workspace = Planned(list);
    const Layout& layout = workspace->layout;
    const auto expected = ExpectedTotals(list);
    const std::vector<BandTotal> totals = BandTotals(layout);
    ASSERT_EQ(totals.size(), expected.size());
    for (std::size_t k = 0; k < totals.size(); ++k) {
        const BandTotal& total = totals[k];
        EXPECT_EQ(total.name, Bands[k].name);
        EXPECT_EQ(total.edges, expected.at(total.name).first) << total.name;
        EXPECT_NEAR(total.length, expected.at(total.name).second, 1e-6) << total.name;
        EXPECT_NEAR(total.cost, total.length / 1000 * Bands[k].costPerMetre, 1e-9);
    }
    bool turned = false;
    for (int row = 0; layout.pieces.at(row, PieceTable::XSize) != 0; ++row)
        turned = turned || PieceBandsOf(layout, row)->turned;
    EXPECT_TRUE(turned) << "no piece was turned; the fixture no longer turns any";

    // Every report for people and programs gives the same totals.
    const std::string summary = LayoutSummary(layout, 4);
    EXPECT_NE(summary.find("Edge bands (edges, length with overlength, cost):\n  Oak 2: " +
                           std::to_string(totals[0].edges) + " edges, "),
              std::string::npos)
        << summary;
    const auto json = nlohmann::json::parse(LayoutJson(layout, layout, {"test", "0"}));
    EXPECT_EQ(json["summary"]["bands"][1]["edges"], totals[1].edges);
    EXPECT_NEAR(json["summary"]["bands"][1]["length"].get<double>(), totals[1].length, 1e-3);
}

// A piece lies as placed: unturned its L1 is on the left and W1 at the top,
// turned a quarter clockwise L1 is at the top and W1 on the right. With
// finished sizes the reports give the size after banding beside the cut.
TEST(EdgeBanding, EachPieceKnowsItsBandedSidesAndFinishedSize) {
    auto layout = test::LayoutOf({{{0, 0, 400, 596}, {400, 0, 596, 400}}});
    layout->parts = {0, 0};
    PartBanding& banding = layout->labels.banding;
    banding.bands = Bands;
    banding.finishedSizes = true;
    banding.edges = {{"Oak 2", "", "Oak 2", "Oak 2"}};
    banding.sizes = {{600, 402}};
    const auto upright = PieceBandsOf(*layout, 0);
    const auto turned = PieceBandsOf(*layout, 1);
    ASSERT_TRUE(upright && turned);
    EXPECT_FALSE(upright->turned);
    EXPECT_EQ((std::vector{upright->top, upright->right, upright->bottom, upright->left}),
              (std::vector<std::string>{"Oak 2", "", "Oak 2", "Oak 2"}));
    EXPECT_TRUE(turned->turned);
    EXPECT_EQ((std::vector{turned->top, turned->right, turned->bottom, turned->left}),
              (std::vector<std::string>{"Oak 2", "Oak 2", "", "Oak 2"}));
    EXPECT_EQ(upright->cut, (PartSize{596, 400}));

    const std::string cuts = CutList(*layout, 0);
    EXPECT_NE(cuts.find("piece 400 x 596 (finished 402 x 600)"), std::string::npos) << cuts;
    EXPECT_NE(cuts.find("piece 596 x 400 (finished 600 x 402)"), std::string::npos) << cuts;
    EXPECT_NE(cuts.find("\nEdge bands per part (finished sizes; L1 and L2 run along the length, "
                        "W1 and W2 along the width):\n  Part, 600 long, 402 wide: L1 Oak 2, W1 "
                        "Oak 2, W2 Oak 2\n"),
              std::string::npos)
        << cuts;
    EXPECT_EQ(BandTotalsCsv(BandTotals(*layout)), "band,edges,length_m,cost\nOak 2,6,3.048,3.66\n");
}

} // namespace
} // namespace korvan
