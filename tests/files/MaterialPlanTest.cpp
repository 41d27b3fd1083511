#include "files/MaterialPlan.h"

#include "files/LayoutFile.h"
#include "files/WorkspaceLayout.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace korvan {
namespace {

// One row of the plate list: its part and the material it is cut from.
struct Row {
    const char* name;
    int quantity;
    int length;
    int width;
    const char* material;
};

// Pieces of 690 x 490 mm go four to a 1400 x 1000 board with the 5 mm blade.
std::unique_ptr<Workspace> WorkspaceOf(const std::vector<Row>& rows) {
    LayoutData data{false, "5", "1400", "1000", {}};
    PartLabels labels;
    int row = 0;
    for (const Row& each : rows) {
        data.plates.set(row, PlateTable::Quantity, static_cast<std::int16_t>(each.quantity));
        data.plates.set(row, PlateTable::YSize, static_cast<std::int16_t>(each.length));
        data.plates.set(row++, PlateTable::XSize, static_cast<std::int16_t>(each.width));
        labels.names.push_back(each.name);
        labels.materials.push_back(each.material);
    }
    auto workspace = std::make_unique<Workspace>();
    TakeLayout(data, *workspace);
    workspace->labels = std::move(labels);
    return workspace;
}

const std::vector<Row> Cabinet = {{"Side", 2, 690, 490, "Oak 19"},
                                  {"Back", 1, 690, 490, "HDF 3"},
                                  {"Shelf", 1, 690, 490, "Oak 19"}};

// Every board as cheap as the HDF would take all four pieces on one HDF board.
const StockList TwoMaterials = {{"full", std::nullopt, 1400, 1000, 10, "Oak 19"},
                                {"full", std::nullopt, 1400, 1000, 1, "HDF 3"}};

const FewestSheetsOptions Quick{1, false};

// Checked from the pieces, not from what the planner says of them: every
// piece of a master plate is a part of that plate's material, and its board
// is one of that material's.
void ExpectNoBoardShared(const Layout& layout, const StockList& stock) {
    ASSERT_EQ(layout.materials.size(), static_cast<std::size_t>(layout.SheetCount));
    int sheet = 0;
    for (const SheetRows& rows : layout.sheets()) {
        const std::string& material = layout.materials[static_cast<std::size_t>(sheet)];
        for (int row = rows.firstRow; row < rows.firstRow + rows.pieceCount; ++row)
            EXPECT_EQ(layout.labels.material(layout.parts.at(static_cast<std::size_t>(row))),
                      material)
                << "piece " << row << " on master plate " << sheet + 1;
        if (!stock.empty()) {
            const SheetStock& board = layout.stock.at(static_cast<std::size_t>(sheet));
            EXPECT_TRUE(std::any_of(stock.begin(), stock.end(),
                                    [&](const StockSheet& s) {
                                        return s.name == board.name && s.material == material &&
                                               s.cost == board.cost;
                                    }))
                << "master plate " << sheet + 1;
        }
        ++sheet;
    }
}

TEST(MaterialPlan, MaterialsNeverShareABoard) {
    for (const Planner planner : {Planner::Process, Planner::FewestSheets})
        for (const StockList& stock : {TwoMaterials, StockList{}}) {
            auto workspace = WorkspaceOf(Cabinet);
            const auto result = PlanMaterials(*workspace, stock, planner, Quick);
            ASSERT_EQ(result.status, MaterialPlanStatus::Complete)
                << (result.message ? result.message->text : "");
            const Layout& layout = workspace->layout;
            // In the order the materials first appear, each piece its part's.
            EXPECT_EQ(layout.materials, (std::vector<std::string>{"Oak 19", "HDF 3"}));
            ExpectNoBoardShared(layout, stock);
            EXPECT_EQ(layout.sheets().at(1).pieceCount, 1);
            EXPECT_EQ(layout.pieceName(layout.sheets().at(1).firstRow), "Back");
        }
}

// A sink the user cancelled before the plan began.
class CancelledAtOnce : public ProgressSink {
public:
    void setMax(float) override {}
    void setValue(int) override {}
    bool cancelled() const override { return true; }
};

// A stop reaches the plan of every material and the result says so: on the
// master plate each search hands back what it had (PROCESS's layout here),
// marked as stopped early also when another material's search was not. On
// stock, a material stopped before its plan held every piece (or before its
// turn came) gets its first plan, so the stop loses none of the job; a list
// of one material is the stock planner's own, which then has nothing.
TEST(MaterialPlan, StoppedEarlyIsPassedOn) {
    // Oak's 17 pieces take PROCESS 10 boards, a search 9, so its search
    // runs; HDF's 4 pieces fill one board, with nothing to search.
    const std::vector<Row> rows = {
        {"Side", 2, 1040, 560, "Oak 19"}, {"Rail", 5, 218, 203, "Oak 19"},
        {"Door", 2, 1128, 609, "Oak 19"}, {"Shelf", 3, 1162, 180, "Oak 19"},
        {"Top", 2, 1023, 618, "Oak 19"},  {"Base", 3, 976, 781, "Oak 19"},
        {"Back", 4, 690, 490, "HDF 3"}};
    CancelledAtOnce stop;
    auto planned = WorkspaceOf(rows);
    const auto onMasterPlate = PlanMaterials(*planned, {}, Planner::FewestSheets, Quick, &stop);
    ASSERT_EQ(onMasterPlate.status, MaterialPlanStatus::Complete);
    EXPECT_TRUE(onMasterPlate.stoppedEarly);
    auto unstopped = WorkspaceOf(rows);
    EXPECT_FALSE(PlanMaterials(*unstopped, {}, Planner::FewestSheets, Quick).stoppedEarly);

    auto onStock = WorkspaceOf(rows);
    const auto stopped = PlanMaterials(*onStock, TwoMaterials, Planner::FewestSheets, Quick, &stop);
    ASSERT_EQ(stopped.status, MaterialPlanStatus::Complete);
    EXPECT_TRUE(stopped.stoppedEarly);
    ExpectNoBoardShared(onStock->layout, TwoMaterials);
    int pieces = 0;
    for (const SheetRows& sheet : onStock->layout.sheets())
        pieces += sheet.pieceCount;
    EXPECT_EQ(pieces, 21);

    auto oakOnly = WorkspaceOf({rows.begin(), rows.end() - 1});
    const auto cancelled =
        PlanMaterials(*oakOnly, TwoMaterials, Planner::FewestSheets, Quick, &stop);
    EXPECT_EQ(cancelled.status, MaterialPlanStatus::Cancelled);
    EXPECT_TRUE(cancelled.stoppedEarly);
}

// What the engine gives a list of one material is the layout, untouched; a
// side that names no material takes the other side's one.
TEST(MaterialPlan, OneMaterialIsPlannedInOneCall) {
    const std::vector<Row> oak = {{"Side", 5, 690, 490, "Oak 19"}, {"Top", 1, 300, 900, "Oak 19"}};
    const std::vector<Row> plain = {{"Side", 5, 690, 490, ""}, {"Top", 1, 300, 900, ""}};
    for (const Planner planner : {Planner::Process, Planner::FewestSheets}) {
        auto named = WorkspaceOf(oak);
        ASSERT_EQ(PlanMaterials(*named, {}, planner, Quick).status, MaterialPlanStatus::Complete);
        auto unnamed = WorkspaceOf(plain);
        unnamed->labels.materials.clear();
        ASSERT_EQ(PlanMaterials(*unnamed, {}, planner, Quick).status, MaterialPlanStatus::Complete);
        EXPECT_EQ(named->layout.pieces, unnamed->layout.pieces);
        EXPECT_EQ(named->layout.materials, std::vector<std::string>(2, "Oak 19"));
        EXPECT_TRUE(unnamed->layout.materials.empty());
    }
    auto plainOnOak = WorkspaceOf(plain);
    const StockList oakOnly = {TwoMaterials.front()};
    ASSERT_EQ(PlanMaterials(*plainOnOak, oakOnly, Planner::FewestSheets, Quick).status,
              MaterialPlanStatus::Complete);
    EXPECT_EQ(plainOnOak->layout.materials, std::vector<std::string>(2, "Oak 19"));
}

// A material without boards of its own is refused by name, and the layout
// shown stays as it was.
TEST(MaterialPlan, MaterialWithoutStockIsRefusedByName) {
    StockList unnamed = TwoMaterials;
    for (StockSheet& sheet : unnamed)
        sheet.material.clear();
    const struct {
        std::vector<Row> rows;
        StockList stock;
        std::string refusal;
    } cases[] = {
        {Cabinet,
         {TwoMaterials.front()},
         "The material \"HDF 3\" has no stock: the stock lists boards of \"Oak 19\" only, and no "
         "material is planned on another's boards.\r\nAdd boards of \"HDF 3\" to the stock (its "
         "material column), or give its parts the material of a board listed."},
        {Cabinet, {unnamed.front()}, "The material \"Oak 19\" has no stock: the stock names no"},
        {{{"Side", 2, 690, 490, "Oak 19"}, {"Back", 1, 690, 490, ""}},
         TwoMaterials,
         "The parts without a material have no stock: the stock lists boards of \"Oak 19\", "
         "\"HDF 3\" only"},
    };
    for (const auto& [rows, stock, refusal] : cases) {
        auto workspace = WorkspaceOf(rows);
        const Layout before = workspace->layout;
        const auto result = PlanMaterials(*workspace, stock, Planner::FewestSheets, Quick);
        EXPECT_EQ(result.status, MaterialPlanStatus::NotEnoughStock);
        ASSERT_TRUE(result.message);
        EXPECT_EQ(result.message->text.substr(0, refusal.size()), refusal);
        EXPECT_TRUE(workspace->layout == before);
    }
}

} // namespace
} // namespace korvan
