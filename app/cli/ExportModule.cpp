// The export module: the only part of korvan-cli that uses Qt. korvan-cli
// loads it when --pdf, --svg, --png or --labels is given.
#include "ExportModule.h"

#include "output_qt/Export.h"
#include "output_qt/GuiApplication.h"
#include "output_qt/LabelExport.h"

#include <QtGlobal>
#include <optional>

namespace {

QtMessageHandler qtHandler = nullptr;

// Qt's notes about its environment (a missing runtime folder on a server and
// the like) are no concern of the user: the exports report their own failures.
void KeepQtSerious(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if ((type == QtCriticalMsg || type == QtFatalMsg) && qtHandler != nullptr)
        qtHandler(type, context, text);
}

bool Asked(const char* value) {
    return value != nullptr && *value != '\0';
}

} // namespace

extern "C" Q_DECL_EXPORT bool korvan_write_exports_v2(const korvan::cli::ExportRequest* request) {
    using namespace korvan;
    qtHandler = qInstallMessageHandler(KeepQtSerious);
    const auto application = EnsureGuiApplication();
    const Layout& layout = *request->layout;
    const std::string header = request->header;

    bool allWritten = true;
    const auto report = [&](const std::optional<UserMessage>& failure) {
        if (failure) {
            request->reportFailure(request->context, failure->text.c_str());
            allWritten = false;
        }
    };
    if (Asked(request->pdf))
        report(ExportPdf(layout, header, request->pdf));
    if (Asked(request->svg))
        report(ExportSvg(layout, header, request->svg));
    if (Asked(request->png))
        report(ExportPng(layout, header, request->png));
    if (Asked(request->labels)) {
        const auto format = LabelFormatNamed(Asked(request->labelFormat) ? request->labelFormat
                                                                         : DefaultLabelFormat);
        report(ExportLabelsPdf(layout, header, request->labels, *format));
    }
    return allWritten;
}
