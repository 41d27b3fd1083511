#include "HandLayout.h"
#include "report/CutList.h"
#include "report/LayoutCsv.h"
#include "report/LayoutJson.h"
#include "report/SheetPatterns.h"
#include "report/Summary.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace korvan {
namespace {

// Three master plates alike piece for piece: two of oak, one of HDF.
std::unique_ptr<Layout> OakAndHdf() {
    auto layout = test::LayoutOf({{{0, 0, 500, 750}}, {{0, 0, 500, 750}}, {{0, 0, 500, 750}}});
    layout->materials = {"Oak 19", "Oak 19", "HDF 3"};
    return layout;
}

// Master plates of two materials are never one pattern, however alike, and
// every report says which material each master plate is.
TEST(MaterialReports, EveryReportNamesEachMasterPlatesMaterial) {
    const auto layout = OakAndHdf();
    const auto patterns = SheetPatterns(*layout);
    ASSERT_EQ(patterns.size(), 2u);
    EXPECT_EQ(patterns[0].sheets, (std::vector<int>{1, 2}));

    const std::string summary = LayoutSummary(*layout, 5);
    EXPECT_NE(summary.find("Materials (sheets, area, waste, cut length):\n"
                           "  Oak 19: 2 sheets, 3.000 m², waste 2.250 m² (75.0%), cuts 3.500 m\n"
                           "  HDF 3: 1 sheet, 1.500 m², waste 1.125 m² (75.0%), cuts 1.750 m\n"
                           "Master plates used: 3\n"),
              std::string::npos)
        << summary;

    const std::string csv = LayoutCsv(*layout);
    EXPECT_TRUE(csv.starts_with("piece,sheet,x,y,x_size,y_size,material\n0,1,0,0,500,750,Oak 19\n"))
        << csv;
    EXPECT_TRUE(csv.ends_with("2,3,0,0,500,750,HDF 3\n")) << csv;

    const auto json = nlohmann::json::parse(LayoutJson(*layout, *layout, {"test", "1"}));
    EXPECT_EQ(json["sheets"][2]["material"], "HDF 3");
    EXPECT_EQ(json["summary"]["materials"][0]["sheets"], 2);

    EXPECT_NE(CutList(*layout, 5).find("Master plate 3: 1000 x 1500 mm, HDF 3, cutting"),
              std::string::npos);
}

// One named material is named once in the summary, with no figures twice.
TEST(MaterialReports, OneMaterialIsNamedOnly) {
    auto layout = OakAndHdf();
    layout->materials.back() = "Oak 19";
    const std::string summary = LayoutSummary(*layout, 5);
    EXPECT_NE(summary.find("Material: Oak 19\nMaster plates used: 3\n"), std::string::npos)
        << summary;
}

} // namespace
} // namespace korvan
