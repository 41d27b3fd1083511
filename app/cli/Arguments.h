#pragma once

#include "ExportOptions.h"
#include "engine/CutStyle.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace korvan::cli {

// --height, --width, --kerf and --rotate: they replace the layout file's
// settings, and give a parts list its settings.
// Which parts of a cutting style a command line gives, so that they replace
// only those of a job's own style.
struct StyleGiven {
    bool stages = false;
    bool firstCut = false;
    bool trim = false;
};

struct SettingsOptions {
    std::optional<std::string> height; // mm, as the settings field holds it
    std::optional<std::string> width;
    std::optional<std::string> kerf;
    std::optional<bool> rotatable;
};

// korvan-cli process [options] FILE|-
struct ProcessOptions {
    std::string input; // a layout file, a parts list (.csv, .tsv, .txt), or "-"
    bool summary = false;
    bool cuts = false;
    bool json = false;
    ExportOptions exports; // --pdf OUT, --svg DIR, --png DIR
    SettingsOptions settings;
    bool fewestSheets = false;       // --fewest-sheets
    int effort = 0;                  // --effort N, 1 to 10; 0 for the default
    int threads = 0;                 // --threads N; 0: every core
    std::optional<double> timeLimit; // --time-limit S, in seconds of wall-clock time
    std::string timeLimitText;       // S as written, for the note that it was reached
    CutStyle style;                  // --stages, --first-cut, --trim
    bool styleGiven = false;         // one of those three was given
    StyleGiven given;                // which of them
    std::vector<std::string> stock;  // --stock STOCK.csv, any number: plan on this stock
    std::string offcutsOut;          // --offcuts-out OFFCUTS.csv
    std::string rackOut;             // --rack-out RACK.csv: the stock after the job
    std::optional<std::pair<int, int>> minOffcut; // --min-offcut LxW, in mm
    std::optional<double> offcutCost;             // --offcut-cost C
    std::string bands;          // --bands BANDS.csv: the band list the parts' edges name
    bool finishedSizes = false; // --finished-sizes: the bands take their thickness off
    std::string bandsOut;       // --bands-out FILE.csv: the band totals
};

// korvan-cli import PARTS.csv [settings] -o Data.kvn|-
struct ImportOptions {
    std::string input;
    std::string output;
    SettingsOptions settings;
    // What a job file (-o JOB.kvj) keeps beside the parts: how to plan them
    // and on which stock, as process takes them.
    bool fewestSheets = false;
    int effort = 0;
    CutStyle style;
    bool styleGiven = false;
    StyleGiven given;
    std::vector<std::string> stock;
    std::string bands;          // --bands BANDS.csv
    bool finishedSizes = false; // --finished-sizes
};

struct ShowHelp {};
struct ShowVersion {};

struct UsageProblem {
    std::string message;
};

using Command = std::variant<ShowHelp, ShowVersion, ProcessOptions, ImportOptions, UsageProblem>;

// Reads the command line (without the program name).
Command ParseArguments(const std::vector<std::string_view>& arguments);

// The help text, with the exit codes.
std::string HelpText();

} // namespace korvan::cli
