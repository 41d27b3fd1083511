#pragma once

#include "engine/Layout.h"

#include <string>

namespace korvan {

// The program writing the document, as the document names it.
struct JsonProgram {
    std::string name;
    std::string version;
};

// The layout as one JSON document for other programs: the program's version,
// the settings, the summary figures and every master plate with its pieces,
// cuts and offcuts; `settings` are those the layout was processed with. docs/command-line.md lists
// its fields.
std::string LayoutJson(const Layout& layout, const PlacementSettings& settings,
                       const JsonProgram& program);

} // namespace korvan
