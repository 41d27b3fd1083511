#pragma once

#include "Arguments.h"
#include "ExitCode.h"

#include <iosfwd>

namespace korvan::cli {

// korvan-cli process: loads the layout file or parts list, places its plates
// and writes the layout. Returns the exit code.
ExitCode RunProcess(const ProcessOptions& options, std::istream& in, std::ostream& out,
                    std::ostream& err);

// korvan-cli import: turns a parts list into a layout file. Nothing is written
// when the list is refused; a failed save leaves any old file as it was.
ExitCode RunImport(const ImportOptions& options, std::istream& in, std::ostream& out,
                   std::ostream& err);

} // namespace korvan::cli
