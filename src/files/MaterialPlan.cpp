/*
 * Plans a plate list so that each material is cut from its own boards. The rows are grouped by
 * material and the boards shared out to the groups. A single group is planned straight in the
 * caller's workspace; several are each planned in a workspace of their own, and their layouts are
 * then joined with sheets and pieces in group order and part numbers turned back into rows of the
 * whole list. With several groups, a refusal or failure leaves the caller's layout as it was.
 */
#include "MaterialPlan.h"

#include "engine/classic/Process.h"
#include "engine/classic/ProcessLimits.h"
#include "engine/fewest/FewestSheets.h"
#include "engine/fewest/StockPlan.h"

#include <algorithm>
#include <memory>
#include <variant>

namespace korvan {

namespace {

using Status = MaterialPlanStatus;

// One material's share of the plan: its plate rows, in order, and its boards.
struct MaterialGroup {
    // Empty for parts without a material, unless the stock's one material is taken over in Groups.
    std::string material; // as the layout names its master plates
    // Rows of the whole plate list. The position in this vector is the row in the material's own
    // workspace, which is how MergedLayout::add finds the way back.
    std::vector<int> rows;
    // Empty when there is no stock at all; the settings' master plate is then used.
    StockList stock;
};

// The list ends at the first row with Y size 0, or at the table's end; filled rows after such a
// gap are not planned.
int ListEnd(const PlateTable& plates) {
    int row = 0;
    while (row < plates.rows() && plates.at(row, PlateTable::YSize) != 0)
        ++row;
    return row;
}

// Keeps the order of first appearance, which a sorted set would lose.
void AddOnce(std::vector<std::string>& names, const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
}

// Boards without a material count as one material with an empty name.
std::vector<std::string> StockMaterials(const StockList& stock) {
    std::vector<std::string> names;
    for (const StockSheet& sheet : stock)
        AddOnce(names, sheet.material);
    return names;
}

// The plate rows by material, in the order the materials first appear.
std::vector<MaterialGroup> RowsByMaterial(const Workspace& workspace) {
    std::vector<MaterialGroup> groups;
    const int end = ListEnd(workspace.plates);
    for (int row = 0; row < end; ++row) {
        const std::string& material = workspace.labels.material(row);
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const MaterialGroup& g) { return g.material == material; });
        // Inserting may move the groups in memory, so the iterator is taken anew from insert.
        if (group == groups.end())
            group = groups.insert(groups.end(), {material, {}, {}});
        group->rows.push_back(row);
    }
    return groups;
}

// An empty name gets the wording of MaterialName, without quotes.
std::string Quoted(const std::string& material) {
    return material.empty() ? MaterialName(material) : "\"" + material + "\"";
}

UserMessage NoStockFor(const std::string& material, const std::vector<std::string>& onStock) {
    const std::string parts = material.empty() ? "The parts without a material have"
                                               : "The material " + Quoted(material) + " has";
    // Only reached with several materials among the parts: with a single one, Groups gives it the
    // unnamed stock.
    if (onStock == std::vector<std::string>{""})
        return UserMessage{parts +
                           " no stock: the stock names no material, and the parts name several, "
                           "which would be planned on one another's boards.\r\nGive the stock "
                           "list a material column that names each board's material."};
    std::string boards;
    for (const std::string& name : onStock)
        boards += (boards.empty() ? "" : ", ") + Quoted(name);
    return UserMessage{parts + " no stock: the stock lists boards of " + boards +
                       " only, and no material is planned on another's boards.\r\nAdd boards of " +
                       Quoted(material) + " to the stock (its material column), or give " +
                       (material.empty() ? "those parts" : "its parts") +
                       " the material of a board listed."};
}

// Each material's boards. A side that names no material (a parts list or a
// stock list without the column) takes the other side's one material.
std::variant<std::vector<MaterialGroup>, UserMessage> Groups(const Workspace& workspace,
                                                             const StockList& stock) {
    std::vector<MaterialGroup> groups = RowsByMaterial(workspace);
    // The groups keep their empty stock, which makes PlanOne follow the planner asked for.
    if (stock.empty())
        return groups;
    const std::vector<std::string> onStock = StockMaterials(stock);
    // Parts without a material and stock all of "Oak" make one group that takes every board and
    // the name "Oak". With "Oak" and "Pine" on stock it would be unclear which to use, so unnamed
    // parts then get only unnamed boards.
    const bool oneEach = groups.size() == 1 && onStock.size() == 1;
    for (MaterialGroup& group : groups) {
        if (oneEach && (group.material.empty() || onStock.front().empty())) {
            group.stock = stock;
            group.material = group.material.empty() ? onStock.front() : group.material;
            continue;
        }
        for (const StockSheet& sheet : stock)
            if (sheet.material == group.material)
                group.stock.push_back(sheet);
        // One material without boards refuses the whole plan, before any engine has run.
        if (group.stock.empty())
            return NoStockFor(group.material, onStock);
    }
    return groups;
}

