#include "FileIdentity.h"

#include <system_error>

namespace korvan {

namespace fs = std::filesystem;

namespace {

// As many links in a row as the system itself follows.
constexpr int MostLinks = 40;

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

} // namespace

fs::path WouldBeMadeAt(const fs::path& path) {
    std::error_code error;
    fs::path name = fs::absolute(path, error);
    if (error) {
        name = path;
    }
    // A save writes through a link that names no file yet, making that file.
    for (int links = 0; links < MostLinks && fs::is_symlink(name, error); ++links) {
        const fs::path target = fs::read_symlink(name, error);
        if (error) {
            break;
        }
        name = target.is_absolute() ? target : name.parent_path() / target;
    }
    const fs::path resolved = fs::weakly_canonical(name, error);
    return error ? name.lexically_normal() : resolved;
}

bool SameFile(const fs::path& path, const fs::path& other) {
    const bool exists = Exists(path);
    if (exists != Exists(other)) {
        return false;
    }
    std::error_code error;
    if (exists) {
        return fs::equivalent(path, other, error);
    }
    return WouldBeMadeAt(path) == WouldBeMadeAt(other);
}

} // namespace korvan
