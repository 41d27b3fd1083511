#include "ImportCommand.h"

#include "CommandFiles.h"
#include "InputFiles.h"
#include "files/LayoutFile.h"
#include "shared/FileAccess.h"

#include <ostream>

namespace korvan::cli {

namespace {

ExitCode WriteToStandardOutput(const std::string& bytes, std::ostream& out, std::ostream& err) {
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
// names and grain.
void NoteLabelsNotKept(const std::string& input, std::ostream& err) {
    err << "Note: a layout file keeps quantities and sizes only; the part names and grain of "
        << input
        << " are not kept in it.\nTo keep them, process the parts list directly (korvan-cli "
           "process "
        << input << ") or keep the parts list with the layout file.\n";
}

} // namespace

ExitCode RunImport(const ImportOptions& options, std::istream& in, std::ostream& out,
                   std::ostream& err) {
    if (const auto clash = CommandFiles::Of(options).findClash()) {
        err << clash->message << '\n';
        return clash->code;
    }
    std::optional<LoadedPartsList> list = LoadPartsList(options.input, in, err);
    if (!list)
        return PartsListFailure;
    if (!list->labels.empty())
        NoteLabelsNotKept(options.input, err);
    ApplySettings(options.settings, list->data);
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