// The rows of one material as a plate list of their own, with their labels.
std::unique_ptr<Workspace> WorkspaceOf(const Workspace& whole, const std::vector<int>& rows) {
    auto part = std::make_unique<Workspace>();
    // The grid's rows, or one a part and an empty one after them.
    part->plates = PlateTable(std::max(PlateTable::Rows, static_cast<int>(rows.size()) + 1));
    part->settings = whole.settings;
    part->rotatable = whole.rotatable;
    const PartLabels& labels = whole.labels;
    int into = 0;
    // Rows are packed without gaps, as an empty row would end the list: rows 0, 2 and 5 become 0,
    // 1 and 2.
    for (int row : rows) {
        for (int column = 0; column < PlateTable::Columns; ++column)
            part->plates.set(into, column, whole.plates.at(row, column));
        // Each kind of label is filled for all rows or for none, so an index into it is also a row
        // of the new plate list.
        if (labels.hasNames())
            part->labels.names.push_back(labels.name(row));
        if (labels.hasGrain())
            part->labels.grain.push_back(labels.mayTurn(row) ? Grain::Free : Grain::Fixed);
        if (labels.hasMaterials())
            part->labels.materials.push_back(labels.material(row));
        ++into;
    }
    return part;
}

MaterialPlanResult FromProcess(ProcessResult result) {
    // Complete is the starting value, so its case below has nothing to set.
    Status status = Status::Complete;
    switch (result.status) {
    case ProcessStatus::NothingToDo:
        status = Status::NothingToDo;
        break;
    case ProcessStatus::Complete:
        break;
    case ProcessStatus::TooBig:
        status = Status::TooBig;
        break;
    case ProcessStatus::Refused:
        status = Status::Refused;
        break;
    }
    MaterialPlanResult planned{status, std::move(result.message), std::move(result.notices)};
    planned.stoppedEarly = result.stoppedEarly;
    return planned;
}

MaterialPlanResult FromStock(StockResult result) {
    Status status = Status::Complete;
    switch (result.status) {
    case StockStatus::NothingToDo:
        status = Status::NothingToDo;
        break;
    case StockStatus::Complete:
        break;
    case StockStatus::Refused:
        status = Status::Refused;
        break;
    case StockStatus::NotEnoughStock:
        status = Status::NotEnoughStock;
        break;
    case StockStatus::Cancelled:
        status = Status::Cancelled;
        break;
    }
    MaterialPlanResult planned{status, std::move(result.message), std::move(result.notices)};
    // A cancelled run counts as stopped early even if the engine did not mark it so.
    planned.stoppedEarly = result.stoppedEarly || status == Status::Cancelled;
    return planned;
}

// One call of the engine the job asks for.
MaterialPlanResult PlanOne(Workspace& workspace, const StockList& stock, Planner planner,
                           const FewestSheetsOptions& options, ProgressSink* progress) {
    // Stock goes before the planner: once there are boards, the plan is made by PlanOnStock
    // whichever planner was asked for.
    if (!stock.empty())
        return FromStock(
            PlanOnStock(ProcessInputOf(workspace), stock, workspace.layout, options, progress));
    if (planner == Planner::FewestSheets)
        return FromProcess(ProcessFewestSheets(workspace, options, progress));
    return FromProcess(Process(workspace, progress));
}

// One material's share of the progress: the whole run goes from 0 to
// `count` x Share, this material's run over its own Share.
class ShareProgress : public ProgressSink {
public:
    // Steps each material gets on the caller's scale, whatever maximum its engine sets.
    static constexpr int Share = 1000;

    ShareProgress(ProgressSink* whole, int index, int count)
        : whole_(whole), index_(index), count_(count) {}

