// Reading and replacing files on Windows: paths go to the system as wide
// characters, the new file is written through to the disk, and the system's
// own replace call puts it in place in one step.
#include "FileAccess.h"
#include "StagedFile.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <algorithm>
#include <array>
#include <random>
#include <system_error>
#include <utility>
#include <windows.h>

namespace korvan {
namespace fs = std::filesystem;

namespace {

// Closes a file handle when it goes out of scope.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() { close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    bool close() {
        const bool ok = !valid() || ::CloseHandle(handle_) != 0;
        handle_ = INVALID_HANDLE_VALUE;
        return ok;
    }

private:
    HANDLE handle_;
};

// Reads in blocks until the end, so a file that grows while it is read is
// still held to the limit, and a small file costs a small buffer.
std::optional<std::string> ReadToEnd(HANDLE file, std::size_t maxBytes) {
    std::string bytes;
    std::array<char, 64 * 1024> block;
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file, block.data(), static_cast<DWORD>(block.size()), &got, nullptr)) {
            return std::nullopt;
        }
        if (got == 0) {
            return bytes;
        }
        bytes.append(block.data(), got);
        if (bytes.size() > maxBytes) {
            return std::nullopt;
        }
    }
}

// What a failed call's error means for someone reading or writing a file.
std::string WindowsReason(DWORD error) {
    switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return "no permission";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return "no space left on the disk";
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        return "no such folder";
    case ERROR_FILE_NOT_FOUND:
        return "no such file";
    case ERROR_WRITE_PROTECT:
        return "the disk is read-only";
    case ERROR_FILENAME_EXCED_RANGE:
        return "the name is too long";
    default:
        return "the system refused it (error " + std::to_string(error) + ")";
    }
}

} // namespace

std::string PathText(const fs::path& path) {
    // Converted by the system, which writes a replacement character for a
    // name that is not valid UTF-16 instead of failing.
    const std::wstring& wide = path.native();
    if (wide.empty()) {
        return {};
    }
    const int size = static_cast<int>(wide.size());
    const int length =
        ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), length, nullptr, nullptr);
    return text;
}

FileStart ReadFileStart(const fs::path& path, std::size_t maxBytes) {
    // Opened first and then checked, so a pipe or a device put at the path in
    // between is never read; other programs may keep the file open meanwhile.
    FileHandle file(::CreateFileW(path.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        const DWORD error = ::GetLastError();
        std::error_code ignored;
        const bool folder = error == ERROR_ACCESS_DENIED && fs::is_directory(path, ignored);
        // A file in a missing folder is as missing as the file itself.
        const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        return {{},
                true,
                folder    ? "it is a folder"
                : missing ? "no such file"
                          : WindowsReason(error)};
    }
    if (::GetFileType(file.get()) != FILE_TYPE_DISK) {
        return {{}, true, "it is not a regular file"};
    }
    FileStart start;
    auto bytes = ReadToEnd(file.get(), maxBytes);
    if (!bytes) {
        // Past the limit, or a read error: read again up to the limit only.
        ::SetFilePointer(file.get(), 0, nullptr, FILE_BEGIN);
        start.bytes.resize(maxBytes);
        DWORD got = 0;
        if (!::ReadFile(file.get(), start.bytes.data(), static_cast<DWORD>(maxBytes), &got,
                        nullptr)) {
            return {{}, true, "the file cannot be read"};
        }
        start.bytes.resize(got);
        start.whole = false;
        return start;
    }
    start.bytes = std::move(*bytes);
    return start;
}

namespace {

// Creates the temporary file, writes it through to the disk and closes it.
// Nothing on success.
std::optional<std::string> WriteNewFile(const fs::path& path, std::string_view bytes,
                                        bool& created) {
    FileHandle file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr));
    if (!file.valid()) {
        const auto error = ::GetLastError();
        return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? "exists"
                                                                           : WindowsReason(error);
    }
    created = true;
    bool ok = true;
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 20));
        DWORD written = 0;
        ok = ::WriteFile(file.get(), bytes.data() + done, chunk, &written, nullptr) && written > 0;
        done += written;
    }
    ok = ok && ::FlushFileBuffers(file.get());
    const DWORD error = ok ? ERROR_SUCCESS : ::GetLastError();
    ok = file.close() && ok;
    if (!ok) {
        return WindowsReason(error != ERROR_SUCCESS ? error : ::GetLastError());
    }
    return std::nullopt;
}

// A file marked read-only is not replaced, although replacing it would work:
// the user asked for it to be kept.
std::optional<std::string> CheckTarget(const fs::path& target, bool& exists) {
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (!exists) {
        return std::nullopt;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        return "it is a folder";
    }
    if (attributes & FILE_ATTRIBUTE_DEVICE) {
        return "it is not a regular file";
    }
    if (attributes & FILE_ATTRIBUTE_READONLY) {
        return "the file is marked read-only";
    }
    return std::nullopt;
}

// ReplaceFileW keeps the old file's attributes and security; MoveFileExW
// covers a target that is new, or gone meanwhile, and disks that cannot
// replace. Both happen in one step: the target is old or new, never torn.
bool PutInPlace(const fs::path& temporary, const fs::path& target, bool targetExists) {
    if (targetExists && ::ReplaceFileW(target.c_str(), temporary.c_str(), nullptr,
                                       REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
        return true;
    }
    return ::MoveFileExW(temporary.c_str(), target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

} // namespace

namespace detail {

std::optional<std::string> StageFile(StagedFile& staged) {
    if (auto problem = CheckTarget(staged.target, staged.targetExists)) {
        return problem;
    }
    std::optional<std::string> problem;
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        staged.temporary = TemporaryName(staged.target, attempt);
        bool created = false;
        problem = WriteNewFile(staged.temporary, staged.bytes, created);
        if (problem && created) {
            ::DeleteFileW(staged.temporary.c_str());
        }
        if (problem != "exists") {
            break;
        }
    }
    if (problem == "exists") {
        return "no new file can be made in its folder";
    }
    return problem;
}

std::optional<std::string> CommitFile(const StagedFile& file) {
    if (PutInPlace(file.temporary, file.target, file.targetExists)) {
        return std::nullopt;
    }
    // A replace that failed half-way can leave the old file gone; then the
    // temporary file is all there is, and it stays.
    if (file.targetExists && ::GetFileAttributesW(file.target.c_str()) == INVALID_FILE_ATTRIBUTES) {
        return WindowsReason(::GetLastError()) + "; the new contents are in " +
               PathText(file.temporary);
    }
    const DWORD failure = ::GetLastError();
    ::DeleteFileW(file.temporary.c_str());
    return WindowsReason(failure);
}

void DiscardFile(const StagedFile& file) {
    ::DeleteFileW(file.temporary.c_str());
}

} // namespace detail

} // namespace korvan
