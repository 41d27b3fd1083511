#pragma once

#include "engine/Layout.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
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

// When arguments[next] is an export option ("--pdf OUT" or "--pdf=OUT"),
// stores its value and moves next past the option and its value.
OptionTaken TakeExportOption(const std::vector<std::string_view>& arguments, std::size_t& next,
                             ExportOptions& options);

// Writes the requested exports of the layout processed from `layoutFile` ("-"
// for standard input: no path in the header, pictures named Korvan-1.svg ...);
// each failure is written to `errors`. False when any export failed or this
// build has no exports.
bool WriteExports(const Layout& layout, const std::string& layoutFile, const ExportOptions& options,
                  std::ostream& errors);

} // namespace korvan::cli
