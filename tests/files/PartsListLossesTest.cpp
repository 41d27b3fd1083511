#include "files/PartsListLosses.h"

#include "files/PartsList.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace korvan {
namespace {

// What Save as parts list must warn of before it writes a list without it:
// the columns Korvan reads nothing from, and sizes that round to whole mm
// (in whatever unit the value or its column gives them).
TEST(PartsListLosses, NamesTheColumnsNotReadAndCountsTheSizesRounded) {
    const struct {
        const char* list;
        std::vector<std::string> columns;
        int rounded;
    } cases[] = {
        {"Aantal;Lengte;Breedte;Materiaal;Omschrijving;Kantenband\n2;600,5;400;eik;Deur;ja\n"
         "1;300;200,25;;Plank;\n",
         {"Kantenband"}, // the material is kept
         2},
        {"quantity,length (cm),width\n1,60.05,400\n1,60.0,400.0\n1,60,0.4005 m\n", {}, 2},
        {"Qty\tLength\tWidth\tNote\n1\t2440\t1220\tfull sheet\n", {"Note"}, 0},
        {"2;600;400\n1;300,5;200\n", {}, 1},
        {"name,quantity,length,width,grain\nDoor,2,720,560,yes\n", {}, 0},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(std::holds_alternative<PartsList>(ReadPartsList(c.list))) << c.list;
        const PartsListLosses losses = LossesOf(c.list);
        EXPECT_EQ(losses.columns, c.columns) << c.list;
        EXPECT_EQ(losses.roundedSizes, c.rounded) << c.list;
        EXPECT_EQ(losses.empty(), c.columns.empty() && c.rounded == 0) << c.list;
    }
}

} // namespace
} // namespace korvan
