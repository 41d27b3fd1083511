// Reading and replacing files on POSIX systems.
#include "FileAccess.h"
#include "StagedFile.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace korvan {
namespace fs = std::filesystem;

std::string PathText(const fs::path& path) {
    // The system's bytes as they are: converting would throw on a name that
    // is not valid UTF-8.
    return path.native();
}

namespace posix {

// Reads in blocks until the end or one byte past the limit, so a file that
// grows while it is read is still held to the limit, and a small file costs a
// small buffer.
FileStart ReadUpTo(int fd, std::size_t maxBytes) {
    FileStart start;
    std::array<char, 64 * 1024> block;
    for (;;) {
        const auto got = ::read(fd, block.data(), block.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return {{}, true, SystemReason(errno, FileUse::Reading)};
        }
        if (got == 0) {
            return start;
        }
        start.bytes.append(block.data(), static_cast<std::size_t>(got));
        if (start.bytes.size() > maxBytes) {
            start.bytes.resize(maxBytes);
            start.whole = false;
            return start;
        }
    }
}

} // namespace posix

FileStart ReadFileStart(const fs::path& path, std::size_t maxBytes) {
    // Opened without waiting and then checked, not checked by name and then
    // opened: a named pipe put at the path in between would block the open
    // until someone writes to it. Known to be a file, it is read as usual.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return {{}, true, SystemReason(errno, FileUse::Reading)};
    }
    struct stat status {};
    FileStart start;
    if (::fstat(fd, &status) != 0) {
        start.problem = SystemReason(errno, FileUse::Reading);
    } else if (S_ISDIR(status.st_mode)) {
        start.problem = SystemReason(EISDIR, FileUse::Reading);
    } else if (!S_ISREG(status.st_mode)) {
        start.problem = "it is not a regular file";
    } else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        start.problem = SystemReason(errno, FileUse::Reading);
    } else {
        start = posix::ReadUpTo(fd, maxBytes);
    }
    ::close(fd);
    return start;
}

namespace posix {

// A file-size limit (ulimit -f) signals SIGXFSZ, which ends the process: the
// user's work would go with it. Ignored while a save runs, the write fails
// with EFBIG and the save reports it.
class FileSizeSignalIgnored {
public:
    FileSizeSignalIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        saved_ = ::sigaction(SIGXFSZ, &ignore, &previous_) == 0;
    }
    ~FileSizeSignalIgnored() {
        if (saved_) {
            ::sigaction(SIGXFSZ, &previous_, nullptr);
        }
    }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

private:
    struct sigaction previous_ {};
    bool saved_ = false;
};

// Writes all of bytes at the file's current offset; the error number of a
// failed write, or 0.
int WriteAll(int fd, std::string_view bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const auto written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return written < 0 ? errno : ENOSPC;
        }
        done += static_cast<std::size_t>(written);
    }
    return 0;
}

// The replaced file's mode, owner and group go to its replacement. Changing
// the owner needs privileges; without them the group alone may still be
// kept, and failing that the file is the saving user's, as any new file.
void KeepOwnership(int fd, const struct stat& old) {
    ::fchmod(fd, old.st_mode & 07777);
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        [[maybe_unused]] const int ignored = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
    // fchown clears the set-user and set-group bits: set the mode again.
    ::fchmod(fd, old.st_mode & 07777);
}

// Writes bytes from the start of the open file, cuts the file to their
// length, flushes it to the disk and closes it, whatever failed before:
// `error` is an earlier failure, which stops the writing. 0 or the first
// error.
int WriteSyncClose(int fd, std::string_view bytes, int error = 0) {
    if (error == 0) {
        error = WriteAll(fd, bytes);
    }
    if (error == 0 && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
        error = errno;
    }
    if (error == 0 && ::fsync(fd) != 0) {
        error = errno;
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    return error;
}

// Creates the temporary file beside the target and writes it. 0, EEXIST
// when the name is taken, or why it failed; created says whether a file was
// made that must be removed on failure.
int WriteNewFile(const fs::path& path, std::string_view bytes, const struct stat* old,
                 bool& created) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        return errno;
    }
    created = true;
    if (old != nullptr) {
        KeepOwnership(fd, *old);
    }
    return WriteSyncClose(fd, bytes);
}

