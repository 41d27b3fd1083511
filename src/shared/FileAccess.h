#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace korvan {

// A path as UTF-8 text, for messages.
std::string PathText(const std::filesystem::path& path);

// Reads a whole file. Nothing when it cannot be opened or read, when it is not
// a regular file, or when it is larger than maxBytes.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

// Replaces the file at path with bytes so that the old file survives any
// failure: the bytes go to a temporary file in the same folder, which is
// flushed to disk and renamed over the target only when all is written; on a
// failure the temporary file is removed. A target marked read-only or that is
// not a regular file is refused; a link is followed to the file it names.
// Returns a short description of the failure, or nothing on success.
std::optional<std::string> ReplaceFileSafely(const std::filesystem::path& path,
                                             std::string_view bytes);

} // namespace korvan
