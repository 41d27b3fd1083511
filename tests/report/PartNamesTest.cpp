// The reports of a layout placed from a parts list with names and grain.

#include "engine/Workspace.h"
#include "engine/classic/Process.h"
#include "report/CutList.h"
#include "report/LayoutCsv.h"
#include "report/LayoutJson.h"
#include "report/Summary.h"

#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>

namespace korvan {
namespace {

// Two parts of one size under different names stay apart; a name with a
// comma and a quote shows how the CSV quotes it.
std::unique_ptr<Workspace> NamedJob() {
    PartsList list;
    list.hasNames = true;
    list.hasGrain = true;
    list.parts = {{"Side panel", Grain::Free, 2, 560, 720},
                  {"Shelf", Grain::Fixed, 1, 560, 720},
                  {"Top, \"oak\"", Grain::Free, 1, 300, 1000}};
    auto workspace = std::make_unique<Workspace>();
    workspace->plates = list.plates();
    workspace->labels = LabelsOf(list);
    workspace->settings.MasterHeight = "1200";
    workspace->settings.MasterWidth = "1000";
    workspace->settings.CutThickness = "0";
    EXPECT_EQ(Process(*workspace).status, ProcessStatus::Complete);
    return workspace;
}

TEST(PartNames, EveryReportSaysWhichPartAPieceIs) {
    const auto workspace = NamedJob();
    const Layout& layout = workspace->layout;

    const std::string cuts = CutList(layout, 0);
    EXPECT_NE(cuts.find("piece 'Side panel' 720 x 560 comes off"), std::string::npos) << cuts;
    EXPECT_NE(cuts.find("piece 'Shelf' 720 x 560"), std::string::npos) << cuts;

    const std::string summary = LayoutSummary(layout, 0);
    EXPECT_NE(summary.find("Pieces: 4\n  'Side panel': 2\n  'Shelf': 1\n  'Top, \"oak\"': 1\n"),
              std::string::npos)
        << summary;

    const std::string csv = LayoutCsv(layout);
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "piece,sheet,x,y,x_size,y_size,name,grain");
    EXPECT_NE(csv.find(",\"Top, \"\"oak\"\"\",free\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find(",Shelf,fixed\n"), std::string::npos) << csv;

    const auto json = nlohmann::json::parse(LayoutJson(layout, layout, {"korvan", "1"}));
    std::multiset<std::string> names;
    for (const auto& sheet : json["sheets"])
        for (const auto& piece : sheet["pieces"])
            names.insert(piece["name"].get<std::string>());
    EXPECT_EQ(names,
              (std::multiset<std::string>{"Side panel", "Side panel", "Shelf", "Top, \"oak\""}));
    EXPECT_EQ(json["summary"]["parts"][0], (nlohmann::json{{"name", "Side panel"}, {"pieces", 2}}));
}

// Without names the reports stay as they were: no new columns or fields.
TEST(PartNames, ListsWithoutNamesAddNothing) {
    auto workspace = NamedJob();
    workspace->labels = {};
    ASSERT_EQ(Process(*workspace).status, ProcessStatus::Complete);
    const Layout& layout = workspace->layout;
    EXPECT_EQ(LayoutCsv(layout).substr(0, 32), "piece,sheet,x,y,x_size,y_size\n0,");
    EXPECT_EQ(CutList(layout, 0).find('\''), std::string::npos);
    EXPECT_EQ(LayoutSummary(layout, 0).find('\''), std::string::npos);
    const auto json = nlohmann::json::parse(LayoutJson(layout, layout, {"korvan", "1"}));
    EXPECT_FALSE(json["sheets"][0]["pieces"][0].contains("name"));
}

} // namespace
} // namespace korvan