// Makes the rename itself durable; a failure here loses nothing that was
// not already in place, so it is not reported.
void SyncFolder(const fs::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes over the file itself, for a file with other hard links (a rename
// would part it from them) or in a folder that takes no new file. Room for
// the new content is reserved first, so a full disk fails the save before a
// byte of the old file changes; then the content is written, cut to length
// and flushed. 0 or why it failed.
int WriteInPlace(const fs::path& target, std::string_view bytes) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    struct stat status {};
    int error = ::fstat(fd, &status) != 0 ? errno : (S_ISREG(status.st_mode) ? 0 : EINVAL);
    const auto size = static_cast<off_t>(bytes.size());
    if (error == 0 && size > status.st_size) {
        const int reserved = ::posix_fallocate(fd, 0, size);
        // A file system that cannot reserve room gets the plain write.
        if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL) {
            error = reserved;
        }
    }
    return WriteSyncClose(fd, bytes, error);
}

// Refuses what must not be replaced; fills old when the target exists.
std::optional<std::string> CheckTarget(const fs::path& target, struct stat& old, bool& exists) {
    exists = false;
    if (::stat(target.c_str(), &old) != 0) {
        // Missing is fine: the save makes it. A missing folder shows when
        // the temporary file is made.
        return std::nullopt;
    }
    exists = true;
    if (S_ISDIR(old.st_mode)) {
        return SystemReason(EISDIR, FileUse::Writing);
    }
    if (!S_ISREG(old.st_mode)) {
        return "it is not a regular file";
    }
    // A file marked read-only is not replaced, although renaming over it
    // would work: the user asked for it to be kept.
    if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return "the file is marked read-only";
    }
    return std::nullopt;
}

// Writes the new content under a temporary name beside the target. 0, or
// why it failed.
int WriteTemporary(const fs::path& target, std::string_view bytes, const struct stat* old,
                   fs::path& temporary) {
    int error = EEXIST;
    for (unsigned attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        temporary = TemporaryName(target, attempt);
        bool created = false;
        error = WriteNewFile(temporary, bytes, old, created);
        if (error != 0 && created) {
            ::unlink(temporary.c_str());
        }
    }
    if (error != 0) {
        temporary.clear();
    }
    return error;
}

} // namespace posix

namespace detail {

std::optional<std::string> StageFile(StagedFile& staged) {
    struct stat old {};
    if (auto problem = posix::CheckTarget(staged.target, old, staged.targetExists)) {
        return problem;
    }
    // A file with other hard links keeps them: it is written in place.
    if (staged.targetExists && old.st_nlink > 1) {
        return std::nullopt;
    }
    const posix::FileSizeSignalIgnored fileSizeLimit;
    const int error = posix::WriteTemporary(staged.target, staged.bytes,
                                            staged.targetExists ? &old : nullptr, staged.temporary);
    // A folder that takes no new file may still hold a file the user may
    // write: the save goes into that file, as the user expects.
    if (error == 0 || (staged.targetExists && (error == EACCES || error == EPERM))) {
        return std::nullopt;
    }
    return SystemReason(error, FileUse::Writing);
}

std::optional<std::string> CommitFile(const StagedFile& file) {
    const posix::FileSizeSignalIgnored fileSizeLimit;
    int error = 0;
    if (file.temporary.empty()) {
        error = posix::WriteInPlace(file.target, file.bytes);
    } else if (::rename(file.temporary.c_str(), file.target.c_str()) != 0) {
        error = errno;
        ::unlink(file.temporary.c_str());
        // A folder that lets no file be renamed over (a sticky folder, say)
        // may still hold a file the user may write: the save goes into it.
        if (file.targetExists && (error == EACCES || error == EPERM) &&
            posix::WriteInPlace(file.target, file.bytes) == 0) {
            error = 0;
        }
    } else {
        posix::SyncFolder(file.target.parent_path());
    }
    return error == 0 ? std::nullopt : std::optional(SystemReason(error, FileUse::Writing));
}

void DiscardFile(const StagedFile& file) {
    if (!file.temporary.empty()) {
        ::unlink(file.temporary.c_str());
    }
}

} // namespace detail

} // namespace korvan
