#pragma once

#include <filesystem>

namespace korvan {

// Whether two paths name one file, whatever the names: ./ or .. in them, a
// symbolic or a hard link. Files that exist compare by the system's file
// identity; names of files that do not exist yet compare as absolute paths
// with their links followed, so that two results that would make one new
// file are told apart from two that would not. Used so that a result never
// replaces what it is made from, nor another result.
bool SameFile(const std::filesystem::path& path, const std::filesystem::path& other);

// The absolute path a name would make a file at: a link that names no file
// yet is followed to the name it gives, and links among the folders that
// exist are resolved.
std::filesystem::path WouldBeMadeAt(const std::filesystem::path& path);

} // namespace korvan
