#pragma once

#include "engine/Layout.h"

#include <string>

namespace korvan {

// The settings a layout was processed with, for the JSON document.
struct JsonSettings {
    double masterHeight = 0;
    double masterWidth = 0;
    double kerf = 0;
    bool rotatable = false;
};

// The program writing the document, as the document names it.
struct JsonProgram {
    std::string name;
    std::string version;
};

// The layout as one JSON document for other programs: the program's version,
// the settings, the summary figures and every master plate with its pieces,
// cuts and offcuts. The README lists its fields.
std::string LayoutJson(const Layout& layout, const JsonSettings& settings,
                       const JsonProgram& program);

} // namespace korvan
