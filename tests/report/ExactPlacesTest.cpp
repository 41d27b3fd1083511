#include "HandLayout.h"
#include "report/CutList.h"
#include "report/LayoutCsv.h"
#include "report/LayoutJson.h"
#include "report/SheetPatterns.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace korvan {
namespace {

using test::LayoutOf;

// Three master plates of 300 x 1000 with two shelves of 300 x 195 each, cut
// with a 4.4 mm blade. The piece tables are alike (the second shelf at 199);
// the exact places are not: 199.4 on the first two, 199.45 on the third.
std::unique_ptr<Layout> Shelves() {
    auto layout = LayoutOf({{{0, 0, 300, 195}, {0, 199, 300, 195}},
                            {{0, 0, 300, 195}, {0, 199, 300, 195}},
                            {{0, 0, 300, 195}, {0, 199, 300, 195}}});
    layout->masterWidth = 300;
    layout->masterHeight = 1000;
    layout->kerf = 4.4;
    layout->exactPlaces = {{0, 0}, {0, 199.4}, {0, 0}, {0, 199.4}, {0, 0}, {0, 199.45}};
    return layout;
}

// Every output reads the exact places: the CSV writes them as they are, the
// master plates alike are those alike at their exact places, and the cut list
// and the JSON measure the parts as the blade leaves them.
TEST(ExactPlaces, EveryReportReadsThem) {
    const auto layout = Shelves();
    EXPECT_EQ(LayoutCsv(*layout), "piece,sheet,x,y,x_size,y_size\n"
                                  "0,1,0,0,300,195\n1,1,0,199.4,300,195\n"
                                  "2,2,0,0,300,195\n3,2,0,199.4,300,195\n"
                                  "4,3,0,0,300,195\n5,3,0,199.45,300,195\n");

    std::vector<std::vector<int>> sheets;
    for (const SheetPattern& pattern : SheetPatterns(*layout))
        sheets.push_back(pattern.sheets);
    EXPECT_EQ(sheets, (std::vector<std::vector<int>>{{1, 2}, {3}}));

    const std::string cuts = CutList(*layout, 4.4);
    for (const char* line :
         {"Master plates 1-2 (2 ×): 300 x 1000 mm, cutting thickness 4.4 mm\n"
          "   1. Horizontal cut through 300 x 1000, 195 from its top edge, 300 long: piece 300 x "
          "195 comes off [stage 1]\n"
          "   2. Horizontal cut through 300 x 800.6, 195 from its top edge, 300 long: piece 300 x "
          "195 comes off [stage 1]\n"
          "      Offcuts: 300 x 601.2\n",
          // 0.05 mm of waste after the first shelf, which the blade could
          // not take off the second: it stays with the first and is trimmed.
          "Master plate 3: 300 x 1000 mm, cutting thickness 4.4 mm\n"
          "   1. Horizontal cut through 300 x 1000, 195.05 from its top edge, 300 long [stage 1]\n"
          "   2. Horizontal cut through 300 x 800.55, 195 from its top edge, 300 long: piece 300 x "
          "195 comes off [stage 1]\n"
          "   3.   Horizontal cut through 300 x 195.05, 195 from its top edge, 300 long: piece 300 "
          "x 195 comes off [stage 1]\n"
          "      Offcuts: 300 x 601.15\n"})
        EXPECT_NE(cuts.find(line), std::string::npos) << line << "\nin\n" << cuts;

    const auto json =
        nlohmann::json::parse(LayoutJson(*layout, {1000, 300, 4.4, false}, {"korvan-cli", "1"}));
    EXPECT_EQ(json["sheets"][0]["pieces"][1]["y"], 199.4);
    const auto& second = json["sheets"][0]["cuts"][1];
    EXPECT_EQ(second["part"]["y"], 199.4);
    EXPECT_EQ(second["part"]["y_size"], 800.6);
    EXPECT_EQ(second["thickness"], 4.4);
}

} // namespace
} // namespace korvan
