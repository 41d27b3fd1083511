#pragma once

#include "engine/Layout.h"

#include <ostream>
#include <string>

namespace korvan::cli {

// The export options of `process`: --pdf FILE, --svg FOLDER, --png FOLDER,
// --labels FILE with --label-format, and the true-size files for the CNC,
// --dxf FOLDER and --svg-true-size FOLDER.
struct ExportOptions {
    std::string pdf;
    std::string svg;
    std::string png;
    std::string labels;
    std::string labelFormat; // empty: the default format
    std::string dxf;
    std::string svgTrueSize;

    // The exports drawn with Qt, in the export module.
    bool drawn() const { return !pdf.empty() || !svg.empty() || !png.empty() || !labels.empty(); }
    bool any() const { return drawn() || !dxf.empty() || !svgTrueSize.empty(); }
};

// Writes the requested exports of the layout processed from `layoutFile` ("-"
// for standard input: no path in the header, pictures named Korvan-1.svg ...);
// each failure is written to `errors`. False when any export failed or this
// build has no exports.
bool WriteExports(const Layout& layout, const std::string& layoutFile, const ExportOptions& options,
                  std::ostream& errors);

} // namespace korvan::cli
