/*
 * Turns a parts list into a layout file or a job file, the name given with -o deciding which.
 * RunImport first refuses clashing file names; a job file then goes through ImportJob, which adds
 * stock, bands and planning settings, while a layout file takes only what its table holds. Notes
 * on what gets lost and all failures go to the error stream, so standard output carries nothing
 * but the layout file. On both routes the result is written as the last step, after the checks
 * have passed.
 */
#include "ImportCommand.h"

#include "CommandFiles.h"
#include "InputFiles.h"
#include "files/JobFile.h"
#include "files/JobMapping.h"
#include "files/LayoutFile.h"
#include "shared/FileAccess.h"

#include <ostream>

namespace korvan::cli {

namespace {

ExitCode WriteToStandardOutput(const std::string& bytes, std::ostream& out, std::ostream& err) {
    // The flush brings out a failure such as a full disk now, while the exit code can still tell
    // of it.
    out << bytes << std::flush;
    if (!out) {
        err << "The layout file could not be written to standard output.\n";
        return OutputFailure;
    }
    return Success;
}

// The layout file replaces any file of its name; never the parts list it is
// read from, which CommandFiles refuses before the list is read.
ExitCode WriteLayoutFile(const ImportOptions& options, const std::string& bytes,
                         std::ostream& err) {
    if (const auto reason = ReplaceFileSafely(options.output, bytes)) {
        err << "Cannot write the layout file " << options.output << ": " << *reason
            << "\nAny file of that name was left as it was; choose another place with -o.\n";
        return SaveFailure;
    }
    return Success;
}

// Said once, whatever else goes wrong later: the layout file has no place for
// names, grain and edge bands.
void NoteLabelsNotKept(const std::string& input, const PartLabels& labels, std::ostream& err) {
    err << "Note: a layout file keeps quantities and sizes only; the part names"
        << (labels.banding.empty() ? " and grain" : ", grain and edge bands") << " of " << input
        << " are not kept in it.\nTo keep them, process the parts list directly (korvan-cli "
           "process "
        << input << ") or keep the parts list with the layout file.\n";
}

// What the job file has no place for: the columns Korvan does not read, and
// the fractions of a mm that the whole-mm sizes lost.
void NoteLosses(const std::string& input, const PartsListLosses& losses, std::ostream& err) {
    if (!losses.columns.empty()) {
        err << "Note: the job file keeps the quantity, sizes, name, grain, material and edge "
               "bands of each part; the "
            << (losses.columns.size() == 1 ? "column " : "columns ");
        // Two columns read "A" and "B", three read "A", "B" and "C". The first name is tested for
        // before the last, so a single column gets no joining word.
        for (std::size_t k = 0; k < losses.columns.size(); ++k)
            err << (k == 0                           ? ""
                    : k + 1 == losses.columns.size() ? " and "
                                                     : ", ")
                << '"' << losses.columns[k] << '"';
        err << " of " << input << " " << (losses.columns.size() == 1 ? "is" : "are")
            << " not kept.\n";
    }
    if (losses.roundedSizes > 0)
        err << "Note: " << losses.roundedSizes << " size" << (losses.roundedSizes == 1 ? "" : "s")
            << " of " << input << " with a fraction of a mm "
            << (losses.roundedSizes == 1 ? "was" : "were") << " rounded to whole mm.\n";
}

// import -o JOB.kvj: the parts with all they say, the stock and the way of
// planning, in one job file.
ExitCode ImportJob(const ImportOptions& options, std::istream& in, std::ostream& err) {
    PartsListLosses losses;
    std::optional<LoadedPartsList> list = LoadPartsList(options.input, in, err, &losses);
    if (!list)
        return PartsListFailure;
    // Without --stock this is an empty list, not nullopt; nullopt means that a list was refused
    // and the reason already reported.
    const std::optional<StockList> stock = LoadStockLists(options.stock, err);
    if (!stock)
        return PartsListFailure;
    NoteLosses(options.input, losses, err);
    // The settings must be in list->data before JobOf reads it, or the job would be made from the
    // starting values of LoadPartsList.
    ApplySettings(options.settings, list->data);
    Job job = JobOf(list->list, list->data, *stock);
    // Giving any stock selects FewestSheets, even when options.fewestSheets is false.
    job.settings.planner =
        options.fewestSheets || !options.stock.empty() ? Planner::FewestSheets : Planner::Process;
    job.settings.effort = options.effort;
    job.settings.style = options.style;
    // Has to come before SaveJobFile: bands that are refused end the import here, with any old job
    // file still untouched.
    if (!TakeBands(job, options.bands, options.finishedSizes, "the parts list " + options.input,
                   err))
        return PartsListFailure;
    if (const auto reason = SaveJobFile(options.output, job)) {
        err << "Cannot write the job file " << options.output << ": " << *reason
            << "\nAny file of that name was left as it was; choose another place with -o.\n";
        return SaveFailure;
    }
    return Success;
}

} // namespace

ExitCode RunImport(const ImportOptions& options, std::istream& in, std::ostream& out,
                   std::ostream& err) {
    // Checked first, so that a clash is reported before standard input is consumed.
    if (const auto clash = CommandFiles::Of(options).findClash()) {
        err << clash->message << '\n';
        return clash->code;
    }
    if (IsJobFileName(options.output))
        return ImportJob(options, in, err);
    std::optional<LoadedPartsList> list = LoadPartsList(options.input, in, err);
    if (!list)
        return PartsListFailure;
    // One part fewer than PlateTable::Rows is the most that fits: a list of Rows - 1 parts passes,
    // one of Rows is refused here, before WriteLayout gets it.
    if (const std::size_t parts = list->list.parts.size(); parts >= PlateTable::Rows) {
        err << "Cannot import the parts list " << options.input << " into a layout file: it has "
            << parts << " parts, and a layout file holds at most " << PlateTable::Rows - 1
            << ".\nImport it into a job file (-o JOB.kvj), which holds them all, or process "
               "the parts list directly; nothing was written.\n";
        return PartsListFailure;
    }
    if (!list->labels.empty())
        NoteLabelsNotKept(options.input, list->labels, err);
    ApplySettings(options.settings, list->data);
    // The whole file is built in memory first, so an error at this step leaves the output
    // untouched.
    const LayoutBytes written = WriteLayout(list->data);
    if (written.error) {
        Report(err, *written.error);
        return SaveFailure;
    }
    if (options.output == "-")
        return WriteToStandardOutput(written.bytes, out, err);
    return WriteLayoutFile(options, written.bytes, err);
}

} // namespace korvan::cli
