#include "ProcessCommand.h"

#include "CommandFiles.h"
#include "ExportOptions.h"
#include "InputFiles.h"
#include "SearchProgress.h"
#include "app/Version.h"
#include "engine/classic/Process.h"
#include "engine/fewest/BladeNotice.h"
#include "engine/fewest/FewestSheets.h"
#include "engine/fewest/StockPlan.h"
#include "files/JobFile.h"
#include "files/JobMapping.h"
#include "files/MaterialPlan.h"
#include "files/PartsListFile.h"
#include "files/StockListFile.h"
#include "files/WorkspaceLayout.h"
#include "report/BandTotals.h"
#include "report/CutList.h"
#include "report/LayoutCsv.h"
#include "report/LayoutJson.h"
#include "report/OffcutList.h"
#include "report/RackAfterJob.h"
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

// The search's options: --effort, --threads and the cutting style.
FewestSheetsOptions SearchOptions(const ProcessOptions& options) {
    FewestSheetsOptions search;
    search.effort = options.effort != 0 ? options.effort : DefaultEffort;
    search.threadCount = options.threads;
    search.style = options.style;
    return search;
}

// PROCESS places on whole millimetres, so with a blade that has a fraction its
// pieces may lie closer together than the blade: the CSV goes to the saw as
// it is, so whoever reads it hears that first.
void NoteBladeFault(const Workspace& workspace, std::vector<std::string>& notices) {
    if (auto notice = ProcessBladeNotice(workspace, "add --fewest-sheets"))
        notices.push_back(std::move(*notice));
}

// Each material planned on its own stock (none: on the master plate, by
// PROCESS or fewest sheets), told as PROCESS tells its results; a plan that
// fails ends the run before anything is written.
std::optional<ExitCode> PlanJob(const ProcessOptions& options, const StockList& stock,
                                Workspace& workspace, std::vector<std::string>& notices,
                                std::ostream& err) {
    const bool onStock = !stock.empty();
    const Planner planner =
        onStock || options.fewestSheets ? Planner::FewestSheets : Planner::Process;
    std::optional<SearchProgress> progress;
    if (planner == Planner::FewestSheets)
        progress.emplace(err,
                         onStock ? "Planning on the stock" : "Searching for fewer master plates",
                         options.timeLimit);
    MaterialPlanResult result = PlanMaterials(workspace, stock, planner, SearchOptions(options),
                                              progress ? progress->sink() : nullptr);
    const bool timeUp = progress && progress->timeUp();
    progress.reset();
    switch (result.status) {
    case MaterialPlanStatus::TooBig:
        Report(err, *result.message);
        return TooBig;
    case MaterialPlanStatus::Refused:
        Report(err, *result.message);
        return Refused;
    case MaterialPlanStatus::NotEnoughStock:
        Report(err, *result.message);
        err << "Nothing was written.\n";
        return NotEnoughStock;
    case MaterialPlanStatus::Cancelled: // only the time limit cancels here
        err << "The time limit of " << options.timeLimitText
            << " s came before the plan on the stock held every piece; nothing was written. "
               "Give a longer --time-limit.\n";
        return TimeLimitReached;
    case MaterialPlanStatus::NothingToDo: // row 0 ends the list: no layout, no piece
    case MaterialPlanStatus::Complete:
        break;
    }
    if (planner == Planner::Process && result.status == MaterialPlanStatus::Complete)
        NoteBladeFault(workspace, result.notices);
    if (result.stoppedEarly && timeUp)
        result.notices.push_back((onStock ? "The plan on the stock stopped at the time limit of "
                                          : "The search stopped at the time limit of ") +
                                 options.timeLimitText +
                                 (onStock ? " s; the best plan found by then is written."
                                          : " s; the layout found by then is written."));
    notices = std::move(result.notices);
    return std::nullopt;
}

OffcutKeeping KeepingOf(const ProcessOptions& options) {
    return {options.minOffcut->first, options.minOffcut->second, options.offcutCost.value_or(0)};
}

// --rack-out: the stock the job was planned on, less the boards cut, with
// the offcuts worth keeping, for the next job.
ExitCode WriteRack(const ProcessOptions& options, const StockList& rack, const Workspace& workspace,
                   std::ostream& err) {
    auto after = RackAfterJob(rack, workspace.layout, ReadPlacementSettings(workspace).kerf,
                              KeepingOf(options),
                              OffcutJobOf(options.input, options.rackOut, std::time(nullptr)));
    if (const auto* refusal = std::get_if<UserMessage>(&after)) {
        Report(err, *refusal);
        return Refused;
    }
    const StockList& kinds = std::get<StockList>(after);
    if (const auto reason = ReplaceFileSafely(options.rackOut, StockListCsv(StockRowsOf(kinds)))) {
        err << "Cannot write the rack to " << options.rackOut << ": " << *reason
            << "\nAny file of that name was left as it was; choose another place.\n";
        return SaveFailure;
    }
    if (kinds.empty())
        err << "Every board of the rack was cut and no offcut is kept; " << options.rackOut
            << " lists none.\n";
    return Success;
}

