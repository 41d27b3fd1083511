#pragma once

#include "Arguments.h"
#include "ExitCode.h"
#include "SameFile.h"

#include <optional>
#include <string>
#include <vector>

namespace korvan::cli {

// The files one command line reads and writes, so that no result replaces
// what is read, nor another result: `--rack-out stock.csv --stock
// stock.csv` would lose the workshop's stock list (with nothing to undo
// it by), `--offcuts-out x.csv
// --pdf x.csv` the offcuts. Checked before anything is read or written.
class CommandFiles {
public:
    // process: the layout file, job file or parts list, each --stock, --bands;
    // standard output, --offcuts-out, --rack-out, --bands-out, --pdf,
    // --labels, the pictures of --svg and --png and the files of --dxf and
    // --svg-true-size.
    static CommandFiles Of(const ProcessOptions& options);
    // import: the parts list, each --stock, --bands; the layout file or job
    // file of -o.
    static CommandFiles Of(const ImportOptions& options);

    // A result that is an input or another result: the message naming both
    // and the file, and the exit code of that result's failure.
    struct Clash {
        std::string message;
        ExitCode code;
    };
    std::optional<Clash> findClash() const;

private:
    struct Input {
        CommandName name;
        std::string what; // "stock.csv, the stock list read with --stock"
    };
    struct Output {
        std::string option; // "--pdf"; empty for the layout on standard output
        CommandName name;
        ExitCode failure = UnexpectedFailure;
        // --svg, --png, --dxf and --svg-true-size: `name` is the folder, the pictures' names start
        // with `stem` and end in `extension`.
        std::string stem;
        std::string extension;

        bool pictures() const { return !extension.empty(); }
        std::string text() const;
    };

    // "-" is a stream where the option takes one.
    void read(const std::string& path, std::string what, bool mayBeStream);
    void write(std::string option, const std::string& path, ExitCode failure, bool mayBeStream);
    void writePictures(std::string option, const std::string& folder, const std::string& input,
                       const char* extension);

    std::optional<Clash> clashWithInput(const Output& output, const Input& input) const;
    std::optional<Clash> clashWithOutput(const Output& output, const Output& earlier) const;

    std::vector<Input> inputs_;
    std::vector<Output> outputs_;
};

} // namespace korvan::cli
