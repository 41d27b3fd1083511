#include "ProcessCommand.h"

#include "CommandFiles.h"
#include "ExportOptions.h"
#include "InputFiles.h"
#include "ProgressReport.h"
#include "app/Version.h"
#include "engine/classic/Process.h"
#include "engine/fewest/FewestSheets.h"
#include "engine/fewest/StockPlan.h"
#include "files/PartsListFile.h"
#include "files/WorkspaceLayout.h"
#include "report/CutList.h"
#include "report/LayoutCsv.h"
#include "report/LayoutJson.h"
#include "report/OffcutList.h"
#include "report/Summary.h"
#include "shared/FileAccess.h"

#include <ctime>
#include <memory>
#include <ostream>
#include <utility>

namespace korvan::cli {

namespace {

// What goes to standard output: the CSV, the cut list or the JSON document.
std::string MainOutput(const ProcessOptions& options, const Workspace& workspace) {
    const PlacementSettings settings = ReadPlacementSettings(workspace);
    if (options.json)
        return LayoutJson(workspace.layout, settings, {"korvan-cli", ProgramVersion});
    if (options.cuts)
        return CutList(workspace.layout, settings.kerf);
    return LayoutCsv(workspace.layout);
}

// The search's options: --effort and the cutting style.
FewestSheetsOptions SearchOptions(const ProcessOptions& options) {
    FewestSheetsOptions search;
    search.effort = options.effort != 0 ? options.effort : DefaultEffort;
    search.style = options.style;
    return search;
}

// The plan on the stock of --stock, told as PROCESS tells its results; a stock
// that cannot hold the pieces ends the run before anything is written.
std::optional<ExitCode> PlanStock(const ProcessOptions& options, Workspace& workspace,
                                  std::ostream& err) {
    const std::optional<StockList> stock = LoadStockLists(options.stock, err);
    if (!stock)
        return PartsListFailure;
    ProgressReport progress(err, "Planning on the stock");
    const StockResult result = PlanOnStock(ProcessInputOf(workspace), *stock, workspace.layout,
                                           SearchOptions(options), &progress);
    switch (result.status) {
    case StockStatus::Refused:
        Report(err, *result.message);
        return Refused;
    case StockStatus::NotEnoughStock:
        Report(err, *result.message);
        err << "Nothing was written.\n";
        return NotEnoughStock;
    case StockStatus::Cancelled: // nothing here cancels
        err << "The plan on the stock was cancelled; nothing was written.\n";
        return Refused;
    case StockStatus::NothingToDo:
    case StockStatus::Complete:
        break;
    }
    for (const std::string& notice : result.notices)
        err << notice << '\n';
    return std::nullopt;
}

// --offcuts-out: the offcuts worth keeping as a stock list for the next job.
ExitCode WriteOffcuts(const ProcessOptions& options, const Workspace& workspace,
                      std::ostream& err) {
    int kept = 0;
    const std::string list = OffcutList(
        workspace.layout, ReadPlacementSettings(workspace).kerf,
        {options.minOffcut->first, options.minOffcut->second, options.offcutCost.value_or(0)},
        OffcutJobOf(options.input, options.offcutsOut, std::time(nullptr)), kept);
    if (const auto reason = ReplaceFileSafely(options.offcutsOut, list)) {
        err << "Cannot write the offcuts to " << options.offcutsOut << ": " << *reason
            << "\nAny file of that name was left as it was; choose another place.\n";
        return SaveFailure;
    }
    if (kept == 0)
        err << "No offcut is " << options.minOffcut->first << "x" << options.minOffcut->second
            << " mm or larger; " << options.offcutsOut << " lists none.\n";
    return Success;
}

} // namespace

ExitCode RunProcess(const ProcessOptions& options, std::istream& in, std::ostream& out,
                    std::ostream& err) {
    if (const auto clash = CommandFiles::Of(options).findClash()) {
        err << clash->message << '\n';
        return clash->code;
    }
    const bool partsList = IsPartsListName(options.input);
    std::optional<LoadedPartsList> list;
    if (partsList)
        list = LoadPartsList(options.input, in, err);
    else if (auto layoutFile = LoadLayoutFile(options.input, in, err))
        list = LoadedPartsList{std::move(*layoutFile), {}};
    if (!list)
        return partsList ? PartsListFailure : LoadFailure;
    ApplySettings(options.settings, list->data);

    // The tables are too large for the stack.
    auto workspace = std::make_unique<Workspace>();
    TakeLayout(list->data, *workspace);
    workspace->labels = std::move(list->labels);
    ProcessResult result;
    if (!options.stock.empty()) {
        if (auto failure = PlanStock(options, *workspace, err))
            return *failure;
        result.status = ProcessStatus::Complete;
    } else if (options.fewestSheets) {
        ProgressReport progress(err, "Searching for fewer master plates");
        result = ProcessFewestSheets(*workspace, SearchOptions(options), &progress);
    } else {
        result = Process(*workspace);
    }
    switch (result.status) {
    case ProcessStatus::TooBig:
        Report(err, *result.message);
        return TooBig;
    case ProcessStatus::Refused:
        Report(err, *result.message);
        return Refused;
    case ProcessStatus::NothingToDo: // row 0 ends the list: no layout, no piece
    case ProcessStatus::Complete:
        break;
    }
    for (const std::string& notice : result.notices)
        err << notice << '\n';

    out << MainOutput(options, *workspace) << std::flush;
    if (!out) {
        err << "The layout could not be written to standard output.\n";
        return OutputFailure;
    }
    if (options.summary)
        err << LayoutSummary(workspace->layout, ReadPlacementSettings(*workspace).kerf);
    if (!options.offcutsOut.empty())
        if (const ExitCode written = WriteOffcuts(options, *workspace, err); written != Success)
            return written;
    if (!WriteExports(workspace->layout, options.input, options.exports, err))
        return ExportFailure;
    return Success;
}

} // namespace korvan::cli
