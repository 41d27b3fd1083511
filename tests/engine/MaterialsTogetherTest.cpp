#include "engine/MaterialsTogether.h"

#include "EngineTestSupport.h"
#include "engine/classic/Process.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace korvan {
namespace {

using namespace test;

// PROCESS on three rows (the third past the list's end, after a row of Y size
// 0) with the rows' materials as a parts list names them.
TEST(MaterialsTogether, CountsTheMaterialsOfThePiecesPlaced) {
    struct Case {
        const char* name;
        std::vector<std::string> materials; // by plate row
        int together;
    };
    const Case cases[] = {
        {"no material column", {}, 0},
        {"one material", {"Oak 19", "Oak 19", "Oak 19"}, 1},
        {"two materials", {"Oak 19", "HDF 3", "Oak 19"}, 2},
        {"a part without one beside a material", {"Oak 19", "", ""}, 2},
        {"another material past the list's end only", {"Oak 19", "Oak 19", "HDF 3"}, 1},
    };
    const PlateTable plates = Plates({{2, 800, 500}, {1, 390, 300}, {0, 0, 0}, {4, 200, 200}});
    for (const Case& each : cases) {
        PartLabels labels;
        labels.materials = each.materials;
        if (!labels.materials.empty()) {
            labels.materials.insert(labels.materials.begin() + 2, "");
        }
        auto layout = std::make_unique<Layout>();
        ASSERT_EQ(Process({plates, "1500", "1000", "5", false, &labels}, *layout).status,
                  ProcessStatus::Complete)
            << each.name;
        EXPECT_EQ(MaterialsTogether(*layout), each.together) << each.name;
    }
}

// A plan that kept each material on its own master plates placed none
// together.
TEST(MaterialsTogether, NoneWhenEachMasterPlateHasItsMaterial) {
    auto layout = std::make_unique<Layout>();
    PartLabels labels;
    labels.materials = {"Oak 19", "HDF 3"};
    ASSERT_EQ(Process({Plates({{1, 800, 500}, {1, 390, 300}}), "1500", "1000", "5", false, &labels},
                      *layout)
                  .status,
              ProcessStatus::Complete);
    layout->materials = {"Oak 19", "HDF 3"};
    EXPECT_EQ(MaterialsTogether(*layout), 0);
}

} // namespace
} // namespace korvan
