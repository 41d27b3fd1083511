#include "RackCommand.h"

#include "FewestSheetsCommand.h"
#include "StockWindow.h"
#include "engine/classic/Process.h"
#include "files/StockListFile.h"
#include "report/RackAfterJob.h"
#include "shared/FileAccess.h"

#include <ctime>

namespace korvan::ui {

namespace {

const char* const LeftAsItWas = "\r\nThe rack was left as it was.";

UserMessage Refusal(const std::string& text) {
    return UserMessage{text + LeftAsItWas, "Korvan Rack"};
}

QString Counted(int count, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(count).arg(QString::fromLatin1(count == 1 ? one : many));
}

} // namespace

RackCommand::RackCommand(const Workspace& workspace, StockWindow& stock,
                         const FewestSheetsCommand& fewest)
    : workspace_(workspace), stock_(stock), fewest_(fewest) {}

std::variant<QString, UserMessage> RackCommand::take() {
    const Layout& layout = workspace_.layout;
    if (!layout.processed() || layout.stock.empty())
        return Refusal("There is no plan on the rack's stock to take from the rack.\r\nPlan the "
                       "job with Fewest sheets (F6) on the list of the Stock sheets window first.");
    auto listed = stock_.stockList();
    if (auto* refusal = std::get_if<UserMessage>(&listed))
        return *refusal;
    const StockList& rack = std::get<StockList>(listed);
    if (rack != fewest_.usedStock())
        return Refusal("The plan shown is older than the rack: the list of the Stock sheets window "
                       "changed after Fewest sheets planned the job on it, or the job was taken "
                       "from the rack already.\r\nPlan the job again with Fewest sheets (F6).");
    const std::filesystem::path file = jobFile ? jobFile() : std::filesystem::path();
    const OffcutJob job =
        OffcutJobOf(file.empty() ? std::string("Korvan") : PathText(file), "", std::time(nullptr));
    const double kerf = ReadPlacementSettings(workspace_).kerf;
    auto after = RackAfterJob(rack, layout, kerf, stock_.keeping(), job);
    if (auto* refusal = std::get_if<UserMessage>(&after))
        return *refusal;
    stock_.replaceRows(StockRowsOf(std::get<StockList>(after)));
    taken_.push_back({rack, std::get<StockList>(std::move(after))});
    int kept = 0;
    for (const StockSheet& offcut :
         KeptOffcuts(layout, kerf, stock_.keeping(), job, OffcutRows::EachRun))
        kept += offcut.quantity.value_or(1);
    return QStringLiteral("Taken from the rack: %1 cut, %2 put on. Layout > Put the job back on "
                          "the rack undoes it.")
        .arg(Counted(layout.SheetCount, "board", "boards"), Counted(kept, "offcut", "offcuts"));
}

std::variant<QString, UserMessage> RackCommand::putBack() {
    if (taken_.empty())
        return Refusal("No job was taken from the rack since Korvan started, so there is none to "
                       "put back.");
    auto listed = stock_.stockList();
    if (auto* refusal = std::get_if<UserMessage>(&listed))
        return *refusal;
    if (std::get<StockList>(listed) != taken_.back().after)
        return Refusal("The rack changed after the job was taken from it: putting the job back "
                       "would undo those changes too.\r\nPut the changes right in the Stock sheets "
                       "window by hand.");
    stock_.replaceRows(StockRowsOf(taken_.back().before));
    taken_.pop_back();
    return QStringLiteral("The job was put back on the rack: the rack is as it was before it was "
                          "taken.");
}

} // namespace korvan::ui
