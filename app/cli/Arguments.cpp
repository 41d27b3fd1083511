#include "Arguments.h"

#include "engine/fewest/FewestSheetsOptions.h"
#include "shared/DecimalText.h"
#include "shared/LeadingNumber.h"

#include <algorithm>
#include <charconv>
#include <span>

namespace korvan::cli {

namespace {

using Problem = std::optional<std::string>;

// One option of a command: its name, whether a value follows it ("--pdf OUT"
// or "--pdf=OUT"), and how it is stored; `store` returns what is wrong with
// the value, if anything.
template <class Options> struct Option {
    std::string_view name;
    bool takesValue;
    Problem (*store)(Options& options, std::string_view value);
};

bool IsHelp(std::string_view argument) {
    return argument == "--help" || argument == "-h";
}

// A size in mm for a settings text: plain digits with an optional decimal
// point, within what positions in mm can hold.
Problem StoreSize(std::optional<std::string>& into, std::string_view value, bool zeroAllowed,
                  std::string_view option) {
    const auto number = ParseDecimalText(value, {"", "."});
    const double size = LeadingNumber(value);
    if (!number || number->negative || size > 32767 || (size <= 0 && !zeroAllowed))
        return "The value of " + std::string(option) + " must be a number of mm from " +
               (zeroAllowed ? "0" : "1") + " to 32767, such as " + (zeroAllowed ? "4" : "2440") +
               "; it is \"" + std::string(value) + "\".";
    into = std::string(value.substr(value.find_first_not_of(" \t"))); // keep it as written
    into->erase(into->find_last_not_of(" \t") + 1);
    return std::nullopt;
}

// An option without a value that switches something on.
template <bool ProcessOptions::*Flag> Problem SetFlag(ProcessOptions& options, std::string_view) {
    options.*Flag = true;
    return std::nullopt;
}

// --effort N: a whole number from 1 to 10.
Problem StoreEffort(ProcessOptions& options, std::string_view value) {
    int effort = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), effort);
    if (error != std::errc{} || end != value.data() + value.size() || effort < 1 ||
        effort > MaxEffort)
        return "The effort must be a whole number from 1 to " + std::to_string(MaxEffort) +
               ", not " + std::string(value) + ".";
    options.effort = effort;
    return std::nullopt;
}

template <class Options>
constexpr Option<Options> SettingsOption[] = {
    {"--height", true,
     [](Options& o, std::string_view v) {
         return StoreSize(o.settings.height, v, false, "--height");
     }},
    {"--width", true,
     [](Options& o, std::string_view v) {
         return StoreSize(o.settings.width, v, false, "--width");
     }},
    {"--kerf", true,
     [](Options& o, std::string_view v) { return StoreSize(o.settings.kerf, v, true, "--kerf"); }},
    {"--rotate", true,
     [](Options& o, std::string_view v) -> Problem {
         if (v != "yes" && v != "no")
             return "The value of --rotate must be yes or no; it is \"" + std::string(v) + "\".";
         o.settings.rotatable = v == "yes";
         return std::nullopt;
     }},
};

constexpr Option<ProcessOptions> ProcessOption[] = {
    {"--summary", false, SetFlag<&ProcessOptions::summary>},
    {"--cuts", false, SetFlag<&ProcessOptions::cuts>},
    {"--json", false, SetFlag<&ProcessOptions::json>},
    {"--fewest-sheets", false, SetFlag<&ProcessOptions::fewestSheets>},
    {"--effort", true, StoreEffort},
    {"--pdf", true,
     [](ProcessOptions& o, std::string_view v) -> Problem {
         o.exports.pdf = v;
         return {};
     }},
    {"--svg", true,
     [](ProcessOptions& o, std::string_view v) -> Problem {
         o.exports.svg = v;
         return {};
     }},
    {"--png", true,
     [](ProcessOptions& o, std::string_view v) -> Problem {
         o.exports.png = v;
         return {};
     }},
};

constexpr Option<ImportOptions> ImportOption[] = {
    {"-o", true,
     [](ImportOptions& o, std::string_view v) -> Problem {
         o.output = v;
         return {};
     }},
    {"--output", true,
     [](ImportOptions& o, std::string_view v) -> Problem {
         o.output = v;
         return {};
     }},
};

template <class Options>
const Option<Options>* Find(std::string_view name, std::span<const Option<Options>> table) {
    const auto found = std::find_if(table.begin(), table.end(),
                                    [name](const Option<Options>& o) { return o.name == name; });
    return found == table.end() ? nullptr : &*found;
}

// Reads the options and the one input file of a command; `next` moves past
// whatever it reads.
template <class Options>
Problem ParseOption(const std::vector<std::string_view>& arguments, std::size_t& next,
                    std::span<const Option<Options>> table, Options& options) {
    const std::string_view argument = arguments[next++];
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    const Option<Options>* option = Find<Options>(name, table);
    if (option == nullptr)
        option = Find<Options>(name, SettingsOption<Options>);
    if (option == nullptr)
        return "Unknown option " + std::string(argument) + ".";
    if (!option->takesValue) {
        if (equals != std::string_view::npos)
            return "The option " + std::string(name) + " takes no value.";
        return option->store(options, {});
    }
    std::string_view value;
    if (equals != std::string_view::npos)
        value = argument.substr(equals + 1);
    else if (next < arguments.size())
        value = arguments[next++];
    if (value.empty())
        return "The option " + std::string(name) + " needs a value.";
    return option->store(options, value);
}

