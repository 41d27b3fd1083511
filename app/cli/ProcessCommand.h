#pragma once

#include "Arguments.h"
#include "ExitCode.h"

#include <iosfwd>

namespace korvan::cli {

// korvan-cli process: loads the layout file or parts list, places its plates
// and writes the layout. Returns the exit code.
ExitCode RunProcess(const ProcessOptions& options, std::istream& in, std::ostream& out,
                    std::ostream& err);

} // namespace korvan::cli
