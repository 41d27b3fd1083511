#pragma once

#include "plates/PlateTable.h"
#include "shared/UserMessage.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace korvan {

// What a layout file carries: the rotation flag, the three settings texts and
// the plate rows up to and including the first row whose X size is 0.
struct LayoutData {
    bool rotatable = false;
    std::string CutThickness;
    std::string MasterHeight;
    std::string MasterWidth;
    PlateTable plates;

    bool operator==(const LayoutData&) const = default;
};

// The file's bytes, or a message naming what cannot be saved (no terminating
// row, a settings text holding a double quote or a control character other
// than tab and line breaks), so that every saved layout reads back. The file
// is Windows-1252 unless a settings text needs UTF-8 (see FileCode).
struct LayoutBytes {
    std::string bytes;
    std::optional<UserMessage> error;
};
LayoutBytes WriteLayout(const LayoutData& data);

// Reads a layout from the file's bytes, up to its terminating row: whatever
// follows is ignored. Nothing unless the whole layout read correctly; problem
// (when given) then says which row or value is wrong and why. The rotation
// flag is any number and means rotatable only when it is exactly 1; the list
// ends after the row whose X size reads exactly "0". A value holding a
// control character other than tab (or line breaks inside a quoted settings
// text), or a 102nd row fail the read.
std::optional<LayoutData> ReadLayout(std::string_view bytes, std::string* problem = nullptr);

// Loads the file at path into `into`, which changes only when the file loaded
// completely. Returns the load failure message otherwise, with the reason in
// its last line. Only the file's first part is read: a layout ends long
// before LargestLayoutStart bytes, whatever follows it.
std::optional<UserMessage> OpenFile(const std::filesystem::path& path, LayoutData& into);

inline constexpr std::size_t LargestLayoutStart = 4 * 1024 * 1024;

// Why a layout file must not replace what is at `path`: it is no layout file,
// but a parts list (by its name or first line) or something that does not
// read as a layout file, and would be lost. Nothing when there is no file, an
// empty one or a layout file there, or no regular file (SaveFile says why it
// cannot replace that).
std::optional<std::string> NotALayoutFile(const std::filesystem::path& path);

// Saves data to path. A failed save leaves any existing file as it was; its
// message says why in its last line.
std::optional<UserMessage> SaveFile(const std::filesystem::path& path, const LayoutData& data);

} // namespace korvan
