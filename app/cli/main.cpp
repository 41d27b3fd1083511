#include "Arguments.h"
#include "ExitCode.h"
#include "ImportCommand.h"
#include "ProcessCommand.h"
#include "app/Version.h"

#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv) {
    using namespace korvan::cli;
#ifdef _WIN32
    // Layout files are read byte for byte and the CSV keeps plain line ends.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    try {
        const std::vector<std::string_view> arguments(argv + 1, argv + argc);
        const Command command = ParseArguments(arguments);
        if (std::holds_alternative<ShowHelp>(command)) {
            std::cout << HelpText();
            return Success;
        }
        if (std::holds_alternative<ShowVersion>(command)) {
            std::cout << "korvan-cli " << korvan::ProgramVersion << '\n';
            return Success;
        }
        if (const auto* problem = std::get_if<UsageProblem>(&command)) {
            std::cerr << problem->message << "\nTry korvan-cli --help.\n";
            return UsageError;
        }
        if (const auto* import = std::get_if<ImportOptions>(&command))
            return RunImport(*import, std::cin, std::cout, std::cerr);
        return RunProcess(std::get<ProcessOptions>(command), std::cin, std::cout, std::cerr);
    } catch (const std::exception& failure) {
        std::cerr << "korvan-cli stopped: " << failure.what() << '\n';
        return UnexpectedFailure;
    }
}
