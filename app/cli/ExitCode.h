#pragma once

namespace korvan::cli {

// The exit codes of korvan-cli, listed in its help text.
enum ExitCode : int {
    Success = 0,
    UnexpectedFailure = 1, // out of memory and the like
    UsageError = 2,        // unknown command or option, missing file name
    LoadFailure = 3,       // the layout file cannot be read
    TooBig = 4,            // a plate does not fit an empty master plate
    Refused = 5,           // the plate list or the settings exceed a limit
    OutputFailure = 6,     // the layout could not be written to standard output
    ExportFailure = 7,     // --pdf, --svg or --png failed or is not in this build
    PartsListFailure = 8,  // the parts list or a stock list cannot be read or is refused
    SaveFailure = 9,       // import's layout file or --offcuts-out could not be written
    NotEnoughStock = 10,   // --stock: some pieces fit no stock sheet, or the sheets run out
    TimeLimitReached = 11, // --time-limit came before the plan on the stock held every piece
};

} // namespace korvan::cli
