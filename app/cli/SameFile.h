#pragma once

#include <string>

namespace korvan::cli {

// A name on the command line: a file, or standard input or output where an
// option reads or writes "-" as a stream.
struct CommandName {
    enum class Stream { None, Input, Output };

    std::string path;
    Stream stream = Stream::None;
};

// Whether two names of the command line are one file, whatever the names:
// ./ in front, a symbolic or a hard link, or a stream redirected from or to
// that file. Names of files that do not exist yet compare by where they would
// be made. A stream that is no regular file (a terminal, a pipe) is no file a
// result could replace.
bool SameFile(const CommandName& name, const CommandName& other);

} // namespace korvan::cli
