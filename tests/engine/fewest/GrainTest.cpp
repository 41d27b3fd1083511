// Grain on both engines: a part with grain keeps the orientation the list
// gives it, and names or grain that allow everything leave the layout as it
// was without them.

#include "engine/fewest/FewestSheets.h"
#include "engine/fewest/LayoutCheck.h"
#include "engine/fewest/SearchRandom.h"
#include "plates/PartLabels.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

namespace korvan {
namespace {

const char* const Names[] = {"", "Side panel", "Shelf", "Back"};

PartsList RandomList(SearchRandom& random, bool withGrain) {
    PartsList list;
    list.hasNames = true;
    list.hasGrain = withGrain;
    const int parts = 1 + random.below(8);
    for (int k = 0; k < parts; ++k) {
        const Grain grain = withGrain && random.below(2) == 0 ? Grain::Fixed : Grain::Free;
        list.parts.push_back({Names[random.below(4)], grain, 1 + random.below(4),
                              1 + random.below(700), 1 + random.below(700)});
    }
    return list;
}

using Engine = ProcessResult (*)(const ProcessInput&, Layout&);

ProcessResult Classic(const ProcessInput& input, Layout& layout) {
    return Process(input, layout);
}

ProcessResult Fewest(const ProcessInput& input, Layout& layout) {
    return ProcessFewestSheets(input, layout, {1, false});
}

// Pieces per (name, X size, Y size) as the list orders them, sizes upright.
std::map<std::tuple<std::string, int, int>, int> Wanted(const PartsList& list) {
    std::map<std::tuple<std::string, int, int>, int> counts;
    for (const Part& part : list.parts)
        counts[{part.name, part.width, part.length}] += part.quantity;
    return counts;
}

void ExpectGrainKept(const Layout& layout, const PartsList& list, const PlateTable& plates) {
    std::map<std::tuple<std::string, int, int>, int> placed;
    for (const SheetRows& sheet : layout.sheets())
        for (int row = sheet.firstRow; row < sheet.firstRow + sheet.pieceCount; ++row) {
            const int part = layout.parts.at(static_cast<std::size_t>(row));
            const int x = layout.pieces.at(row, PieceTable::XSize);
            const int y = layout.pieces.at(row, PieceTable::YSize);
            if (!layout.labels.mayTurn(part)) {
                ASSERT_EQ(x, plates.at(part, PlateTable::XSize)) << "row " << row;
                ASSERT_EQ(y, plates.at(part, PlateTable::YSize)) << "row " << row;
            }
            const bool upright = x == plates.at(part, PlateTable::XSize);
            ++placed[{layout.pieceName(row), upright ? x : y, upright ? y : x}];
        }
    EXPECT_EQ(placed, Wanted(list)); // every piece once, under its own name
    const auto fault = CheckLayout(layout, plates, layout.kerf, layout.rotatable);
    EXPECT_FALSE(fault) << *fault;
}

TEST(Grain, NoPartWithGrainIsEverTurned) {
    SearchRandom random(21);
    for (const Engine engine : {&Classic, &Fewest})
        for (int k = 0; k < 300; ++k) {
            const PartsList list = RandomList(random, true);
            const PlateTable plates = list.plates();
            const PartLabels labels = LabelsOf(list);
            const ProcessInput input{plates,
                                     std::to_string(500 + random.below(800)),
                                     std::to_string(500 + random.below(800)),
                                     k % 2 ? "4" : "0",
                                     true,
                                     &labels};
            auto layout = std::make_unique<Layout>();
            if (engine(input, *layout).status == ProcessStatus::Complete)
                ExpectGrainKept(*layout, list, plates);
        }
}

// Names, and grain that lets every part turn, change nothing of the placement:
// the same pieces at the same places as the plate list alone gives.
TEST(Grain, FreePartsGiveTheLayoutOfThePlateListAlone) {
    SearchRandom random(5);
    for (const Engine engine : {&Classic, &Fewest})
        for (int k = 0; k < 300; ++k) {
            PartsList list = RandomList(random, false);
            list.hasGrain = k % 2 == 0; // a grain column that says "free" throughout
            const PlateTable plates = list.plates();
            const PartLabels labels = LabelsOf(list);
            const std::string height = std::to_string(500 + random.below(800));
            const std::string width = std::to_string(500 + random.below(800));
            const bool rotatable = random.below(2) == 0;
            auto named = std::make_unique<Layout>();
            auto plain = std::make_unique<Layout>();
            const auto status =
                engine({plates, height, width, "3", rotatable, &labels}, *named).status;
            ASSERT_EQ(status, engine({plates, height, width, "3", rotatable}, *plain).status);
            EXPECT_EQ(named->pieces, plain->pieces);
            EXPECT_EQ(named->SheetCount, plain->SheetCount);
            EXPECT_TRUE(plain->parts.empty());
        }
}

TEST(Grain, LayoutCheckRefusesATurnedPartWithGrain) {
    PlateTable plates;
    plates.set(0, PlateTable::Quantity, 1);
    plates.set(0, PlateTable::YSize, 500);
    plates.set(0, PlateTable::XSize, 300);
    Layout layout;
    layout.masterHeight = layout.masterWidth = 1000;
    layout.SheetCount = 1;
    layout.pieces.set(0, PieceTable::XSize, 500); // turned
    layout.pieces.set(0, PieceTable::YSize, 300);
    layout.parts = {0};
    layout.labels.grain = {Grain::Free};
    EXPECT_FALSE(CheckLayout(layout, plates, 0, true));
    layout.labels.grain = {Grain::Fixed};
    EXPECT_EQ(CheckLayout(layout, plates, 0, true), "row 0: a part with grain is turned");
    layout.parts.clear();
    EXPECT_EQ(CheckLayout(layout, plates, 0, true), "the pieces' parts are not recorded");
}

} // namespace
} // namespace korvan
