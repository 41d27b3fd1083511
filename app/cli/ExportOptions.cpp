#include "ExportOptions.h"

#include "ExportModule.h"
#include "LoadableModule.h"
#include "output/CncFiles.h"
#include "shared/FileAccess.h"

#include <filesystem>
#include <optional>
#include <utility>
#include <variant>

namespace korvan::cli {

namespace {

#ifdef _WIN32
constexpr const char* ModuleFile = "korvan_exports.dll";
#else
constexpr const char* ModuleFile = "korvan_exports.so";
#endif

// Where the export module may be: beside the program (the build tree and
// Windows) or in the library folder of an installation. Never a place
// relative to the current folder, which could load code from any folder the
// user happens to work in: without the program's own folder, none.
std::vector<std::filesystem::path> ModulePlaces() {
    const std::filesystem::path folder = ProgramFolder();
    if (folder.empty() || !folder.is_absolute())
        return {};
    return {folder / ModuleFile,
            (folder / KORVAN_INSTALLED_MODULE_FOLDER / ModuleFile).lexically_normal()};
}

// The module's entry, or the reason it cannot be had, naming the module.
std::variant<WriteExportsEntry, std::string> FindEntry(std::optional<LoadableModule>& module) {
    const std::vector<std::filesystem::path> places = ModulePlaces();
    std::string reasons =
        places.empty() ? "\n  the system does not tell where korvan-cli lies" : "";
    for (const std::filesystem::path& place : places) {
        auto opened = LoadableModule::open(place);
        if (auto* reason = std::get_if<std::string>(&opened)) {
            reasons += "\n  " + *reason;
            continue;
        }
        module = std::move(std::get<LoadableModule>(opened));
        auto entry = module->symbol(WriteExportsSymbol);
        if (auto* reason = std::get_if<std::string>(&entry))
            return "The export module " + PathText(place) +
                   " does not belong to this korvan-cli: " + *reason;
        return reinterpret_cast<WriteExportsEntry>(std::get<void*>(entry));
    }
    return std::string("The export module ") + ModuleFile +
           " could not be loaded, so --pdf, --svg, --png and --labels are not available:" +
           reasons +
           "\nInstall Korvan with its exports (the Qt parts), or leave the export options out.";
}

void ReportFailure(void* context, const char* message) {
    *static_cast<std::ostream*>(context) << message << '\n';
}

// The true-size files need no Qt: they are written here, before the module
// is loaded.
bool WriteCncExports(const Layout& layout, const std::string& layoutFile,
                     const ExportOptions& options, std::ostream& errors) {
    const std::string dataFilePath = layoutFile == "-" ? std::string() : layoutFile;
    bool allWritten = true;
    for (const auto& [folder, format] : {std::pair{&options.dxf, CncFormat::Dxf},
                                         std::pair{&options.svgTrueSize, CncFormat::Svg}}) {
        if (folder->empty())
            continue;
        if (auto failure = WriteCncFiles(layout, dataFilePath, *folder, format)) {
            errors << failure->text << '\n';
            allWritten = false;
        }
    }
    return allWritten;
}

} // namespace

bool WriteExports(const Layout& layout, const std::string& layoutFile, const ExportOptions& options,
                  std::ostream& errors) {
    const bool cncWritten = WriteCncExports(layout, layoutFile, options, errors);
    if (!options.drawn())
        return cncWritten;
    std::optional<LoadableModule> module;
    const auto entry = FindEntry(module);
    if (const auto* reason = std::get_if<std::string>(&entry)) {
        errors << *reason << '\n';
        return false;
    }
    // The page header shows the layout file's full path, as the window does.
    std::string header;
    if (layoutFile != "-") {
        std::error_code ignored;
        const std::filesystem::path absolute = std::filesystem::absolute(layoutFile, ignored);
        header = absolute.empty() ? layoutFile : PathText(absolute);
    }
    ExportRequest request;
    request.layout = &layout;
    request.header = header.c_str();
    request.pdf = options.pdf.c_str();
    request.svg = options.svg.c_str();
    request.png = options.png.c_str();
    request.labels = options.labels.c_str();
    request.labelFormat = options.labelFormat.c_str();
    request.reportFailure = ReportFailure;
    request.context = &errors;
    return std::get<WriteExportsEntry>(entry)(&request) && cncWritten;
}

} // namespace korvan::cli
