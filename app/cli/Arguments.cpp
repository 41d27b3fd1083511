#include "Arguments.h"

#include "engine/fewest/FewestSheetsOptions.h"
#include "files/JobFile.h"
#include "files/PartsListFile.h"
#include "output/LabelFormat.h"
#include "shared/DecimalText.h"
#include "shared/LeadingNumber.h"

#include <algorithm>
#include <charconv>
#include <span>

namespace korvan::cli {

namespace {

using Problem = std::optional<std::string>;

constexpr double MostSeconds = 86400; // --time-limit: a day

// One option of a command: its name (and a second name, if any), the value
// that follows it ("--pdf OUT.pdf" or "--pdf=OUT.pdf"; none for a switch),
// what it does for the help text, and how it is stored; `store` returns what
// is wrong with the value, if anything.
template <class Options> struct Option {
    std::string_view name;
    std::string_view otherName;
    std::string_view value;
    std::string help;
    Problem (*store)(Options& options, std::string_view value);

    bool takesValue() const { return !value.empty(); }
};

// The options of a command under one heading of the help text.
template <class Options> struct OptionGroup {
    std::string_view heading;
    std::span<const Option<Options>> options;
};

bool IsHelp(std::string_view argument) {
    return argument == "--help" || argument == "-h";
}

// "--summary" or "-o" looks like an option; "-" (standard input) and "-4"
// (a number the option itself then refuses) do not.
bool LooksLikeOption(std::string_view argument) {
    return argument.size() > 1 && argument[0] == '-' &&
           !(argument[1] >= '0' && argument[1] <= '9') && argument[1] != '.';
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
template <class Options> Problem SetFinishedSizes(Options& options, std::string_view) {
    options.finishedSizes = true;
    return std::nullopt;
}
template <class Options> Problem SetFewestSheets(Options& options, std::string_view) {
    options.fewestSheets = true;
    return std::nullopt;
}

// An option whose value is a file or folder name, kept as written.
template <class Options, std::string Options::*Name>
Problem StoreName(Options& options, std::string_view value) {
    options.*Name = value;
    return std::nullopt;
}
template <std::string ExportOptions::*Name>
Problem StoreExport(ProcessOptions& options, std::string_view value) {
    options.exports.*Name = value;
    return std::nullopt;
}

Problem StoreLabelFormat(ProcessOptions& options, std::string_view value) {
    if (!LabelFormatNamed(value))
        return "The label format \"" + std::string(value) + "\" is not known. Give one of " +
               LabelFormatChoices() + ".";
    options.exports.labelFormat = value;
    return std::nullopt;
}

// --effort N: a whole number from 1 to 10.
template <class Options> Problem StoreEffort(Options& options, std::string_view value) {
    int effort = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), effort);
    if (error != std::errc{} || end != value.data() + value.size() || effort < 1 ||
        effort > MaxEffort)
        return "The effort must be a whole number from 1 to " + std::to_string(MaxEffort) +
               ", not " + std::string(value) + ".";
    options.effort = effort;
    return std::nullopt;
}

// --threads N: a whole number from 1 to 256.
Problem StoreThreads(ProcessOptions& options, std::string_view value) {
    constexpr int MostThreads = 256;
    int threads = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), threads);
    if (error != std::errc{} || end != value.data() + value.size() || threads < 1 ||
        threads > MostThreads)
        return "The number of threads must be a whole number from 1 to " +
               std::to_string(MostThreads) + ", not " + std::string(value) + ".";
    options.threads = threads;
    return std::nullopt;
}

// --time-limit S: seconds above 0, with a decimal point, up to a day.
Problem StoreTimeLimit(ProcessOptions& options, std::string_view value) {
    const auto number = ParseDecimalText(value, {"", "."});
    const double seconds = LeadingNumber(value);
    if (!number || number->negative || seconds <= 0 || seconds > MostSeconds)
        return "The value of --time-limit must be a number of seconds above 0 and up to 86400 "
               "(a day), such as 30 or 0.5; it is \"" +
               std::string(value) + "\".";
    options.timeLimit = seconds;
    options.timeLimitText = value;
    return std::nullopt;
}

