#pragma once

#include "PrintedSheets.h"
#include "engine/Layout.h"
#include "output/PictureNames.h"
#include "shared/UserMessage.h"

#include <filesystem>
#include <optional>
#include <string>

namespace korvan {

// Exports of a processed layout. Each first refuses what cannot be printed and
// writes nothing then; a file is written whole or not at all, as a layout
// file is saved (see ReplaceFileSafely): a failure leaves the old file and
// says which file and why. An export never replaces what is not a regular
// file, nor the layout file dataFilePath names. Paths are the system's bytes. They need a
// QGuiApplication (see EnsureGuiApplication) but no display. Nothing is
// returned on success, otherwise the message for the user.

// The print pages, one per master plate in row order, each fitted to an A4
// page with its proportions kept; the header is dataFilePath. The options
// print each distinct master plate once and add the cut lists.
std::optional<UserMessage> ExportPdf(const Layout& layout, const std::string& dataFilePath,
                                     const std::filesystem::path& pdfFile,
                                     const PrintOptions& options);
// Every master plate's page, without cut lists.
std::optional<UserMessage> ExportPdf(const Layout& layout, const std::string& dataFilePath,
                                     const std::filesystem::path& pdfFile);

// One picture per master plate of the preview, black on white, in `folder`
// (made when missing), named after the layout file and the master plate:
// Data.kvn gives Data-1.svg, Data-2.svg, ... Pictures of an earlier export of
// the same name beyond the layout's last master plate are removed.
std::optional<UserMessage> ExportSvg(const Layout& layout, const std::string& dataFilePath,
                                     const std::filesystem::path& folder);
std::optional<UserMessage> ExportPng(const Layout& layout, const std::string& dataFilePath,
                                     const std::filesystem::path& folder);

} // namespace korvan
