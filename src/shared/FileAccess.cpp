#include "FileAccess.h"

#include <array>
#include <fstream>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <cstdio>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace korvan {
namespace fs = std::filesystem;

#ifdef _WIN32

std::optional<std::string> ReadWholeFile(const fs::path& path, std::size_t maxBytes) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // Read in blocks until the end, so a file that grows while it is read is
    // still held to the limit, and a small file costs a small buffer.
    std::string bytes;
    std::array<char, 64 * 1024> block;
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        bytes.append(block.data(), static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > maxBytes) {
            return std::nullopt;
        }
    }
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

#else

namespace {

// Reads in blocks until the end, so a file that grows while it is read is
// still held to the limit, and a small file costs a small buffer.
std::optional<std::string> ReadToEnd(int fd, std::size_t maxBytes) {
    std::string bytes;
    std::array<char, 64 * 1024> block;
    for (;;) {
        const auto got = ::read(fd, block.data(), block.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            return bytes;
        }
        bytes.append(block.data(), static_cast<std::size_t>(got));
        if (bytes.size() > maxBytes) {
            return std::nullopt;
        }
    }
}

} // namespace

std::optional<std::string> ReadWholeFile(const fs::path& path, std::size_t maxBytes) {
    // Opened without waiting and then checked, not checked by name and then
    // opened: a named pipe put at the path in between would block the open
    // until someone writes to it. Known to be a file, it is read as usual.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat status {};
    std::optional<std::string> bytes;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0) {
        bytes = ReadToEnd(fd, maxBytes);
    }
    ::close(fd);
    return bytes;
}

#endif

std::string PathText(const fs::path& path) {
    const auto text = path.u8string();
    return std::string(text.begin(), text.end());
}

namespace {

fs::path TemporaryName(const fs::path& target, unsigned attempt) {
    static std::mt19937 random{std::random_device{}()};
    auto name = target.filename();
    name += ".tmp-" + std::to_string(random() % 1'000'000) + "-" + std::to_string(attempt);
    return target.parent_path() / name;
}

#ifdef _WIN32

// Creates the temporary file, writes and flushes it. Nothing on success.
std::optional<std::string> WriteNewFile(const fs::path& path, std::string_view bytes,
                                        bool& created) {
    if (fs::exists(path)) {
        return "exists";
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    created = out.is_open();
    if (!created) {
        return "cannot create " + PathText(path);
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    out.close();
    if (!out) {
        return "cannot write " + PathText(path);
    }
    return std::nullopt;
}

#else

std::optional<std::string> WriteNewFile(const fs::path& path, std::string_view bytes,
                                        bool& created) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        return errno == EEXIST ? "exists" : "cannot create " + PathText(path);
    }
    created = true;
    bool ok = true;
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const auto written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        ok = written > 0;
        done += ok ? static_cast<std::size_t>(written) : 0;
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        return "cannot write " + PathText(path);
    }
    return std::nullopt;
}

#endif

// Makes the rename itself durable; a failure here loses nothing that was
// not already in place, so it is not reported.
void SyncFolder([[maybe_unused]] const fs::path& folder) {
#ifndef _WIN32
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#endif
}

// A file marked read-only is not replaced, although renaming over it would
// work: the user asked for it to be kept.
std::optional<std::string> CheckTarget(const fs::path& target) {
    std::error_code error;
    const auto status = fs::status(target, error);
    if (!fs::exists(status)) {
        return std::nullopt;
    }
    if (!fs::is_regular_file(status)) {
        return PathText(target) + " is not a file";
    }
    const auto writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((status.permissions() & writable) == fs::perms::none) {
        return PathText(target) + " is read-only";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> ReplaceFileSafely(const fs::path& path, std::string_view bytes) {
    if (path.filename().empty()) {
        return "no file name";
    }
    std::error_code error;
    // Writing through a link replaces the file it points at, not the link.
    fs::path target = path;
    if (fs::is_symlink(fs::symlink_status(path, error))) {
        target = fs::weakly_canonical(path, error);
        if (error) {
            return "cannot follow the link " + PathText(path);
        }
    }
    if (auto problem = CheckTarget(target)) {
        return problem;
    }

    fs::path temporary;
    std::optional<std::string> problem;
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        temporary = TemporaryName(target, attempt);
        bool created = false;
        problem = WriteNewFile(temporary, bytes, created);
        if (problem && created) {
            fs::remove(temporary, error);
        }
        if (problem != "exists") {
            break;
        }
    }
    if (problem) {
        return problem == "exists" ? "cannot create a temporary file beside " + PathText(target)
                                   : *problem;
    }

    if (fs::exists(target, error)) {
        fs::permissions(temporary, fs::status(target, error).permissions(), error);
    }
    fs::rename(temporary, target, error);
    if (error) {
        fs::remove(temporary, error);
        return "cannot replace " + PathText(target);
    }
    SyncFolder(target.parent_path());
    return std::nullopt;
}

} // namespace korvan
