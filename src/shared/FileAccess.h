#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace korvan {

// A path as UTF-8 text, for messages. A name that is not valid UTF-8 keeps
// its bytes as they are.
std::string PathText(const std::filesystem::path& path);

// What the system's error number means for someone reading or writing a
// file, in a few words they can act on: "no permission", "no space left on
// the disk", "no such folder", "it is a folder".
enum class FileUse { Reading, Writing };
std::string SystemReason(int error, FileUse use);

// A reason as a line of its own: capital first letter, full stop.
std::string ReasonLine(std::string_view reason);

// Reads a whole file. Nothing when it cannot be opened or read, when it is not
// a regular file, or when it is larger than maxBytes.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

// The start of a file, for formats whose reader needs only their first part:
// at most maxBytes bytes, and whether that is the whole file. problem says why
// nothing could be read (no such file, no permission, not a regular file).
struct FileStart {
    std::string bytes;
    bool whole = true;
    std::optional<std::string> problem;
};
FileStart ReadFileStart(const std::filesystem::path& path, std::size_t maxBytes);

// The whole lines of a file's start: when the file goes on past the bytes
// read, its last line may be cut off and is left out.
std::string_view WholeLines(const FileStart& start);

// Replaces the file at path with bytes so that the old file survives any
// failure: the bytes go to a temporary file in the same folder, which is
// flushed to disk and renamed over the target only when all is written; on a
// failure the temporary file is removed. The new file keeps the old one's
// mode and, where the process may, its owner and group. A file with other
// hard links, or a writable file in a folder that takes no new file, is
// written in place instead, after room for the new content was reserved. A
// target marked read-only or that is not a regular file is refused; a link is
// followed to the file it names, which is made when it does not exist yet. A
// file-size limit fails the save instead of ending the process. Returns the
// reason of a failure (see SystemReason), or nothing on success.
std::optional<std::string> ReplaceFileSafely(const std::filesystem::path& path,
                                             std::string_view bytes);

// One file of a save of several files.
struct FileContent {
    std::filesystem::path path;
    std::string_view bytes;
};

// Which file of a save of several files failed, and why (see SystemReason).
struct FileFailure {
    std::size_t file = 0; // its place in the list
    std::string reason;
};

// Replaces several files as one save, each as ReplaceFileSafely does, so that
// a failure leaves every old file as it was: each new content is written
// beside its target first, and no target is replaced before all are written.
// Nothing on success.
std::optional<FileFailure> ReplaceFilesSafely(std::span<const FileContent> files);

// A name for a temporary file beside target, different for each attempt; the
// saves of both systems write their new content under it first.
std::filesystem::path TemporaryName(const std::filesystem::path& target, unsigned attempt);

} // namespace korvan
