#include "ProcessCommand.h"

#include "ExportOptions.h"
#include "InputFiles.h"
#include "ProgressReport.h"
#include "app/Version.h"
#include "engine/classic/Process.h"
#include "engine/fewest/FewestSheets.h"
#include "files/PartsListFile.h"
#include "files/WorkspaceLayout.h"
#include "report/CutList.h"
#include "report/LayoutCsv.h"
#include "report/LayoutJson.h"
#include "report/Summary.h"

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

} // namespace

ExitCode RunProcess(const ProcessOptions& options, std::istream& in, std::ostream& out,
                    std::ostream& err) {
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
    if (options.fewestSheets) {
        ProgressReport progress(err, "Searching for fewer master plates");
        result = ProcessFewestSheets(
            *workspace, {options.effort != 0 ? options.effort : DefaultEffort}, &progress);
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

    out << MainOutput(options, *workspace) << std::flush;
    if (!out) {
        err << "The layout could not be written to standard output.\n";
        return OutputFailure;
    }
    if (options.summary)
        err << LayoutSummary(workspace->layout, ReadPlacementSettings(*workspace).kerf);
    if (!WriteExports(workspace->layout, options.input, options.exports, err))
        return ExportFailure;
    return Success;
}

} // namespace korvan::cli