template <class Options>
Command ParseCommand(const std::vector<std::string_view>& arguments,
                     std::span<const Option<Options>> table, const char* what) {
    Options options;
    bool haveInput = false;
    for (std::size_t next = 1; next < arguments.size();) {
        const std::string_view argument = arguments[next];
        if (IsHelp(argument))
            return ShowHelp{};
        if (argument.size() > 1 && argument.front() == '-') {
            if (auto problem = ParseOption<Options>(arguments, next, table, options))
                return UsageProblem{*problem};
            continue;
        }
        if (haveInput)
            return UsageProblem{std::string("Only one ") + what + " can be read at a time."};
        options.input = std::string(argument);
        haveInput = true;
        ++next;
    }
    if (!haveInput)
        return UsageProblem{std::string("The ") + what + " to read is missing."};
    return options;
}

} // namespace

Command ParseArguments(const std::vector<std::string_view>& arguments) {
    if (arguments.empty())
        return UsageProblem{"A command is missing."};
    const std::string_view command = arguments.front();
    if (IsHelp(command))
        return ShowHelp{};
    if (command == "--version")
        return ShowVersion{};
    if (command == "process") {
        Command parsed = ParseCommand<ProcessOptions>(arguments, ProcessOption, "layout file");
        if (const auto* options = std::get_if<ProcessOptions>(&parsed);
            options && options->effort != 0 && !options->fewestSheets)
            return UsageProblem{"The option --effort works only with --fewest-sheets."};
        return parsed;
    }
    if (command == "import") {
        Command parsed = ParseCommand<ImportOptions>(arguments, ImportOption, "parts list");
        if (const auto* options = std::get_if<ImportOptions>(&parsed);
            options && options->output.empty())
            return UsageProblem{"The layout file to write is missing: give it with -o Data.kvn."};
        return parsed;
    }
    return UsageProblem{"Unknown command " + std::string(command) + "."};
}

std::string HelpText() {
    return "Usage: korvan-cli process [--fewest-sheets [--effort N]] [--summary] [--cuts|--json]\n"
           "                          [SETTINGS] [EXPORTS] FILE\n"
           "       korvan-cli import PARTS.csv [SETTINGS] -o Data.kvn\n"
           "       korvan-cli --version\n"
           "       korvan-cli --help\n"
           "\n"
           "process places the plates of a Korvan layout file (or of a parts list, a file\n"
           "ending in .csv, .tsv or .txt) on master plates, as PROCESS does, and writes\n"
           "the layout as CSV on standard output:\n"
           "  piece,sheet,x,y,x_size,y_size\n"
           "one line per piece in placing order (piece from 0, sheet from 1, sizes as\n"
           "placed, in mm). \"-\" reads the layout file from standard input.\n"
           "\n"
           "Options of process:\n"
           "  --summary   also write to standard error the runs of identical master plates\n"
           "              with the share of their area that the pieces cover, and the\n"
           "              totals: sheets, pieces, covered and waste area, largest offcut\n"
           "  --cuts      write the cut list of each distinct master plate instead of the\n"
           "              CSV: the cuts across the master plate first, then those within\n"
           "              each strip, each with its direction, position and length\n"
           "  --json      write one JSON document instead of the CSV: settings, sheets\n"
           "              with their pieces and cuts, summary figures, version\n"
           "  --fewest-sheets\n"
           "              search for a layout on fewer master plates: cuttable with a panel\n"
           "              saw (straight cuts from edge to edge), never more master plates\n"
           "              than the layout PROCESS gives, the same layout on every run\n"
           "  --effort N  how much that search tries, from 1 to " +
           std::to_string(MaxEffort) + " (default " + std::to_string(DefaultEffort) +
           "); higher\n"
           "              levels take longer and may find fewer master plates\n"
           "  --help, -h  show this text\n"
           "\n"
           "import turns a parts list exported from a spreadsheet into a layout file that\n"
           "Korvan opens (\"-o -\" writes it to standard output). The list is comma,\n"
           "semicolon or tab separated, UTF-8 or Windows-1252; a first row may name the\n"
           "columns quantity, length (Y size) and width (X size), or aantal, lengte and\n"
           "breedte; without it the columns are quantity, Y size, X size. Sizes in mm with\n"
           "a decimal point or comma are rounded to whole mm; equal sizes are merged.\n"
           "\n"
           "Settings (SETTINGS), replacing those of a layout file:\n"
           "  --height H       the master plate's height (Y) in mm (parts list: 1500)\n"
           "  --width W        the master plate's width (X) in mm (parts list: 1000)\n"
           "  --kerf K         the cutting thickness in mm (parts list: 5)\n"
           "  --rotate yes|no  whether plates may be turned (parts list: no)\n"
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
           "  7  an export could not be written, or this build has no exports\n"
           "  8  the parts list could not be read or was refused\n"
           "  9  the layout file could not be written (import)\n";
}

} // namespace korvan::cli