    void setMax(float max) override {
        // The maximum is a divisor in setValue, so 0 or less becomes 1.
        max_ = max > 0 ? max : 1;
        // The same total is sent for each material, so the caller's scale does not change between
        // them: 3 materials give 3000.
        if (whole_ != nullptr)
            whole_->setMax(static_cast<float>(count_ * Share));
    }
    void setValue(int value) override {
        // For the second of the materials (index 1), value 25 of a maximum of 50 gives 1000 + 500
        // = 1500.
        if (whole_ != nullptr)
            whole_->setValue(index_ * Share +
                             static_cast<int>(static_cast<float>(Share) * value / max_));
    }
    // A stop is asked of the caller's sink, so it holds for the materials still to come as well.
    bool cancelled() const override { return Cancelled(whole_); }
    void setPhase(const char* phase) override {
        if (whole_ != nullptr)
            whole_->setPhase(phase);
    }

private:
    // Not owned, and null when the caller wants no progress.
    ProgressSink* whole_;
    int index_;
    int count_;
    float max_ = 1;
};

// Counts up to the first row with X size 0; a full table has no such row and ends the count at its
// size.
int PieceCount(const Layout& layout) {
    int count = 0;
    while (count < PieceTable::Rows && layout.pieces.at(count, PieceTable::XSize) != 0)
        ++count;
    return count;
}

// The layouts of the materials one after the other, each piece's part its
// row in the whole plate list.
class MergedLayout {
public:
    explicit MergedLayout(const Workspace& whole) : layout_(std::make_unique<Layout>()) {
        // The labels of the whole list fit, because add turns the part numbers into rows of that
        // list.
        layout_->labels = whole.labels;
    }

    // False when the pieces no longer fit the piece table.
    bool add(const Layout& part, const MaterialGroup& group);
    // Call once after the last add and before take, as it needs the final piece count.
    void finish();
    // Hands the layout over; add and finish need it and must not be called afterwards.
    std::unique_ptr<Layout> take() { return std::move(layout_); }
    int pieces() const { return pieces_; }

private:
    std::unique_ptr<Layout> layout_;
    int pieces_ = 0;
    bool exact_ = false; // a material's places are finer than whole mm
};

bool MergedLayout::add(const Layout& part, const MaterialGroup& group) {
    const int count = PieceCount(part);
    if (count == 0)
        return true; // rows that place no piece take no master plate
    // Tested before anything is copied. The count is still raised, so that pieces() gives the
    // refusal message the total up to and including this material.
    if (pieces_ + count > MaxPieces) {
        pieces_ += count;
        return false;
    }
    Layout& into = *layout_;
    // Boards may differ between materials, so the largest width and the largest height are kept,
    // perhaps from two different boards.
    into.masterWidth = std::max(into.masterWidth, part.masterWidth);
    into.masterHeight = std::max(into.masterHeight, part.masterHeight);
    // The workspaces share the caller's settings and options, so it does not matter that the last
    // material's values remain.
    into.kerf = part.kerf;
    into.rotatable = part.rotatable;
    into.cutStyle = part.cutStyle;
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < PieceTable::Columns; ++column)
            into.pieces.set(pieces_ + row, column, part.pieces.at(row, column));
        // The place is noted for each piece, even in a material with whole mm only, since another
        // may have finer places and the list must run in step with the pieces. finish drops it if
        // none has.
        const Rect place = part.pieceRect(row);
        into.exactPlaces.push_back({place.x, place.y});
        const auto index = static_cast<std::size_t>(row);
        // With group rows 1 and 4, a piece of the material's part 1 becomes part 4 of the whole
        // list. A number outside the group makes at() throw.
        if (index < part.parts.size())
            into.parts.push_back(static_cast<std::int16_t>(
                group.rows.at(static_cast<std::size_t>(part.parts[index]))));
    }
    exact_ = exact_ || !part.exactPlaces.empty();
    into.stock.insert(into.stock.end(), part.stock.begin(), part.stock.end());
    // One name for each sheet, so that a sheet's number in the joined layout finds its material.
    into.materials.insert(into.materials.end(), static_cast<std::size_t>(part.SheetCount),
                          group.material);
    into.SheetCount += part.SheetCount;
    pieces_ += count;
    return true;
}

void MergedLayout::finish() {
    if (!exact_)
        layout_->exactPlaces.clear(); // every place is a whole mm, as the tables hold them
    // Fewer numbers than pieces could not be matched to them by row, so an incomplete list is
    // dropped whole.
    if (layout_->parts.size() != static_cast<std::size_t>(pieces_))
        layout_->parts.clear(); // a plate list without labels names no part
}

std::string WithMaterial(const MaterialGroup& group, const std::string& text) {
    return "Material " + Quoted(group.material) + ": " + text;
}

