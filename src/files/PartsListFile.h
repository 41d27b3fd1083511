#pragma once

#include "PartsList.h"
#include "plates/PartLabels.h"
#include "shared/UserMessage.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace korvan {

// Telling a parts list from a layout file, and reading one from disk with a
// message for the user when it is refused.

// A name ending in .csv, .tsv or .txt, in any case.
bool IsPartsListName(std::string_view path);

// A first line that names columns as a parts list's header does: values
// separated by commas, semicolons or tabs, one of them holding a column's
// word (ColumnWords). A layout file starts with a number.
bool StartsLikePartsList(std::string_view bytes);

// A parts list file is a parts list by its name or by its first line.
bool IsPartsListFile(const std::filesystem::path& path);

// Reads the parts list at `path` (see ReadPartsList). A file that cannot be
// read or a list that is refused gives the message, naming the file and the
// line that is wrong.
std::variant<PartsList, UserMessage> LoadPartsListFile(const std::filesystem::path& path);

// The plate list as a parts list: a header row, then quantity, length (the
// Y size) and width (the X size) comma separated, for the rows up to the end
// of the plate list (the first row whose Y size is 0), CR LF line ends. A
// negative quantity, which places one piece, is written as 1. With names or
// grain or materials, a Name, a Grain (yes: never turns) and a Material
// column follow as the labels have them, with edge bands the four columns
// Edge L1, Edge L2, Edge W1 and Edge W2, and ReadPartsList gives the same
// parts back; a name with letters beyond ASCII puts a UTF-8 byte order mark
// first, so spreadsheets read it.
std::string PartsListCsv(const PlateTable& plates, const PartLabels& labels = {});

// Writes PartsListCsv to `path`, whole or not at all; the message says which
// file and why when it failed (the old file is then left as it was), or which
// row would not read back (a size of 0, for instance), and then nothing is
// written.
std::optional<UserMessage> SavePartsListFile(const std::filesystem::path& path,
                                             const PlateTable& plates,
                                             const PartLabels& labels = {});

} // namespace korvan
