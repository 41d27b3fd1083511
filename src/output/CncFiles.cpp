/*
 * Exports the master plates of a layout as DXF or SVG files, one for each plate, into a folder.
 * WriteCncFiles first checks the layout and the format, makes the folder and builds each drawing
 * in memory, then saves them all in one step and last removes files left from a larger or
 * differently named export. CncFileName and CncFileNumber are a pair: the second has to recognise
 * what the first writes, or old files would be left behind.
 */
#include "CncFiles.h"

#include "CncSheet.h"
#include "DxfSheet.h"
#include "MmText.h"
#include "PictureNames.h"
#include "PrintPage.h"
#include "TrueSizeSvg.h"
#include "shared/FileAccess.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace korvan {

namespace {

namespace fs = std::filesystem;

// A stock's name as part of a file name: no folder separators, no characters
// Windows refuses, no control characters.
std::string FileNamePart(const std::string& name) {
    std::string part;
    for (const char c : name) {
        // Without the cast, bytes of letters beyond ASCII could be negative where char is signed
        // and would be replaced as control characters. "oak 18/19" becomes "oak 18_19"; two names
        // that become equal still give different files, since the plate's number precedes them.
        const bool refused = static_cast<unsigned char>(c) < 0x20 ||
                             std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
        part += refused ? '_' : c;
    }
    return part;
}

// The reason is a clause without a full stop, which is added here.
UserMessage CannotWrite(const fs::path& path, const std::string& reason) {
    return UserMessage{"Cannot write the file " + PathText(path) + ": " + reason + "."};
}

std::optional<UserMessage> MakeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // The state of the folder decides, not the result of create_directories, which is also false
    // for a folder that already exists. The error code serves only to word the reason.
    if (fs::is_directory(folder))
        return std::nullopt;
    const std::string reason = fs::exists(folder) ? "it is not a folder"
                               : error            ? SystemReason(error.value(), FileUse::Writing)
                                                  : "it cannot be made";
    return UserMessage{"Cannot make the folder " + PathText(folder) + ": " + reason + "."};
}

std::optional<std::string> FileText(const CncSheet& sheet, CncFormat format) {
    // Nothing when the DXF drawing cannot be made; the SVG text is wrapped so that both branches
    // have one type.
    return format == CncFormat::Dxf ? DxfSheet(sheet) : std::optional(TrueSizeSvg(sheet));
}

// The files of an earlier export of the same name that this one does not
// write: only names an export writes, only plain files.
std::vector<fs::path> StaleFiles(const fs::path& folder, const std::string& stem,
                                 const char* extension, const std::vector<fs::path>& written) {
    // The paths are collected first and removed by the caller, so the folder does not change while
    // it is being listed. A folder that cannot be opened gives no stale files.
    std::vector<fs::path> stale;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        std::error_code statusError;
        // Links and folders stay even when their name fits. The extension is part of the test, so
        // a DXF export leaves earlier SVG files alone.
        if (CncFileNumber(PathText(entry.path().filename()), stem, extension) > 0 &&
            entry.is_regular_file(statusError) && !entry.is_symlink(statusError) &&
            std::find(written.begin(), written.end(), entry.path()) == written.end())
            stale.push_back(entry.path());
    }
    return stale;
}

} // namespace

const char* CncExtension(CncFormat format) {
    return format == CncFormat::Dxf ? "dxf" : "svg";
}

std::string CncFileName(const Layout& layout, const std::string& dataFilePath, int sheet,
                        CncFormat format) {
    std::string name = PictureStem(dataFilePath) + "-" + std::to_string(sheet);
    if (!layout.stock.empty()) {
        // Plates count from 1 and the stock entries from 0; at throws for a plate that has no
        // entry.
        const SheetStock& stock = layout.stock.at(static_cast<std::size_t>(sheet - 1));
        name +=
            "-" + FileNamePart(stock.name) + "-" + MmText(stock.xSize) + "x" + MmText(stock.ySize);
    }
    return name + "." + CncExtension(format);
}

int CncFileNumber(std::string_view fileName, std::string_view stem, std::string_view extension) {
    if (const int plain = PictureNumber(fileName, stem, extension); plain > 0)
        return plain;
    // "Data-12-large-2800x2070.dxf": the number ends at the next "-".
    if (!fileName.starts_with(stem) || fileName.size() <= stem.size() + 1)
        return 0;
    // The search starts after the dash that follows the stem, so dashes within the stem do no
    // harm. For "Data-12-large-2800x2070.dxf" and the stem "Data" it starts at 5 and finds the
    // dash at 7; "Data-12.dxf" then goes to PictureNumber, which gives 12.
    const std::size_t dash = fileName.find('-', stem.size() + 1);
    if (dash == std::string_view::npos || dash + 1 >= fileName.size())
        return 0;
    const std::string shortName =
        std::string(fileName.substr(0, dash)) + "." + std::string(extension);
    const bool extensionFits = fileName.ends_with("." + std::string(extension));
    return extensionFits ? PictureNumber(shortName, stem, extension) : 0;
}

// Each step that can refuse without writing a drawing comes before the save, so a plate that
// cannot be drawn stops the export while the old files still stand.
std::optional<UserMessage> WriteCncFiles(const Layout& layout, const std::string& dataFilePath,
                                         const fs::path& folder, CncFormat format) {
    if (auto refusal = CheckPrintable(layout))
        return refusal;
    if (format == CncFormat::Dxf && !HasDxfWriter())
        return UserMessage{"This build of Korvan writes no DXF files. Export true-size SVG "
                           "files instead, which CNC programs read as well."};
    if (auto failure = MakeFolder(folder))
        return failure;
    const std::string job = PictureStem(dataFilePath);
    std::vector<std::string> texts;
    std::vector<fs::path> paths;
    for (const CncSheet& sheet : CncSheets(layout, job)) {
        const fs::path path = folder / CncFileName(layout, dataFilePath, sheet.number, format);
        std::error_code error;
        // Compares the files themselves, not their spelling, so another path to the layout file is
        // caught too. A target that does not exist yet only sets error and counts as different.
        if (!dataFilePath.empty() && fs::equivalent(path, fs::path(dataFilePath), error))
            return CannotWrite(path, "it is the layout file being exported");
        auto text = FileText(sheet, format);
        if (!text)
            return CannotWrite(path, "the drawing cannot be made");
        texts.push_back(std::move(*text));
        paths.push_back(path);
    }
    std::vector<FileContent> files;
    // Keeps the order of paths, so the index in a failure leads back to the file it concerns.
    for (std::size_t k = 0; k < paths.size(); ++k)
        files.push_back({paths[k], texts[k]});
    if (auto failure = ReplaceFilesSafely(files))
        return CannotWrite(files[failure->file].path, failure->reason);
    // Comes after the save, so a failed save removes nothing. The paths just written are passed in
    // to be spared.
    for (const fs::path& stale : StaleFiles(folder, job, CncExtension(format), paths)) {
        std::error_code error;
        if (!fs::remove(stale, error))
            return UserMessage{"Cannot remove the old file " + PathText(stale) + ": " +
                               SystemReason(error.value(), FileUse::Writing) + "."};
    }
    return std::nullopt;
}

} // namespace korvan