// --stages 2|3|any.
template <class Options> Problem StoreStages(Options& options, std::string_view value) {
    if (value != "2" && value != "3" && value != "any")
        return "The value of --stages must be 2, 3 or any; it is \"" + std::string(value) + "\".";
    options.style.stages = value == "any" ? 0 : value[0] - '0';
    options.styleGiven = true;
    options.given.stages = true;
    return std::nullopt;
}

// --first-cut along-height|along-width|any.
template <class Options> Problem StoreFirstCut(Options& options, std::string_view value) {
    if (value != "along-height" && value != "along-width" && value != "any")
        return "The value of --first-cut must be along-height, along-width or any; it is \"" +
               std::string(value) + "\".";
    options.style.firstCut = value == "along-height"  ? FirstCut::AlongHeight
                             : value == "along-width" ? FirstCut::AlongWidth
                                                      : FirstCut::Any;
    options.styleGiven = true;
    options.given.firstCut = true;
    return std::nullopt;
}

// --trim T: mm from 0 up, with a decimal point.
template <class Options> Problem StoreTrim(Options& options, std::string_view value) {
    const auto number = ParseDecimalText(value, {"", "."});
    const double trim = LeadingNumber(value);
    if (!number || number->negative || trim > 16383)
        return "The value of --trim must be a number of mm from 0 to 16383, such as 10; it is \"" +
               std::string(value) + "\".";
    options.style.trim = trim;
    options.styleGiven = true;
    options.given.trim = true;
    return std::nullopt;
}

// --stock FILE: each one adds a stock list.
template <class Options> Problem StoreStock(Options& options, std::string_view value) {
    options.stock.emplace_back(value);
    return std::nullopt;
}

