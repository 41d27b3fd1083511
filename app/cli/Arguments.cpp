#include "Arguments.h"

#include <charconv>
#include <optional>

namespace korvan::cli {

namespace {

bool IsHelp(std::string_view argument) {
    return argument == "--help" || argument == "-h";
}

// --effort N: a whole number from 1 to 10.
std::optional<UsageProblem> ParseEffort(const std::vector<std::string_view>& arguments,
                                        std::size_t& next, ProcessOptions& options) {
    if (next >= arguments.size())
        return UsageProblem{"The option --effort needs a value."};
    const std::string_view value = arguments[next++];
    int effort = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), effort);
    if (error != std::errc{} || end != value.data() + value.size() || effort < 1 || effort > 10)
        return UsageProblem{"The effort must be a whole number from 1 to 10, not " +
                            std::string(value) + "."};
    options.effort = effort;
    return std::nullopt;
}

// One option of the process command. Returns a usage problem when the option
// is unknown or misses its value; `next` advances past any value it takes.
std::optional<UsageProblem> ParseProcessOption(const std::vector<std::string_view>& arguments,
                                               std::size_t& next, ProcessOptions& options) {
    switch (TakeExportOption(arguments, next, options.exports)) {
    case OptionTaken::Yes:
        return std::nullopt;
    case OptionTaken::MissingValue:
        return UsageProblem{"The option " + std::string(arguments[next]) + " needs a value."};
    case OptionTaken::No:
        break;
    }
    const std::string_view option = arguments[next++];
    if (option == "--summary") {
        options.summary = true;
        return std::nullopt;
    }
    if (option == "--fewest-sheets") {
        options.fewestSheets = true;
        return std::nullopt;
    }
    if (option == "--effort")
        return ParseEffort(arguments, next, options);
    return UsageProblem{"Unknown option " + std::string(option) + "."};
}

Command ParseProcess(const std::vector<std::string_view>& arguments) {
    ProcessOptions options;
    bool haveInput = false;
    for (std::size_t next = 1; next < arguments.size();) {
        const std::string_view argument = arguments[next];
        if (IsHelp(argument))
            return ShowHelp{};
        if (argument.size() > 1 && argument.front() == '-') {
            if (auto problem = ParseProcessOption(arguments, next, options))
                return *problem;
            continue;
        }
        if (haveInput)
            return UsageProblem{"Only one layout file can be processed at a time."};
        options.input = std::string(argument);
        haveInput = true;
        ++next;
    }
    if (!haveInput)
        return UsageProblem{"The layout file to process is missing."};
    if (options.effort != 0 && !options.fewestSheets)
        return UsageProblem{"The option --effort works only with --fewest-sheets."};
    return options;
}

} // namespace

Command ParseArguments(const std::vector<std::string_view>& arguments) {
    if (arguments.empty())
        return UsageProblem{"A command is missing."};
    if (IsHelp(arguments.front()))
        return ShowHelp{};
    if (arguments.front() == "process")
        return ParseProcess(arguments);
    return UsageProblem{"Unknown command " + std::string(arguments.front()) + "."};
}

std::string HelpText() {
    return "Usage: korvan-cli process [--fewest-sheets [--effort N]] [--summary] [EXPORTS]\n"
           "                          FILE.kvn|-\n"
           "       korvan-cli --help\n"
           "\n"
           "Places the plates of a Korvan layout file on master plates, as PROCESS does,\n"
           "and writes the layout as CSV on standard output:\n"
           "  piece,sheet,x,y,x_size,y_size\n"
           "one line per piece in placing order (piece from 0, sheet from 1, sizes as\n"
           "placed, in mm). \"-\" reads the layout file from standard input.\n"
           "\n"
           "Options:\n"
           "  --summary   also write the master plates used, the number of pieces and the\n"
           "              share of the master plates' area the pieces cover to standard error\n"
           "  --help, -h  show this text\n"
           "  --fewest-sheets\n"
           "              search for a layout on fewer master plates: cuttable with a panel\n"
           "              saw (straight cuts from edge to edge), never more master plates\n"
           "              than the layout PROCESS gives, the same layout on every run\n"
           "  --effort N  how much that search tries, from 1 to 10 (default 4); higher\n"
           "              levels take longer and may find fewer master plates\n"
           "\n"
           "Exports (EXPORTS), also without a display:\n"
           "  --pdf OUT.pdf  the print pages, one A4 page per master plate\n"
           "  --svg DIR      the preview of each master plate as SVG: DIR/FILE-1.svg, ...\n"
           "  --png DIR      the same as PNG pictures: DIR/FILE-1.png, ...\n"
           "\n"
           "Exit codes:\n"
           "  0  the layout was written\n"
           "  1  unexpected failure\n"
           "  2  wrong command line\n"
           "  3  the layout file could not be loaded\n"
           "  4  a few plates are too big for the master plate\n"
           "  5  the plate list or the settings exceed a limit\n"
           "  6  the layout could not be written to standard output\n"
           "  7  an export could not be written, or this build has no exports\n";
}

} // namespace korvan::cli
