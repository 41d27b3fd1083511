#pragma once

#include "engine/Layout.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace korvan::cli {

// The export options of `process`: --pdf FILE, --svg FOLDER, --png FOLDER.
struct ExportOptions {
    std::string pdf;
    std::string svg;
    std::string png;

    bool any() const { return !pdf.empty() || !svg.empty() || !png.empty(); }
};

enum class OptionTaken { No, Yes, MissingValue };

// When args[i] is an export option ("--pdf OUT" or "--pdf=OUT"), stores its
// value and moves i to the option's last argument.
OptionTaken TakeExportOption(const std::vector<std::string>& args, std::size_t& i,
                             ExportOptions& options);

// Writes the requested exports of the layout processed from `layoutFile`;
// each failure is written to `errors`. False when any export failed or this
// build has no exports.
bool WriteExports(const Layout& layout, const std::string& layoutFile, const ExportOptions& options,
                  std::ostream& errors);

} // namespace korvan::cli
