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
// row, a settings text holding a double quote, a control character or a
// character outside Windows-1252), so that every saved layout reads back.
struct LayoutBytes {
    std::string bytes;
    std::optional<UserMessage> error;
};
LayoutBytes WriteLayout(const LayoutData& data);

// Reads a layout from the file's bytes. Nothing unless the whole layout read
// correctly. The rotation flag is any number and means rotatable only when it
// is exactly 1; the list ends after the row whose X size reads exactly "0".
// More than 1 MiB, a value holding a control character other than tab, or a
// 102nd row fail the read.
std::optional<LayoutData> ReadLayout(std::string_view bytes);

// Loads the file at path into `into`, which changes only when the file loaded
// completely. Returns the load failure message otherwise.
std::optional<UserMessage> OpenFile(const std::filesystem::path& path, LayoutData& into);

// Saves data to path. A failed save leaves any existing file as it was.
std::optional<UserMessage> SaveFile(const std::filesystem::path& path, const LayoutData& data);

} // namespace korvan
