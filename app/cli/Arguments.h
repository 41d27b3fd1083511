#pragma once

#include "ExportOptions.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace korvan::cli {

// korvan-cli process [options] FILE|-
struct ProcessOptions {
    std::string input; // a layout file, or "-" for standard input
    bool summary = false;
    ExportOptions exports;     // --pdf OUT, --svg DIR, --png DIR
    bool fewestSheets = false; // --fewest-sheets
    int effort = 0;            // --effort N, 1 to 10; 0 for the default
};

struct ShowHelp {};

struct UsageProblem {
    std::string message;
};

using Command = std::variant<ShowHelp, ProcessOptions, UsageProblem>;

// Reads the command line (without the program name).
Command ParseArguments(const std::vector<std::string_view>& arguments);

// The help text, with the exit codes.
std::string HelpText();

} // namespace korvan::cli
