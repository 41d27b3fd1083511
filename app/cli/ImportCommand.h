#pragma once

#include "Arguments.h"
#include "ExitCode.h"

#include <iosfwd>

namespace korvan::cli {

// korvan-cli import: turns a parts list into a layout file. Nothing is written
// when the list is refused; a failed save leaves any old file as it was, and
// the parts list itself is never written over. Returns the exit code.
ExitCode RunImport(const ImportOptions& options, std::istream& in, std::ostream& out,
                   std::ostream& err);

} // namespace korvan::cli
