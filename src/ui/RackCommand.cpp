/*
 * Takes a planned job's boards off the rack list and puts its offcuts on, as one undoable step.
 * take() checks the plan against the Stock sheets window's list, has RackAfterJob work out the new
 * list and pushes a TakeEdit holding the lists before and after. The push runs redo(), which is
 * what changes the window's rows. Later undos and redos go through the same turn(), which reports
 * through the owner's callbacks, having no caller to return a message to.
 */
#include "RackCommand.h"

#include "FewestSheetsCommand.h"
#include "StockWindow.h"
#include "engine/classic/Process.h"
#include "files/StockListFile.h"
#include "report/RackAfterJob.h"
#include "shared/FileAccess.h"

#include <QUndoCommand>
#include <QUndoStack>
#include <ctime>
#include <utility>

namespace korvan::ui {

namespace {

const char* const LeftAsItWas = "\r\nThe rack was left as it was.";

UserMessage Refusal(const std::string& text) {
    return UserMessage{text + LeftAsItWas, "Korvan Rack"};
}

// One alone takes the singular: 1 gives "1 board", 0 gives "0 boards".
QString Counted(int count, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(count).arg(QString::fromLatin1(count == 1 ? one : many));
}

} // namespace

// One take on the undo stack. The rack's own edits are not on it, so each
// way first checks the rack is as this take left it or found it: otherwise
// it would undo those edits too, and it does nothing and leaves the stack.
class RackCommand::TakeEdit : public QUndoCommand {
public:
    TakeEdit(RackCommand& owner, StockList before, StockList after)
        : QUndoCommand(QStringLiteral("Take the job from the rack")), owner_(owner),
          before_(std::move(before)), after_(std::move(after)) {}

    void undo() override {
        turn(after_, before_,
             "The rack changed after the job was taken from it: putting the job back would undo "
             "those changes too.\r\nPut the changes right in the Stock sheets window by hand.",
             QStringLiteral("The job was put back on the rack: the rack is as it was before it "
                            "was taken. Edit > Redo takes it again."));
    }
    void redo() override {
        turn(before_, after_,
             "The rack changed after the job was put back on it: taking the job again would "
             "undo those changes too.\r\nPlan the job again with Fewest sheets (F6) and take it "
             "from the rack.",
             QStringLiteral("The job was taken from the rack again."));
    }

private:
    // Both directions share this: undo goes from after_ to before_, redo the other way. The whole
    // list is swapped, so it must equal `from` first.
    void turn(const StockList& from, const StockList& to, const char* changed,
              const QString& done) {
        StockWindow& stock = owner_.stock_;
        stock.followKeptFile();
        const auto listed = stock.stockList();
        const auto* rack = std::get_if<StockList>(&listed);
        // A list the window cannot give counts as changed too.
        if (rack == nullptr || *rack != from) {
            // The stack deletes an obsolete command once undo() or redo() returns.
            setObsolete(true);
            if (owner_.refused)
                owner_.refused(Refusal(changed));
            return;
        }
        stock.replaceRows(StockRowsOf(to));
        // The push's own redo is the take, which take() tells.
        if (!pushed_) {
            pushed_ = true;
        } else if (owner_.told) {
            owner_.told(done);
        }
    }

    // The callbacks are looked up here at each turn, so the RackCommand must outlive its edits on
    // the stack.
    RackCommand& owner_;
    StockList before_;
    StockList after_;
    bool pushed_ = false;
};

RackCommand::RackCommand(const Workspace& workspace, StockWindow& stock,
                         const FewestSheetsCommand& fewest, QUndoStack& undo)
    : workspace_(workspace), stock_(stock), fewest_(fewest), undo_(undo) {}

std::variant<QString, UserMessage> RackCommand::take() {
    const Layout& layout = workspace_.layout;
    if (!layout.processed() || layout.stock.empty())
        return Refusal("There is no plan on the rack's stock to take from the rack.\r\nPlan the "
                       "job with Fewest sheets (F6) on the list of the Stock sheets window first.");
    auto listed = stock_.stockList();
    if (auto* refusal = std::get_if<UserMessage>(&listed))
        return *refusal;
    const StockList& rack = std::get<StockList>(listed);
    // A take changes the list, so the same plan is refused a second time until an undo brings the
    // planned list back.
    if (rack != fewest_.usedStock())
        return Refusal("The plan shown is older than the rack: the list of the Stock sheets window "
                       "changed after Fewest sheets planned the job on it, or the job was taken "
                       "from the rack already.\r\nPlan the job again with Fewest sheets (F6).");
    // An unset callback and an empty path end alike: the offcuts are named after "Korvan".
    const std::filesystem::path file = jobFile ? jobFile() : std::filesystem::path();
    // Made once, so that the new rack and the count below work from the same job and time.
    const OffcutJob job =
        OffcutJobOf(file.empty() ? std::string("Korvan") : PathText(file), "", std::time(nullptr));
    const double kerf = ReadPlacementSettings(workspace_).kerf;
    auto after = RackAfterJob(rack, layout, kerf, stock_.keeping(), job);
    if (auto* refusal = std::get_if<UserMessage>(&after))
        return *refusal;
    // The stack owns the edit. Nothing was changed before this line, so the returns above leave
    // the rack alone.
    undo_.push(new TakeEdit(*this, rack, std::get<StockList>(std::move(after))));
    int kept = 0;
    // A row without a quantity counts as one offcut: rows of 2 and of none make 3.
    for (const StockSheet& offcut :
         KeptOffcuts(layout, kerf, stock_.keeping(), job, OffcutRows::EachRun))
        kept += offcut.quantity.value_or(1);
    return QStringLiteral("Taken from the rack: %1 cut, %2 put on. Edit > Undo puts the job back "
                          "on the rack.")
        .arg(Counted(layout.SheetCount, "board", "boards"), Counted(kept, "offcut", "offcuts"));
}

} // namespace korvan::ui
