#include "SameFile.h"

#include <filesystem>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace korvan::cli {

#ifdef _WIN32

// Windows does not tell which file standard input is; named files compare by
// the system's file identity.
bool SameFile(const std::string& path, const std::string& other) {
    if (path == "-" || other == "-")
        return false;
    std::error_code error;
    return std::filesystem::equivalent(path, other, error);
}

#else

namespace {

// The device and inode of a name, following links; standard input for "-".
bool Identify(const std::string& path, struct stat& status) {
    return path == "-" ? ::fstat(STDIN_FILENO, &status) == 0 : ::stat(path.c_str(), &status) == 0;
}

} // namespace

bool SameFile(const std::string& path, const std::string& other) {
    struct stat first {};
    struct stat second {};
    return Identify(path, first) && Identify(other, second) && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

#endif

} // namespace korvan::cli
