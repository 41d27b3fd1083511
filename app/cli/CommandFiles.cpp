/*
 * Finds out whether a result of a command line would land on one of its own inputs or on another
 * result. Of lists what a command reads and writes; findClash then compares each result with the
 * inputs and with the results listed before it, and returns the first clash as a message with an
 * exit code. A result is either one file or a folder of numbered pictures, and a folder clashes
 * through the picture names in it, so the comparison depends on the kind of both sides.
 */
#include "CommandFiles.h"

#include "files/JobFile.h"
#include "files/PartsListFile.h"
#include "output/PictureNames.h"
#include "shared/FileAccess.h"
#include "shared/FileIdentity.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace korvan::cli {

namespace {

namespace fs = std::filesystem;
using Stream = CommandName::Stream;

// A stream has no path to compare, so the folder entry is wrapped as a CommandName and both go
// through the overload that takes streams.
bool SameAs(const fs::path& path, const CommandName& name) {
    return name.stream == Stream::None ? korvan::SameFile(path, name.path)
                                       : SameFile(CommandName{path.string()}, name);
}

// The picture of an export to `folder` that is `file`: by the name the file
// has or would be made under, or by a picture's name that is a link to it
// (or the file a stream goes to).
std::optional<std::string> PictureThatIs(const fs::path& folder, const std::string& stem,
                                         const std::string& extension, const CommandName& file) {
    const auto isPicture = [&](const fs::path& name) {
        return PictureNumber(PathText(name.filename()), stem, extension) > 0;
    };
    // The picture may not exist yet, and the scan below would then miss it. Both sides go through
    // WouldBeMadeAt, so that the folders are compared in the same form.
    if (file.stream == Stream::None) {
        const fs::path made = WouldBeMadeAt(file.path);
        if (isPicture(made) && made.parent_path() == WouldBeMadeAt(folder))
            return PathText(folder / made.filename());
    }
    // An existing picture can be a link whose name tells nothing about the file it leads to, so
    // each is compared by identity. A folder that cannot be opened sets error and gives an end
    // iterator, which skips the loop.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (isPicture(entry.path()) && SameAs(entry.path(), file))
            return PathText(entry.path());
    return std::nullopt;
}

std::string Advice(const std::string& option) {
    return option.empty() ? "send standard output to another file"
                          : "choose another name for " + option;
}

} // namespace

std::string CommandFiles::Output::text() const {
    if (option.empty())
        return "standard output";
    return option + (name.stream == Stream::Output ? " - (standard output)" : " " + name.path);
}

// With "-" as a stream, `what` becomes "standard input, the parts list being imported". Unlike
// write, this does not skip an empty path, so callers leave out an optional list themselves.
void CommandFiles::read(const std::string& path, std::string what, bool mayBeStream) {
    Input input;
    input.name.path = path;
    input.what = ", " + std::move(what);
    if (mayBeStream && path == "-") {
        input.name.stream = Stream::Input;
        input.what.insert(0, "standard input");
    } else {
        input.what.insert(0, path);
    }
    inputs_.push_back(std::move(input));
}

void CommandFiles::write(std::string option, const std::string& path, ExitCode failure,
                         bool mayBeStream) {
    if (path.empty())
        return;
    Output output;
    output.option = std::move(option);
    output.name.path = path;
    if (mayBeStream && path == "-") {
        output.name.stream = Stream::Output;
        // The exit code follows the stream, not the option: `-o -` of import gets OutputFailure
        // although Of passes SaveFailure.
        failure = OutputFailure;
    }
    output.failure = failure;
    outputs_.push_back(std::move(output));
}

void CommandFiles::writePictures(std::string option, const std::string& folder,
                                 const std::string& input, const char* extension) {
    write(std::move(option), folder, ExportFailure, false);
    // For an empty folder write adds nothing, and back() would be some other result, or none at
    // all. Setting the extension is what makes pictures() true.
    if (!folder.empty()) {
        outputs_.back().stem = PictureStem(input == "-" ? std::string() : input);
        outputs_.back().extension = extension;
    }
}

