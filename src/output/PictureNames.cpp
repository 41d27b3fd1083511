/*
 * Builds the file names of exported pictures and reads the plate number back out of them.
 * PictureNumber accepts just the form PictureFileName writes, so a change to one needs the same
 * change in the other.
 */
#include "PictureNames.h"

#include "shared/FileAccess.h"

#include <algorithm>
#include <filesystem>

namespace korvan {

std::string PictureStem(const std::string& dataFilePath) {
    std::string stem = PathText(std::filesystem::path(dataFilePath).stem());
    return stem.empty() ? "Korvan" : stem;
}

std::string PictureFileName(const std::string& dataFilePath, int sheet, const char* extension) {
    return PictureStem(dataFilePath) + "-" + std::to_string(sheet) + "." + extension;
}

int PictureNumber(std::string_view fileName, std::string_view stem, std::string_view extension) {
    const std::size_t numberStart = stem.size() + 1;
    // The length is checked first: it guarantees at least one digit and keeps the indexing below
    // inside the name.
    if (fileName.size() <= numberStart + extension.size() + 1 || !fileName.starts_with(stem) ||
        fileName[stem.size()] != '-' || !fileName.ends_with(extension) ||
        fileName[fileName.size() - extension.size() - 1] != '.') {
        return 0;
    }
    const std::string_view number =
        fileName.substr(numberStart, fileName.size() - numberStart - extension.size() - 1);
    // Written as the export writes it: no leading zero, no sign, no more
    // digits than an int holds.
    const bool plain =
        number[0] != '0' && number.size() < 10 &&
        std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
    // Nine digits at most, so the value fits an int and stoi cannot throw.
    return plain ? std::stoi(std::string(number)) : 0;
}

} // namespace korvan
