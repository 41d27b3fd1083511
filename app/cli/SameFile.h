#pragma once

#include <string>

namespace korvan::cli {

// Whether two names of the command line are one file, whatever the names:
// ./ in front, a symbolic or a hard link. "-" is standard input. Used to
// refuse writing a result over the file it is made from.
bool SameFile(const std::string& path, const std::string& other);

} // namespace korvan::cli
