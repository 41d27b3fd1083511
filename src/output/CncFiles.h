#pragma once

#include "engine/Layout.h"
#include "shared/UserMessage.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace korvan {

// The true-size files for the CNC: one file per master plate in a folder.
enum class CncFormat { Dxf, Svg };

// "dxf" or "svg".
const char* CncExtension(CncFormat format);

// The name of master plate `sheet`'s file (from 1), named after the layout
// file as the pictures are: "Data-2.dxf"; planned on stock, also the stock's
// name and size, so that files of several boards are told apart:
// "Data-2-standard-2440x1220.dxf" (characters no file name may hold become
// "_").
std::string CncFileName(const Layout& layout, const std::string& dataFilePath, int sheet,
                        CncFormat format);

// The master plate a file name is the file of ("Data-12.dxf" or
// "Data-12-large-2800x2070.dxf": 12), 0 when it is no such name.
int CncFileNumber(std::string_view fileName, std::string_view stem, std::string_view extension);

// Writes every master plate's file into `folder` (made when missing), all as
// one save: a failure leaves every earlier file as it was and says which file
// and why. Files of an earlier export of the same name for master plates the
// layout no longer has are removed, so a folder never mixes two jobs. The
// layout file dataFilePath names is never written over. Nothing on success.
std::optional<UserMessage> WriteCncFiles(const Layout& layout, const std::string& dataFilePath,
                                         const std::filesystem::path& folder, CncFormat format);

} // namespace korvan
