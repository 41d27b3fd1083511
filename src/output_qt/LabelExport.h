#pragma once

#include "engine/Layout.h"
#include "output/LabelFormat.h"
#include "shared/UserMessage.h"

#include <filesystem>
#include <optional>
#include <string>

namespace korvan {

// The labels of every piece of a processed layout as a PDF, on the pages of
// `format` (see PaintLabels), the job named after the layout file. Written
// whole or not at all, never over the layout file, as the other exports are
// (see Export.h). Nothing on success, otherwise the message for the user.
std::optional<UserMessage> ExportLabelsPdf(const Layout& layout, const std::string& dataFilePath,
                                           const std::filesystem::path& pdfFile,
                                           const LabelFormat& format);

} // namespace korvan