// --offcuts-out: the offcuts worth keeping as a stock list for the next job.
ExitCode WriteOffcuts(const ProcessOptions& options, const Workspace& workspace,
                      std::ostream& err) {
    int kept = 0;
    const std::string list =
        OffcutList(workspace.layout, ReadPlacementSettings(workspace).kerf, KeepingOf(options),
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

// --bands-out: the band totals as CSV.
ExitCode WriteBandTotals(const ProcessOptions& options, const Workspace& workspace,
                         std::ostream& err) {
    const std::string csv = BandTotalsCsv(BandTotals(workspace.layout));
    if (const auto reason = ReplaceFileSafely(options.bandsOut, csv)) {
        err << "Cannot write the band totals to " << options.bandsOut << ": " << *reason
            << "\nAny file of that name was left as it was; choose another place.\n";
        return SaveFailure;
    }
    return Success;
}

// A parts list with edge columns, --bands or --finished-sizes is planned as
// the job it makes: its parts get their bands, and with finished sizes the
// plate list the sizes to cut.
std::optional<LoadedPartsList> BandedList(const ProcessOptions& options, LoadedPartsList list,
                                          std::ostream& err) {
    if (!list.list.hasEdges && options.bands.empty() && !options.finishedSizes)
        return list;
    Job job = JobOf(list.list, list.data, {});
    if (!TakeBands(job, options.bands, options.finishedSizes, "the parts list " + options.input,
                   err))
        return std::nullopt;
    auto engine = EngineJobOf(job);
    if (const auto* reason = std::get_if<std::string>(&engine)) {
        err << "Cannot plan the parts list " << options.input << ": " << *reason
            << ".\nNothing was written.\n";
        return std::nullopt;
    }
    EngineJob& planned = std::get<EngineJob>(engine);
    return LoadedPartsList{std::move(planned.data), std::move(planned.labels),
                           std::move(list.list)};
}

ExitCode Plan(const ProcessOptions& options, LoadedPartsList list, const StockList* jobStock,
              std::ostream& out, std::ostream& err);

// A job to plan: its plate list, labels and stock, and the options of the
// command line over the job's own way of planning.
struct JobRun {
    LoadedPartsList list;
    StockList stock;
    ProcessOptions options;
};

std::variant<JobRun, ExitCode> LoadJob(const ProcessOptions& options, std::ostream& err) {
    std::optional<Job> job = LoadJobFile(options.input, err);
    if (!job)
        return LoadFailure;
    if ((!options.bands.empty() || options.finishedSizes) &&
        !TakeBands(*job, options.bands, options.finishedSizes, "the job file " + options.input,
                   err))
        return options.bands.empty() ? Refused : PartsListFailure;
    auto engine = EngineJobOf(*job);
    if (const auto* reason = std::get_if<std::string>(&engine)) {
        err << "Cannot plan the job file " << options.input << ": " << *reason
            << ".\nNothing was written.\n";
        return Refused;
    }
    EngineJob& planned = std::get<EngineJob>(engine);
    JobRun run{{std::move(planned.data), std::move(planned.labels), {}},
               std::move(planned.stock),
               options};
    ProcessOptions& effective = run.options;
    effective.fewestSheets =
        effective.fewestSheets || planned.planner == Planner::FewestSheets || !run.stock.empty();
    effective.style = planned.style;
    if (options.given.stages)
        effective.style.stages = options.style.stages;
    if (options.given.firstCut)
        effective.style.firstCut = options.style.firstCut;
    if (options.given.trim)
        effective.style.trim = options.style.trim;
    if (options.effort == 0)
        effective.effort = planned.effort;
    if (!effective.fewestSheets &&
        (options.styleGiven || options.effort != 0 || options.timeLimit)) {
        err << "The options --effort, --time-limit, --stages, --first-cut and --trim work only "
               "with --fewest-sheets or --stock, or with a job planned so.\n";
        return UsageError;
    }
    return run;
}

} // namespace

ExitCode RunProcess(const ProcessOptions& options, std::istream& in, std::ostream& out,
                    std::ostream& err) {
    if (const auto clash = CommandFiles::Of(options).findClash()) {
        err << clash->message << '\n';
        return clash->code;
    }
    if (IsJobFileName(options.input)) {
        auto job = LoadJob(options, err);
        if (auto* failure = std::get_if<ExitCode>(&job))
            return *failure;
        JobRun& run = std::get<JobRun>(job);
        return Plan(run.options, std::move(run.list), &run.stock, out, err);
    }
    const bool partsList = IsPartsListName(options.input);
    std::optional<LoadedPartsList> list;
    if (partsList) {
        list = LoadPartsList(options.input, in, err);
        if (list)
            list = BandedList(options, std::move(*list), err);
    } else if (auto layoutFile = LoadLayoutFile(options.input, in, err))
        list = LoadedPartsList{std::move(*layoutFile), {}, {}};
    if (!list)
        return partsList ? PartsListFailure : LoadFailure;
    return Plan(options, std::move(*list), nullptr, out, err);
}

namespace {

ExitCode Plan(const ProcessOptions& options, LoadedPartsList list, const StockList* jobStock,
              std::ostream& out, std::ostream& err) {
    ApplySettings(options.settings, list.data);

    // The tables are too large for the stack.
    auto workspace = std::make_unique<Workspace>();
    TakeLayout(list.data, *workspace);
    workspace->labels = std::move(list.labels);
    std::optional<StockList> stock =
        options.stock.empty() && jobStock ? *jobStock : LoadStockLists(options.stock, err);
    if (!stock)
        return PartsListFailure;
    if (!options.rackOut.empty() && stock->empty()) {
        err << "The job file " << options.input
            << " holds no stock, so there is no rack to take the job from: give the rack with "
               "--stock RACK.csv. Nothing was written.\n";
        return UsageError;
    }
    std::vector<std::string> notices;
    if (const auto failure = PlanJob(options, *stock, *workspace, notices, err))
        return *failure;
    for (const std::string& notice : notices)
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
    if (!options.rackOut.empty())
        if (const ExitCode written = WriteRack(options, *stock, *workspace, err);
            written != Success)
            return written;
    if (!options.bandsOut.empty())
        if (const ExitCode written = WriteBandTotals(options, *workspace, err); written != Success)
            return written;
    if (!WriteExports(workspace->layout, options.input, options.exports, err))
        return ExportFailure;
    return Success;
}

} // namespace

} // namespace korvan::cli
