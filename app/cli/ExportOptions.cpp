#include "ExportOptions.h"

#include <array>
#include <filesystem>
#include <utility>

#ifdef KORVAN_HAS_EXPORTS
#include "output_qt/Export.h"
#include "output_qt/GuiApplication.h"
#include "shared/FileAccess.h"

#include <QtGlobal>
#endif

namespace korvan::cli {

OptionTaken TakeExportOption(const std::vector<std::string_view>& arguments, std::size_t& next,
                             ExportOptions& options) {
    const std::array<std::pair<std::string_view, std::string*>, 3> known{
        {{"--pdf", &options.pdf}, {"--svg", &options.svg}, {"--png", &options.png}}};
    const std::string_view argument = arguments[next];
    for (const auto& [name, value] : known) {
        if (argument == name) {
            if (next + 1 >= arguments.size() || arguments[next + 1].empty())
                return OptionTaken::MissingValue;
            *value = std::string(arguments[next + 1]);
            next += 2;
            return OptionTaken::Yes;
        }
        if (argument.size() > name.size() && argument.starts_with(name) &&
            argument[name.size()] == '=') {
            *value = std::string(argument.substr(name.size() + 1));
            if (value->empty())
                return OptionTaken::MissingValue;
            ++next;
            return OptionTaken::Yes;
        }
    }
    return OptionTaken::No;
}

#ifdef KORVAN_HAS_EXPORTS

namespace {

QtMessageHandler qtHandler = nullptr;

// Qt's notes about its environment (a missing runtime folder on a server and
// the like) are no concern of the user: the exports report their own failures.
void KeepQtSerious(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if ((type == QtCriticalMsg || type == QtFatalMsg) && qtHandler != nullptr)
        qtHandler(type, context, text);
}

} // namespace

bool WriteExports(const Layout& layout, const std::string& layoutFile, const ExportOptions& options,
                  std::ostream& errors) {
    if (!options.any())
        return true;
    qtHandler = qInstallMessageHandler(KeepQtSerious);
    const auto application = EnsureGuiApplication();
    // The page header shows the layout file's full path, as the window does.
    std::string header;
    if (layoutFile != "-") {
        std::error_code ignored;
        const std::filesystem::path absolute = std::filesystem::absolute(layoutFile, ignored);
        header = absolute.empty() ? layoutFile : korvan::PathText(absolute);
    }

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