CommandFiles CommandFiles::Of(const ProcessOptions& options) {
    CommandFiles files;
    files.read(options.input,
               IsPartsListName(options.input) ? "the parts list being processed"
               : IsJobFileName(options.input) ? "the job file being processed"
                                              : "the layout file being processed",
               true);
    // A stock list is always read from its file, "-" too.
    for (const std::string& stock : options.stock)
        files.read(stock, "the stock list read with --stock", false);
    if (!options.bands.empty())
        files.read(options.bands, "the band list read with --bands", false);
    // The layout goes to standard output: "" names it.
    files.write("", "-", OutputFailure, true);
    // The order of these calls decides whom a message blames: findClash names the later of two
    // results, so a --pdf file that standard output also goes to is reported as the --pdf that
    // cannot be written.
    files.write("--offcuts-out", options.offcutsOut, SaveFailure, false);
    files.write("--rack-out", options.rackOut, SaveFailure, false);
    files.write("--bands-out", options.bandsOut, SaveFailure, false);
    files.write("--pdf", options.exports.pdf, ExportFailure, false);
    files.writePictures("--svg", options.exports.svg, options.input, "svg");
    files.writePictures("--png", options.exports.png, options.input, "png");
    files.write("--labels", options.exports.labels, ExportFailure, false);
    files.writePictures("--dxf", options.exports.dxf, options.input, "dxf");
    files.writePictures("--svg-true-size", options.exports.svgTrueSize, options.input, "svg");
    return files;
}

CommandFiles CommandFiles::Of(const ImportOptions& options) {
    CommandFiles files;
    files.read(options.input, "the parts list being imported", true);
    for (const std::string& stock : options.stock)
        files.read(stock, "the stock list read with --stock", false);
    if (!options.bands.empty())
        files.read(options.bands, "the band list read with --bands", false);
    files.write("-o", options.output, SaveFailure, true);
    return files;
}

// `--rack-out stock.csv --stock stock.csv` gives "Cannot write --rack-out stock.csv: it is
// stock.csv, the stock list read with --stock." and the SaveFailure of --rack-out. An empty `what`
// means no clash.
std::optional<CommandFiles::Clash> CommandFiles::clashWithInput(const Output& output,
                                                                const Input& input) const {
    std::string what;
    if (!output.pictures()) {
        if (SameFile(output.name, input.name))
            what = "it is ";
    } else if (auto picture =
                   PictureThatIs(output.name.path, output.stem, output.extension, input.name)) {
        what = "its picture " + *picture + " is ";
    }
    if (what.empty())
        return std::nullopt;
    return Clash{"Cannot write " + output.text() + ": " + what + input.what +
                     ".\nNothing was written; " + Advice(output.option) + ".",
                 output.failure};
}

// Two files clash when they are the same file, a file and a folder when the file is one of the
// folder's pictures. Two folders clash only with equal extensions, so --svg and --png may share
// one. The exit code is that of `output`, even where the picture belongs to `earlier`.
std::optional<CommandFiles::Clash> CommandFiles::clashWithOutput(const Output& output,
                                                                 const Output& earlier) const {
    std::string what;
    if (!output.pictures() && !earlier.pictures()) {
        if (SameFile(output.name, earlier.name))
            what = ": " + earlier.text() + " writes that file too";
    } else if (output.pictures() && !earlier.pictures()) {
        if (auto picture =
                PictureThatIs(output.name.path, output.stem, output.extension, earlier.name))
            what = ": its picture " + *picture + " is the file " + earlier.text() + " writes";
    } else if (!output.pictures()) {
        if (auto picture =
                PictureThatIs(earlier.name.path, earlier.stem, earlier.extension, output.name))
            what = ": it is the picture " + *picture + " that " + earlier.text() + " writes";
    } else if (output.extension == earlier.extension && SameFile(output.name, earlier.name)) {
        // --svg and --svg-true-size into one folder would write the same names.
        what = ": " + earlier.text() + " writes its files into that folder under the same names";
    }
    if (what.empty())
        return std::nullopt;
    return Clash{"Cannot write " + output.text() + what +
                     ".\nNothing was written; give each result a file of its own.",
                 output.failure};
}

std::optional<CommandFiles::Clash> CommandFiles::findClash() const {
    for (std::size_t k = 0; k < outputs_.size(); ++k) {
        for (const Input& input : inputs_)
            if (auto clash = clashWithInput(outputs_[k], input))
                return clash;
        // Looking only at results before k compares each pair once and no result with itself.
        for (std::size_t earlier = 0; earlier < k; ++earlier)
            if (auto clash = clashWithOutput(outputs_[k], outputs_[earlier]))
                return clash;
    }
    return std::nullopt;
}

} // namespace korvan::cli
