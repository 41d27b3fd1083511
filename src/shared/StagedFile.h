#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// What each system's file access gives the saves of FileAccess.cpp: a new
// content is first staged (written beside its target, or room checked for it
// where it must go in place), and only then put in place or thrown away. A
// save of several files stages them all before it replaces any.
namespace korvan::detail {

struct StagedFile {
    std::filesystem::path target;    // the file a link names, not the link
    std::filesystem::path temporary; // empty: the content goes into the target itself
    std::string_view bytes;
    bool targetExists = false;
};

// Refuses what must not be replaced and writes the new content beside the
// target that StageTarget found. The reason of a failure (see SystemReason),
// with nothing left over.
std::optional<std::string> StageFile(StagedFile& file);

// Puts a staged content in place; the reason of a failure.
std::optional<std::string> CommitFile(const StagedFile& file);

// Removes a staged content that will not be put in place.
void DiscardFile(const StagedFile& file);

// Where a save of path goes, before anything is written: a file name is
// needed, and a link is followed link by link to the file it names, also when
// that file does not exist yet (a save through a dangling link makes the file
// and keeps the link). The reason when a link cannot be read or the links go
// round in a loop.
std::variant<StagedFile, std::string> StageTarget(const std::filesystem::path& path,
                                                  std::string_view bytes);

} // namespace korvan::detail
