#include "ExportOptions.h"

#include <array>
#include <filesystem>
#include <utility>

#ifdef KORVAN_HAS_EXPORTS
#include "output_qt/Export.h"
#include "output_qt/GuiApplication.h"
#endif

namespace korvan::cli {

OptionTaken TakeExportOption(const std::vector<std::string>& args, std::size_t& i,
                             ExportOptions& options) {
    const std::array<std::pair<const char*, std::string*>, 3> known{
        {{"--pdf", &options.pdf}, {"--svg", &options.svg}, {"--png", &options.png}}};
    const std::string& arg = args[i];
    for (const auto& [name, value] : known) {
        const std::string withEquals = std::string(name) + "=";
        if (arg == name) {
            if (i + 1 >= args.size() || args[i + 1].empty())
                return OptionTaken::MissingValue;
            *value = args[++i];
            return OptionTaken::Yes;
        }
        if (arg.starts_with(withEquals)) {
            *value = arg.substr(withEquals.size());
            return value->empty() ? OptionTaken::MissingValue : OptionTaken::Yes;
        }
    }
    return OptionTaken::No;
}

#ifdef KORVAN_HAS_EXPORTS

bool WriteExports(const Layout& layout, const std::string& layoutFile, const ExportOptions& options,
                  std::ostream& errors) {
    if (!options.any())
        return true;
    const auto application = EnsureGuiApplication();
    // The page header shows the layout file's full path, as the window does.
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(layoutFile, ignored);
    const std::string header = absolute.empty() ? layoutFile : absolute.string();

    bool allWritten = true;
    const auto report = [&](const std::optional<UserMessage>& failure) {
        if (failure) {
            errors << failure->text << '\n';
            allWritten = false;
        }
    };
    if (!options.pdf.empty())
        report(ExportPdf(layout, header, options.pdf));
    if (!options.svg.empty())
        report(ExportSvg(layout, header, options.svg));
    if (!options.png.empty())
        report(ExportPng(layout, header, options.png));
    return allWritten;
}

#else

bool WriteExports(const Layout&, const std::string&, const ExportOptions& options,
                  std::ostream& errors) {
    if (!options.any())
        return true;
    errors << "Exports (--pdf, --svg, --png) are not available in this build.\n";
    return false;
}

#endif

} // namespace korvan::cli
