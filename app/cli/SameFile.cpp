#include "SameFile.h"

#include "shared/FileIdentity.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace korvan::cli {

using Stream = CommandName::Stream;

#ifdef _WIN32

// Windows does not tell which file a stream is; named files compare by the
// system's file identity.
bool SameFile(const CommandName& name, const CommandName& other) {
    return name.stream == Stream::None && other.stream == Stream::None &&
           korvan::SameFile(name.path, other.path);
}

#else

namespace {

// The device and inode of a name, following links; of the stream's file for a
// stream that is a regular file.
bool Identify(const CommandName& name, struct stat& status) {
    if (name.stream == Stream::None)
        return ::stat(name.path.c_str(), &status) == 0;
    const int descriptor = name.stream == Stream::Input ? STDIN_FILENO : STDOUT_FILENO;
    return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace

bool SameFile(const CommandName& name, const CommandName& other) {
    if (name.stream == Stream::None && other.stream == Stream::None)
        return korvan::SameFile(name.path, other.path);
    struct stat first {};
    struct stat second {};
    return Identify(name, first) && Identify(other, second) && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

#endif

} // namespace korvan::cli
