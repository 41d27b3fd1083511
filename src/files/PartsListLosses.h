#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace korvan {

// What a parts list holds that the plate list has no place for, so that a
// parts list saved from the plate list can first say what it will lack.
struct PartsListLosses {
    std::vector<std::string> columns; // the header words of the columns Korvan does not read
    int roundedSizes = 0;             // sizes with a fraction of a mm, rounded to whole mm

    bool empty() const { return columns.empty() && roundedSizes == 0; }
};

// Of a list that ReadPartsList takes; nothing of one it refuses.
PartsListLosses LossesOf(std::string_view bytes);
PartsListLosses LossesOfFile(const std::filesystem::path& path);

} // namespace korvan
