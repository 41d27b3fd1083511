#pragma once

// The layout files of a folder, for the reports that run the engines on a
// generated instance set.
#include <algorithm>
#include <filesystem>
#include <vector>

namespace korvan::bench {

// Every regular file of `dir`, sorted by name, so reports list them alike.
inline std::vector<std::filesystem::path> LayoutFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace korvan::bench
