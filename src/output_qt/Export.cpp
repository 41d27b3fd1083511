#include "Export.h"

#include "PaintPrintPage.h"
#include "PainterSurface.h"
#include "PrintedSheets.h"
#include "output/Preview.h"
#include "output/PrintPage.h"
#include "output/SheetDrawing.h"
#include "shared/FileAccess.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#ifdef KORVAN_HAVE_SVG
#include <QSvgGenerator>
#endif
#include <cmath>
#include <functional>
#include <system_error>
#include <vector>

namespace korvan {

namespace {

namespace fs = std::filesystem;

constexpr double PdfMarginMillimetres = 10;
#ifdef KORVAN_HAVE_SVG
constexpr int SvgDpi = 96;
#endif
// Twice the screen's resolution, so the labels stay readable.
constexpr int PngDpi = 192;
constexpr double MetresPerInch = 0.0254;

UserMessage CannotWrite(const fs::path& path, const std::string& reason) {
    return UserMessage{"Cannot write the file " + PathText(path) + ": " + reason + "."};
}

// An export never replaces the layout file it shows, under any name.
std::optional<std::string> RefuseLayoutFile(const fs::path& target,
                                            const std::string& dataFilePath) {
    std::error_code error;
    if (!dataFilePath.empty() && fs::equivalent(target, fs::path(dataFilePath), error))
        return "it is the layout file being exported";
    return std::nullopt;
}

// The export's bytes are made in memory first and then saved as a layout
// file is: through a temporary file, every write checked, renamed over the
// old file only when complete. A QSaveFile would not show a full disk.
std::optional<UserMessage> SaveExport(const fs::path& path, const QByteArray& bytes,
                                      const std::string& dataFilePath) {
    auto problem = RefuseLayoutFile(path, dataFilePath);
    if (!problem)
        problem = ReplaceFileSafely(
            path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (problem)
        return CannotWrite(path, *problem);
    return std::nullopt;
}

// The pictures are saved as one: every picture is written beside its target
// before the first old picture is replaced, so a failure leaves the whole
// earlier export as it was.
std::optional<UserMessage> SavePictures(const fs::path& folder,
                                        const std::vector<QByteArray>& pictures,
                                        const std::string& dataFilePath, const char* extension) {
    std::vector<FileContent> files;
    for (std::size_t k = 0; k < pictures.size(); ++k) {
        const fs::path path =
            folder / PictureFileName(dataFilePath, static_cast<int>(k) + 1, extension);
        if (auto problem = RefuseLayoutFile(path, dataFilePath))
            return CannotWrite(path, *problem);
        files.push_back({path, std::string_view(pictures[k].constData(),
                                                static_cast<std::size_t>(pictures[k].size()))});
    }
    if (auto failure = ReplaceFilesSafely(files))
        return CannotWrite(files[failure->file].path, failure->reason);
    return std::nullopt;
}

// The preview box in pixels at the given resolution.
QSize PreviewPixels(int dpi) {
    return {static_cast<int>(std::lround(PreviewBox.width * dpi / 1440.0)),
            static_cast<int>(std::lround(PreviewBox.height * dpi / 1440.0))};
}

bool PaintSheet(QPaintDevice& device, const Layout& layout, int sheet) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    PainterSurface surface(painter, Qt::black, Qt::white, OutputFont());
    DrawPreviewSheet(layout, sheet, surface);
    return painter.end();
}

#ifdef KORVAN_HAVE_SVG
bool WriteSvg(QIODevice& file, const Layout& layout, int sheet) {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setResolution(SvgDpi);
    const QSize size = PreviewPixels(SvgDpi);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QStringLiteral("Korvan"));
    return PaintSheet(svg, layout, sheet);
}
#endif

bool WritePng(QIODevice& file, const Layout& layout, int sheet) {
    QImage image(PreviewPixels(PngDpi), QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(PngDpi / MetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return PaintSheet(image, layout, sheet) && image.save(&file, "PNG");
}

using WritePicture = std::function<bool(QIODevice&, const Layout&, int)>;

// The pictures of an earlier export of the same name for master plates the
// layout no longer has: "Data-4.svg" after a three-sheet layout. Only names
// this export itself would write are touched, and only files.
std::vector<fs::path> StalePictures(const fs::path& folder, const std::string& stem,
                                    const std::string& extension, int sheets) {
    std::vector<fs::path> stale;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const int number = PictureNumber(PathText(entry.path().filename()), stem, extension);
        std::error_code statusError;
        if (number > sheets && entry.is_regular_file(statusError) && !entry.is_symlink(statusError))
            stale.push_back(entry.path());
    }
    return stale;
}

std::optional<UserMessage> ExportPictures(const Layout& layout, const std::string& dataFilePath,
                                          const fs::path& folder, const char* extension,
                                          const WritePicture& write) {
    if (auto refusal = CheckPrintable(layout))
        return refusal;
    std::error_code error;
    fs::create_directories(folder, error);
    if (!fs::is_directory(folder)) {
        const std::string reason = fs::exists(folder) ? "it is not a folder"
                                   : error ? SystemReason(error.value(), FileUse::Writing)
                                           : "it cannot be made";
        return UserMessage{"Cannot make the folder " + PathText(folder) + ": " + reason + "."};
    }
    // Every picture is drawn before the first is saved, so a drawing that
    // fails leaves every old picture in place.
    const auto sheets = static_cast<int>(layout.sheets().size());
    std::vector<QByteArray> pictures(static_cast<std::size_t>(sheets));
    for (int sheet = 1; sheet <= sheets; ++sheet) {
        QBuffer buffer(&pictures[static_cast<std::size_t>(sheet - 1)]);
        if (!buffer.open(QIODevice::WriteOnly) || !write(buffer, layout, sheet))
            return CannotWrite(folder / PictureFileName(dataFilePath, sheet, extension),
                               "the picture cannot be drawn");
    }
    if (auto failure = SavePictures(folder, pictures, dataFilePath, extension))
        return failure;
    for (const auto& stale : StalePictures(folder, PictureStem(dataFilePath), extension, sheets)) {
        if (!fs::remove(stale, error))
            return UserMessage{"Cannot remove the old picture " + PathText(stale) + ": " +
                               SystemReason(error.value(), FileUse::Writing) + "."};
    }
    return std::nullopt;
}

} // namespace

std::optional<UserMessage> ExportPdf(const Layout& layout, const std::string& dataFilePath,
                                     const fs::path& pdfFile, const PrintOptions& options) {
    if (auto refusal = CheckPrintable(layout))
        return refusal;
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly))
            return CannotWrite(pdfFile, "no memory for the pages");
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Korvan"));
        writer.setTitle(
            QString::fromUtf8(dataFilePath.data(), static_cast<qsizetype>(dataFilePath.size())));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(PdfMarginMillimetres, PdfMarginMillimetres,
                                                   PdfMarginMillimetres, PdfMarginMillimetres),
                                         QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer))
            return CannotWrite(pdfFile, "the pages cannot be drawn");
        const QRectF page = PrintableArea(writer);
        bool first = true;
        for (const PrintedSheet& printed : PrintedSheets(layout, options)) {
            if (!PaintPrintedSheet(painter, writer, page, layout, printed, dataFilePath, first))
                return CannotWrite(pdfFile, "the pages cannot be drawn");
            first = false;
        }
        if (!painter.end())
            return CannotWrite(pdfFile, "the pages cannot be drawn");
    }
    return SaveExport(pdfFile, bytes, dataFilePath);
}

std::optional<UserMessage> ExportPdf(const Layout& layout, const std::string& dataFilePath,
                                     const fs::path& pdfFile) {
    return ExportPdf(layout, dataFilePath, pdfFile, {});
}

std::optional<UserMessage> ExportSvg(const Layout& layout, const std::string& dataFilePath,
                                     const fs::path& folder) {
#ifdef KORVAN_HAVE_SVG
    return ExportPictures(layout, dataFilePath, folder, "svg", WriteSvg);
#else
    (void)layout;
    (void)dataFilePath;
    (void)folder;
    return UserMessage{"SVG export is not in this build of Korvan (it was built without QtSvg). "
                       "Export PDF or PNG pictures instead; nothing was written."};
#endif
}

std::optional<UserMessage> ExportPng(const Layout& layout, const std::string& dataFilePath,
                                     const fs::path& folder) {
    return ExportPictures(layout, dataFilePath, folder, "png", WritePng);
}

} // namespace korvan
