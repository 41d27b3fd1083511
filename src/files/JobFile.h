#pragma once

#include "Job.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace korvan {

// The job file (.kvj): one JSON document, UTF-8, holding a whole Job:
//
//   {"format": "korvan-job", "version": 1, "settings": {...}, "print": {...},
//    "materials": [...], "stock": [...], "edge_bands": [...], "parts": [...],
//    "plan": null or {...}}
//
// docs/file-formats.md lists every field. A reader takes the version it knows and
// refuses a newer one by its number; fields it does not know are skipped, so
// that a later version 1 writer may add some.

inline constexpr int JobFileVersion = 1;
inline constexpr const char* JobFileExtension = ".kvj";

// Whether a name is a job file's: it ends in .kvj, in any case.
bool IsJobFileName(std::string_view path);

// The job as its file holds it.
std::string JobFileText(const Job& job);

// Reads a job from the file's bytes, or says what is wrong and where: the
// field's place ("parts[12].length is -5; give a size of at least 1 mm", the
// parts counted from 0) or the newer version that made it.
std::variant<Job, std::string> ReadJobText(std::string_view bytes);

// The largest job file read; 10000 parts take well under a tenth of it.
inline constexpr std::size_t LargestJobFile = 64 * 1024 * 1024;

// Opens the job file at path: the job, or the reason it cannot be used.
std::variant<Job, std::string> OpenJobFile(const std::filesystem::path& path);

// Saves the job atomically (ReplaceFileSafely): a failed save leaves any old
// file as it was. The reason of a failure, or nothing.
std::optional<std::string> SaveJobFile(const std::filesystem::path& path, const Job& job);

} // namespace korvan
