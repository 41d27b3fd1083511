#include "plates/PartLabels.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace korvan {
namespace {

using Row = std::array<int, 3>; // quantity, Y size, X size

PlateTable TableOf(const std::vector<Row>& rows) {
    PlateTable table;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < 3; ++c) {
            table.set(r, c, static_cast<std::int16_t>(rows[static_cast<std::size_t>(r)][c]));
        }
    }
    return table;
}

// Two parts of equal quantity and sizes that differ only by name and grain,
// so a row that takes the wrong one shows.
PartsList Kitchen() {
    return {{{"Door", Grain::Fixed, 2, 600, 400},
             {"Shelf", Grain::Free, 3, 300, 200},
             {"Top", Grain::Fixed, 3, 300, 200}},
            true,
            true,
            {}};
}

constexpr Grain Free = Grain::Free;
constexpr Grain Fixed = Grain::Fixed;

struct Case {
    const char* name;
    std::vector<Row> plates;
    std::vector<std::string> names;
    std::vector<Grain> grain;
};

TEST(KeptLabels, RowsKeepTheirPartWhileTheyHoldIt) {
    const Case cases[] = {
        {"as imported",
         {{2, 600, 400}, {3, 300, 200}, {3, 300, 200}},
         {"Door", "Shelf", "Top"},
         {Fixed, Free, Fixed}},
        {"a quantity edited away",
         {{5, 600, 400}, {3, 300, 200}, {3, 300, 200}},
         {"", "Shelf", "Top"},
         {Free, Free, Fixed}},
        {"a size edited away",
         {{2, 600, 400}, {3, 300, 200}, {3, 300, 201}},
         {"Door", "Shelf"},
         {Fixed, Free}},
        {"edited back to the part",
         {{2, 600, 400}, {3, 300, 200}, {3, 300, 200}, {7, 70, 70}},
         {"Door", "Shelf", "Top"},
         {Fixed, Free, Fixed}},
        {"moved: the name follows; of rows alike, the one in its own row keeps its part",
         {{3, 300, 200}, {3, 300, 200}, {2, 600, 400}},
         {"Top", "Shelf", "Door"},
         {Fixed, Free, Fixed}},
        {"moved below the list",
         {{0, 0, 0}, {3, 300, 200}, {0, 0, 0}, {0, 0, 0}, {2, 600, 400}},
         {"", "Shelf", "", "", "Door"},
         {Free, Free, Free, Free, Fixed}},
        {"a part typed twice is named once", {{2, 600, 400}, {2, 600, 400}}, {"Door"}, {Fixed}},
        {"all edited away", {{1, 600, 400}, {3, 30, 200}, {3, 300, 20}}, {}, {}},
        {"an empty list", {}, {}, {}},
    };
    for (const Case& c : cases) {
        const PartLabels kept = KeptLabels(Kitchen(), TableOf(c.plates));
        EXPECT_EQ(kept.names, c.names) << c.name;
        EXPECT_EQ(kept.grain, c.grain) << c.name;
    }
}

TEST(KeptLabels, OnlyTheColumnsTheListHad) {
    PartsList named = Kitchen();
    named.hasGrain = false;
    const PlateTable plates = named.plates();
    EXPECT_EQ(KeptLabels(named, plates), (PartLabels{{"Door", "Shelf", "Top"}, {}}));
    PartsList plain = Kitchen();
    plain.hasNames = plain.hasGrain = false;
    EXPECT_TRUE(KeptLabels(plain, plates).empty());
    EXPECT_EQ(KeptLabels(Kitchen(), plates), LabelsOf(Kitchen()));
}

} // namespace
} // namespace korvan