int WholeMillimetres(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

// --min-offcut LxW: two whole sizes in mm, such as 600x400.
Problem StoreMinOffcut(ProcessOptions& options, std::string_view value) {
    const std::size_t x = value.find_first_of("xX");
    const int length = x == std::string_view::npos ? 0 : WholeMillimetres(value.substr(0, x));
    const int width = x == std::string_view::npos ? 0 : WholeMillimetres(value.substr(x + 1));
    if (length < 1 || width < 1 || length > 32767 || width > 32767)
        return "The value of --min-offcut must be a length and a width in whole mm, such as "
               "600x400; it is \"" +
               std::string(value) + "\".";
    options.minOffcut = std::pair(length, width);
    return std::nullopt;
}

// --offcut-cost C: a price of 0 or more, with a decimal point.
Problem StoreOffcutCost(ProcessOptions& options, std::string_view value) {
    const auto number = ParseDecimalText(value, {"", "."});
    if (!number || number->negative)
        return "The value of --offcut-cost must be a price of 0 or more, such as 2.50; it is \"" +
               std::string(value) + "\".";
    options.offcutCost = std::stod(std::string(value));
    return std::nullopt;
}

Problem StoreRotate(std::optional<bool>& into, std::string_view value) {
    if (value != "yes" && value != "no")
        return "The value of --rotate must be yes or no; it is \"" + std::string(value) + "\".";
    into = value == "yes";
    return std::nullopt;
}

template <class Options>
const Option<Options> SettingsOption[] = {
    {"--height", "", "H", "the master plate's height (Y) in mm (parts list: 1500)",
     [](Options& o, std::string_view v) {
         return StoreSize(o.settings.height, v, false, "--height");
     }},
    {"--width", "", "W", "the master plate's width (X) in mm (parts list: 1000)",
     [](Options& o, std::string_view v) {
         return StoreSize(o.settings.width, v, false, "--width");
     }},
    {"--kerf", "", "K", "the cutting thickness in mm (parts list: 5)",
     [](Options& o, std::string_view v) { return StoreSize(o.settings.kerf, v, true, "--kerf"); }},
    {"--rotate", "", "yes|no", "whether plates may be turned (parts list: no)",
     [](Options& o, std::string_view v) { return StoreRotate(o.settings.rotatable, v); }},
};

const Option<ProcessOptions> ProcessOption[] = {
    {"--summary", "", "",
     "also write to standard error the runs of identical master plates with the share of "
     "their area that the pieces cover, and the totals: sheets, pieces, covered and waste "
     "area, largest offcut",
     SetFlag<&ProcessOptions::summary>},
    {"--cuts", "", "",
     "write the cut list of each distinct master plate instead of the CSV: the cuts across "
     "the master plate first, then those within each strip, each with its direction, "
     "position and length",
     SetFlag<&ProcessOptions::cuts>},
    {"--json", "", "",
     "write one JSON document instead of the CSV: settings, sheets with their pieces and "
     "cuts, summary figures, version",
     SetFlag<&ProcessOptions::json>},
    {"--fewest-sheets", "", "",
     "search for a layout on fewer master plates: cuttable with a panel saw (straight cuts "
     "from edge to edge), never more master plates than the layout PROCESS gives (unless "
     "that layout breaks --stages, --first-cut or --trim), the same layout on every run "
     "without --time-limit",
     SetFewestSheets<ProcessOptions>},
    {"--effort", "", "N",
     "how much that search tries, from 1 to " + std::to_string(MaxEffort) + " (default " +
         std::to_string(DefaultEffort) +
         "); higher levels take longer and may find fewer master plates",
     StoreEffort<ProcessOptions>},
    {"--threads", "", "N",
     "how many threads that search runs on (default: as many as the computer has cores); "
     "the layout is the same for every number",
     StoreThreads},
    {"--time-limit", "", "S",
     "end that search after S seconds of wall-clock time (0.5, say) and write the best "
     "layout found by then, with a note on standard error when it stopped early; what it "
     "finds in that time depends on the machine and its load, so the layout is then not the "
     "same on every run",
     StoreTimeLimit},
    {"--stages", "", "2|3|any",
     "cut the pieces free in at most this many stages (default any): stage 1 cuts run "
     "across the whole master plate, each further stage across the parts the one before "
     "made, at right angles; a last cut that only trims a piece from its waste is not counted",
     StoreStages<ProcessOptions>},
    {"--first-cut", "", "along-height|along-width|any",
     "the direction of the stage-1 cuts (default any)", StoreFirstCut<ProcessOptions>},
    {"--trim", "", "T",
     "keep every piece T mm from the master plate's edges, the blade included (default 0)",
     StoreTrim<ProcessOptions>},
};

const Option<ProcessOptions> StockOption[] = {
    {"--stock", "", "STOCK.csv",
     "plan the pieces on the boards of a stock list instead of one master plate size, with "
     "the search of --fewest-sheets: least total cost, then fewest sheets, then the largest "
     "offcut on the last sheet; give it again for more lists",
     StoreStock<ProcessOptions>},
    {"--offcuts-out", "", "OFFCUTS.csv",
     "also write every offcut of at least --min-offcut as a stock list for the next job",
     StoreName<ProcessOptions, &ProcessOptions::offcutsOut>},
    {"--rack-out", "", "RACK.csv",
     "also write the stock after the job: the boards cut taken off, the offcuts of at least "
     "--min-offcut added",
     StoreName<ProcessOptions, &ProcessOptions::rackOut>},
    {"--min-offcut", "", "LxW", "the smallest offcut worth keeping, either way round, in mm",
     StoreMinOffcut},
    {"--offcut-cost", "", "C", "the cost each kept offcut gets (default 0: used first)",
     StoreOffcutCost},
};

const Option<ProcessOptions> BandOption[] = {
    {"--bands", "", "BANDS.csv",
     "the band list the parts' edge columns name: name, thickness, overlength and cost per "
     "metre; its first band is the one a mark (x, yes) gives; replaces a job's band list",
     StoreName<ProcessOptions, &ProcessOptions::bands>},
    {"--finished-sizes", "", "",
     "the parts' sizes are finished sizes: each banded edge takes its band's thickness off the "
     "size to cut, rounded up to whole mm",
     SetFinishedSizes<ProcessOptions>},
    {"--bands-out", "", "FILE.csv",
     "also write per band the edges, their length with overlength in metres and the cost",
     StoreName<ProcessOptions, &ProcessOptions::bandsOut>},
};

const Option<ProcessOptions> ExportOption[] = {
    {"--pdf", "", "OUT.pdf", "the print pages, one A4 page per master plate",
     StoreExport<&ExportOptions::pdf>},
    {"--svg", "", "DIR", "the preview of each master plate as SVG: DIR/FILE-1.svg, ...",
     StoreExport<&ExportOptions::svg>},
    {"--png", "", "DIR", "the same as PNG pictures: DIR/FILE-1.png, ...",
     StoreExport<&ExportOptions::png>},
    {"--labels", "", "LABELS.pdf",
     "a label for every piece, in the order of the master plates and their cuts: name, "
     "size, master plate, piece number, job and a QR code",
     StoreExport<&ExportOptions::labels>},
    {"--label-format", "", "FORMAT",
     "the labels' sheet or roll: " + LabelFormatChoices() + "; default " + DefaultLabelFormat,
     StoreLabelFormat},
    {"--dxf", "", "DIR",
     "each master plate at true size in mm as DXF for the CNC: DIR/FILE-1.dxf, ..., with the "
     "layers BOARD, PIECES, NAMES and CUTS",
     StoreExport<&ExportOptions::dxf>},
    {"--svg-true-size", "", "DIR",
     "the same as SVG at 1:1 in mm, each layer a group: DIR/FILE-1.svg, ...",
     StoreExport<&ExportOptions::svgTrueSize>},
};

const Option<ImportOptions> ImportOption[] = {
    {"--output", "-o", "Data.kvn", "the layout file to write; \"-\" writes it to standard output",
     StoreName<ImportOptions, &ImportOptions::output>},
};

const OptionGroup<ProcessOptions> ProcessGroups[] = {
    {"Options of process:", ProcessOption},
    {"Stock (STOCK):", StockOption},
    {"Edge banding (BANDS), of a parts list or a job file:", BandOption},
    {"Settings (SETTINGS), replacing those of a layout file:", SettingsOption<ProcessOptions>},
    {"Exports (EXPORTS), also without a display:", ExportOption},
};

const Option<ImportOptions> ImportJobOption[] = {
    {"--stock", "", "STOCK.csv", "the stock lists the job is planned on, as process takes them",
     StoreStock<ImportOptions>},
    {"--fewest-sheets", "", "", "the job is planned with the search for fewer master plates",
     SetFewestSheets<ImportOptions>},
    {"--effort", "", "N", "that search's effort", StoreEffort<ImportOptions>},
    {"--stages", "", "2|3|any", "the job's cutting style, as process takes it",
     StoreStages<ImportOptions>},
    {"--first-cut", "", "along-height|along-width|any", "the direction of its stage-1 cuts",
     StoreFirstCut<ImportOptions>},
    {"--trim", "", "T", "its trim in mm", StoreTrim<ImportOptions>},
    {"--bands", "", "BANDS.csv", "the job's band list, as process takes it",
     StoreName<ImportOptions, &ImportOptions::bands>},
    {"--finished-sizes", "", "", "the parts' sizes are finished sizes, as process takes them",
     SetFinishedSizes<ImportOptions>},
};

const OptionGroup<ImportOptions> ImportGroups[] = {
    {"Options of import:", ImportOption},
    {"Options of import into a job file (-o JOB.kvj):", ImportJobOption},
    {"", SettingsOption<ImportOptions>}, // listed once in the help, under process
};

template <class Options>
const Option<Options>* Find(std::string_view name, std::span<const OptionGroup<Options>> groups) {
    for (const OptionGroup<Options>& group : groups)
        for (const Option<Options>& option : group.options)
            if (option.name == name || (!option.otherName.empty() && option.otherName == name))
                return &option;
    return nullptr;
}

// The value of an option taken from the next argument. One that looks like
// an option is most likely a forgotten value: "--pdf --summary" would write
// a PDF named --summary.
Problem NextValue(const std::vector<std::string_view>& arguments, std::size_t& next,
                  std::string_view name, std::string_view& value) {
    if (next >= arguments.size())
        return std::nullopt;
    value = arguments[next++];
    if (LooksLikeOption(value))
        return "The option " + std::string(name) + " needs a value, but " + std::string(value) +
               " is an option. Give the value after " + std::string(name) +
               "; a name that starts with - is written as ./" + std::string(value) + ".";
    return std::nullopt;
}

// Reads one option of a command; `next` moves past whatever it reads.
template <class Options>
Problem ParseOption(const std::vector<std::string_view>& arguments, std::size_t& next,
                    std::span<const OptionGroup<Options>> groups, Options& options) {
    const std::string_view argument = arguments[next++];
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    const Option<Options>* option = Find<Options>(name, groups);
    if (option == nullptr)
        return "Unknown option " + std::string(argument) + ".";
    if (!option->takesValue()) {
        if (equals != std::string_view::npos)
            return "The option " + std::string(name) + " takes no value.";
        return option->store(options, {});
    }
    std::string_view value;
    if (equals != std::string_view::npos)
        value = argument.substr(equals + 1);
    else if (auto problem = NextValue(arguments, next, name, value))
        return problem;
    if (value.empty())
        return "The option " + std::string(name) + " needs a value.";
    return option->store(options, value);
}

template <class Options>
Command ParseCommand(const std::vector<std::string_view>& arguments,
                     std::span<const OptionGroup<Options>> groups, const char* what) {
    Options options;
    bool haveInput = false;
    bool optionsEnded = false; // after "--" every argument is the file
    for (std::size_t next = 1; next < arguments.size();) {
        const std::string_view argument = arguments[next];
        if (!optionsEnded && IsHelp(argument))
            return ShowHelp{};
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            ++next;
            continue;
        }
        if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
            if (auto problem = ParseOption<Options>(arguments, next, groups, options))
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

// The help text's lines of one option: its names and value, then what it
// does, wrapped at 79 columns and starting on a line of its own when the
// names take the room.
std::string OptionLines(std::string names, std::string_view help) {
    constexpr std::size_t Indent = 19;
    constexpr std::size_t Width = 79;
    std::string text = "  " + names;
    std::string line = text.size() + 1 < Indent ? text + std::string(Indent - text.size(), ' ')
                                                : text + "\n" + std::string(Indent, ' ');
    text.clear();
    std::size_t start = 0;
    std::size_t column = line.size() - line.rfind('\n') - 1;
    for (;;) {
        const std::size_t end = std::min(help.find(' ', start), help.size());
        const std::string_view word = help.substr(start, end - start);
        if (column > Indent && column + 1 + word.size() > Width) {
            line += "\n" + std::string(Indent, ' ');
            column = Indent;
        } else if (column > Indent) {
            line += ' ';
            ++column;
        }
        line += word;
        column += word.size();
        if (end == help.size())
            break;
        start = end + 1;
    }
    return line + '\n';
}

template <class Options> std::string GroupText(std::span<const OptionGroup<Options>> groups) {
    std::string text;
    for (const OptionGroup<Options>& group : groups) {
        if (group.heading.empty())
            continue;
        text += "\n" + std::string(group.heading) + '\n';
        for (const Option<Options>& option : group.options) {
            std::string names(option.otherName.empty() ? "" : std::string(option.otherName) + ", ");
            names += option.name;
            if (option.takesValue())
                names += " " + std::string(option.value);
            text += OptionLines(names, option.help);
        }
    }
    return text;
}

// The options that keep offcuts: each needs the smallest one worth keeping.
Problem CheckOffcutOptions(const ProcessOptions& options) {
    const bool keeping = !options.offcutsOut.empty() || !options.rackOut.empty();
    if (!options.rackOut.empty() && !options.minOffcut)
        return "The option --rack-out RACK.csv needs --min-offcut LxW, the smallest offcut "
               "worth putting on the rack.";
    if (keeping != options.minOffcut.has_value())
        return "The options --offcuts-out OFFCUTS.csv and --min-offcut LxW go together: give "
               "both.";
    if (options.offcutCost && !keeping)
        return "The option --offcut-cost works only with --offcuts-out or --rack-out.";
    if (!options.rackOut.empty() && options.stock.empty() && !IsJobFileName(options.input))
        return "The option --rack-out RACK.csv needs the rack the job is cut from: give it with "
               "--stock RACK.csv.";
    return std::nullopt;
}

// Options that only work together.
Problem CheckProcessOptions(const ProcessOptions& options) {
    if (auto problem = CheckOffcutOptions(options))
        return problem;
    // A job file holds its own way of planning, which the options change.
    if (IsJobFileName(options.input))
        return std::nullopt;
    if (options.effort != 0 && !options.fewestSheets && options.stock.empty())
        return "The option --effort works only with --fewest-sheets or --stock.";
    if (options.threads != 0 && !options.fewestSheets && options.stock.empty())
        return "The option --threads works only with --fewest-sheets or --stock.";
    if (options.timeLimit && !options.fewestSheets && options.stock.empty())
        return "The option --time-limit works only with --fewest-sheets or --stock.";
    if (options.styleGiven && !options.fewestSheets && options.stock.empty())
        return "The options --stages, --first-cut and --trim work only with --fewest-sheets or "
               "--stock.";
    if (!options.exports.labelFormat.empty() && options.exports.labels.empty())
        return "The option --label-format works only with --labels LABELS.pdf.";
    if ((!options.bands.empty() || options.finishedSizes) && !IsPartsListName(options.input))
        return "A layout file has no edge bands: --bands and --finished-sizes work only with a "
               "parts list (.csv, .tsv, .txt) or a job file (.kvj).";
    return std::nullopt;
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
        Command parsed = ParseCommand<ProcessOptions>(arguments, ProcessGroups, "layout file");
        if (auto* options = std::get_if<ProcessOptions>(&parsed)) {
            if (auto problem = CheckProcessOptions(*options))
                return UsageProblem{*problem};
            // The stock is planned with the search of --fewest-sheets.
            options->fewestSheets = options->fewestSheets || !options->stock.empty();
        }
        return parsed;
    }
    if (command == "import") {
        Command parsed = ParseCommand<ImportOptions>(arguments, ImportGroups, "parts list");
        const auto* options = std::get_if<ImportOptions>(&parsed);
        if (options && options->output.empty())
            return UsageProblem{"The layout file to write is missing: give it with -o Data.kvn "
                                "(or a job file, -o JOB.kvj)."};
        if (options && !IsJobFileName(options->output) &&
            (options->fewestSheets || options->effort != 0 || options->styleGiven ||
             !options->stock.empty()))
            return UsageProblem{"A layout file keeps no stock or cutting style: --stock, "
                                "--fewest-sheets, --effort, --stages, --first-cut and --trim "
                                "work only with a job file, -o JOB.kvj."};
        if (options && !IsJobFileName(options->output) &&
            (!options->bands.empty() || options->finishedSizes))
            return UsageProblem{"A layout file keeps no edge bands: --bands and "
                                "--finished-sizes work only with a job file, -o JOB.kvj."};
        return parsed;
    }
    return UsageProblem{"Unknown command " + std::string(command) + "."};
}

std::string HelpText() {
    return "Usage: korvan-cli process [--fewest-sheets [--effort N] [--time-limit S]\n"
           "                          [--stages 2|3|any]\n"
           "                          [--first-cut along-height|along-width|any] [--trim T]]\n"
           "                          [--summary] [--cuts|--json]\n"
           "                          [STOCK] [BANDS] [SETTINGS] [EXPORTS] [--] FILE\n"
           "       korvan-cli import [SETTINGS] -o Data.kvn [--] PARTS.csv\n"
           "       korvan-cli import [--stock STOCK.csv ...] [--fewest-sheets] [SETTINGS]\n"
           "                         [--bands BANDS.csv] [--finished-sizes]\n"
           "                         -o JOB.kvj [--] PARTS.csv\n"
           "       korvan-cli --version\n"
           "       korvan-cli --help\n"
           "\n"
           "process places the plates of a Korvan layout file (or of a parts list, a file\n"
           "ending in .csv, .tsv or .txt) on master plates, as PROCESS does, and writes\n"
           "the layout as CSV on standard output:\n"
           "  piece,sheet,x,y,x_size,y_size\n"
           "one line per piece in placing order (piece from 0, sheet from 1, sizes as\n"
           "placed, in mm), then name and grain when a parts list has them; a part with\n"
           "grain is never turned. \"-\" reads the layout file from standard input.\n"
           "\n"
           "import turns a parts list exported from a spreadsheet into a layout file that\n"
           "Korvan opens. The list is comma, semicolon or tab separated, UTF-8 or\n"
           "Windows-1252; a first row may name the columns quantity, length (Y size) and\n"
           "width (X size), or aantal, lengte and breedte; without it the columns are\n"
           "quantity, Y size, X size. Sizes in mm with a decimal point or comma are rounded\n"
           "to whole mm; equal parts are merged. A layout file keeps no names or grain.\n"
           "\n"
           "A job file (JOB.kvj) keeps the whole job: the parts with their names and grain,\n"
           "the stock, the settings and the cutting style. import -o JOB.kvj makes one;\n"
           "process JOB.kvj plans it on its own stock and style, and options given with it\n"
           "replace the job's (--stock its whole stock).\n"
           "\n"
           "A stock list (--stock) is read the same way and names its columns name,\n"
           "quantity (empty: as many as needed), length (Y), width (X) and cost (empty: the\n"
           "area in m²), or naam, aantal, lengte, breedte and kosten. With it the CSV gets a\n"
           "last column stock and the master plate size of the settings is not used.\n"
           "\n"
           "A parts list may give each part's edge bands in the columns Edge L1, Edge L2\n"
           "(along the length), Edge W1 and Edge W2 (along the width), or Kante L1, L1 and\n"
           "the like: a band's name, or x or yes for the first band of --bands.\n"
           "\n"
           "An option's value that starts with - is refused as a forgotten value: write\n"
           "such a file as ./-name, and a FILE that starts with - after --.\n" +
           GroupText<ProcessOptions>(ProcessGroups) + GroupText<ImportOptions>(ImportGroups) +
           "\nOther options:\n" + OptionLines("--help, -h", "show this text") +
           OptionLines("--version", "show the program's version") +
           "\n"
           "Exit codes:\n"
           "  0  the layout was written\n"
           "  1  unexpected failure\n"
           "  2  wrong command line\n"
           "  3  the layout file or job file could not be loaded\n"
           "  4  a few plates are too big for the master plate\n"
           "  5  the plate list or the settings exceed a limit\n"
           "  6  the layout could not be written to standard output\n"
           "  7  an export could not be written, or this build has no exports\n"
           "  8  the parts list or a stock list could not be read or was refused\n"
           "  9  a file could not be written (import's layout file, --offcuts-out)\n"
           " 10  the stock cannot hold all pieces (--stock)\n"
           " 11  the time limit came before the plan on the stock held every piece\n";
}

} // namespace korvan::cli
