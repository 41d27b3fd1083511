#include "ProcessCommand.h"

#include "ExportOptions.h"
#include "LayoutReport.h"
#include "ProgressReport.h"
#include "engine/FewestSheets.h"
#include "engine/Process.h"
#include "files/LayoutFile.h"

#include <istream>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace korvan::cli {

namespace {

// A layout file is a few hundred short lines; more than this is not one.
constexpr std::size_t LargestLayoutFile = 1024 * 1024;

// Messages carry the window's CR LF line breaks; a terminal wants plain ones.
void Report(std::ostream& err, const UserMessage& message) {
    const std::string& text = message.text;
    for (std::size_t k = 0; k < text.size(); ++k)
        if (!(text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n'))
            err << text[k];
    err << '\n';
}

std::optional<LayoutData> ReadStandardInput(std::istream& in) {
    std::string bytes;
    char buffer[4096];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > LargestLayoutFile)
            return std::nullopt;
    }
    if (in.bad())
        return std::nullopt;
    return ReadLayout(bytes);
}

// Loads the layout file the way OPEN does; the load message names the path.
std::optional<LayoutData> Load(const std::string& input, std::istream& in, std::ostream& err) {
    if (input == "-") {
        if (auto data = ReadStandardInput(in))
            return data;
        Report(err, {"Error loading file\r\nFile -", "Korvan File Loading"});
        return std::nullopt;
    }
    LayoutData data;
    if (auto failure = OpenFile(input, data)) {
        Report(err, *failure);
        return std::nullopt;
    }
    return data;
}

} // namespace

ExitCode RunProcess(const ProcessOptions& options, std::istream& in, std::ostream& out,
                    std::ostream& err) {
    const std::optional<LayoutData> data = Load(options.input, in, err);
    if (!data)
        return LoadFailure;

    auto layout = std::make_unique<Layout>();
    const ProcessInput input{data->plates, data->MasterHeight, data->MasterWidth,
                             data->CutThickness, data->rotatable};
    ProcessResult result;
    if (options.fewestSheets) {
        ProgressReport progress(err, "Searching for fewer master plates");
        result = ProcessFewestSheets(
            input, *layout, {options.effort != 0 ? options.effort : DefaultEffort}, &progress);
    } else {
        result = Process(input, *layout);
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

    out << LayoutCsv(*layout) << std::flush;
    if (!out) {
        err << "The layout could not be written to standard output.\n";
        return OutputFailure;
    }
    if (options.summary)
        err << LayoutSummary(*layout);
    if (!WriteExports(*layout, options.input, options.exports, err))
        return ExportFailure;
    return Success;
}

} // namespace korvan::cli