MaterialPlanResult Failed(MaterialPlanResult result, const MaterialGroup& group) {
    // Status and notices stay as they are, and a result without a message passes through
    // unchanged.
    if (result.message)
        result.message->text = WithMaterial(group, result.message->text);
    return result;
}

MaterialPlanResult TooManyPieces(int pieces) {
    return {Status::Refused,
            UserMessage{"The plate list gives " + std::to_string(pieces) + " plates; at most " +
                        std::to_string(MaxPieces) + " plates can be processed."},
            {}};
}

// Every material planned apart and the layouts put together; the workspace's
// layout is replaced only when every material was planned.
MaterialPlanResult PlanEach(Workspace& workspace, const std::vector<MaterialGroup>& groups,
                            Planner planner, const FewestSheetsOptions& options,
                            ProgressSink* progress) {
    MergedLayout merged(workspace);
    std::vector<std::string> notices;
    bool stoppedEarly = false;
    const int count = static_cast<int>(groups.size());
    for (int index = 0; index < count; ++index) {
        const MaterialGroup& group = groups[static_cast<std::size_t>(index)];
        // The engine writes into this workspace only, so giving up halfway leaves the caller's
        // layout untouched.
        auto part = WorkspaceOf(workspace, group.rows);
        ShareProgress share(progress, index, count);
        MaterialPlanResult result = PlanOne(*part, group.stock, planner, options, &share);
        // Only planning on stock reports Cancelled, so the group has boards here. The first plan
        // is given no progress sink, so the stop already asked for does not reach it through one.
        if (result.status == Status::Cancelled) {
            // Stopped in this material's first plan, or before its turn: it
            // gets that first plan, so the stop loses none of the others.
            result = FromStock(
                FirstPlanOnStock(ProcessInputOf(*part), group.stock, part->layout, options));
            // The first plan may end as complete, and the caller must still learn that the run was
            // cut short.
            result.stoppedEarly = true;
        }
        if (result.status == Status::NothingToDo)
            continue; // rows that place no piece
        // One material that cannot be planned ends the run; the layouts already joined are
        // discarded.
        if (result.status != Status::Complete)
            return Failed(std::move(result), group);
        for (const std::string& notice : result.notices)
            notices.push_back(WithMaterial(group, notice));
        stoppedEarly = stoppedEarly || result.stoppedEarly;
        if (!merged.add(part->layout, group))
            return TooManyPieces(merged.pieces());
    }
    // No material placed a piece; the workspace keeps the layout it had.
    if (merged.pieces() == 0)
        return {Status::NothingToDo, std::nullopt, {}};
    merged.finish();
    workspace.layout = std::move(*merged.take());
    MaterialPlanResult planned{Status::Complete, std::nullopt, std::move(notices)};
    planned.stoppedEarly = stoppedEarly;
    return planned;
}

} // namespace

MaterialPlanResult PlanMaterials(Workspace& workspace, const StockList& stock, Planner planner,
                                 const FewestSheetsOptions& options, ProgressSink* progress) {
    // An empty list would give no groups, and taking the first group below would then be invalid.
    // PlanOne is left to answer for it.
    if (workspace.plates.at(0, PlateTable::YSize) == 0)
        return PlanOne(workspace, stock, planner, options, progress);
    // The whole list is checked before it is split, since each material's share is a shorter list.
    // With stock or the other planner the classic engine does not run, so its row limits do not
    // apply.
    if (planner == Planner::Process && stock.empty())
        if (auto refusal = CheckProcessRows(workspace.plates))
            return {Status::Refused, std::move(*refusal), {}};
    auto groups = Groups(workspace, stock);
    if (auto* refusal = std::get_if<UserMessage>(&groups))
        return {Status::NotEnoughStock, std::move(*refusal), {}};
    const auto& each = std::get<std::vector<MaterialGroup>>(groups);
    if (each.size() > 1)
        return PlanEach(workspace, each, planner, options, progress);
    // A single material needs no joining: it is planned in the caller's workspace, with part
    // numbers that are already rows of the whole list.
    MaterialPlanResult result = PlanOne(workspace, each.front().stock, planner, options, progress);
    // The name may have come from the stock when the parts gave none. An unnamed material leaves
    // the layout's list as the engine made it.
    if (result.status == Status::Complete && !each.front().material.empty())
        workspace.layout.materials.assign(static_cast<std::size_t>(workspace.layout.SheetCount),
                                          each.front().material);
    return result;
}

} // namespace korvan
