#include "Export.h"

#include "PaintPrintPage.h"
#include "PainterSurface.h"
#include "output/Preview.h"
#include "output/PrintPage.h"
#include "output/SheetDrawing.h"
#include "shared/FileAccess.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cmath>
#include <functional>
#include <system_error>

namespace korvan {

namespace {

constexpr double PdfMarginMillimetres = 10;
constexpr int SvgDpi = 96;
// Twice the screen's resolution, so the labels stay readable.
constexpr int PngDpi = 192;
constexpr double MetresPerInch = 0.0254;

QString ToQString(const std::filesystem::path& path) {
    return QString::fromStdU16String(path.u16string());
}

UserMessage CannotWrite(const std::filesystem::path& path) {
    return UserMessage{"Cannot write the file " + PathText(path) + "."};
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

bool WritePng(QIODevice& file, const Layout& layout, int sheet) {
    QImage image(PreviewPixels(PngDpi), QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(PngDpi / MetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return PaintSheet(image, layout, sheet) && image.save(&file, "PNG");
}

using WritePicture = std::function<bool(QIODevice&, const Layout&, int)>;

std::optional<UserMessage> ExportPictures(const Layout& layout, const std::string& dataFilePath,
                                          const std::filesystem::path& folder,
                                          const char* extension, const WritePicture& write) {
    if (auto refusal = CheckPrintable(layout))
        return refusal;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder))
        return UserMessage{"Cannot make the folder " + PathText(folder) + "."};
    const auto sheets = static_cast<int>(layout.sheets().size());
    for (int sheet = 1; sheet <= sheets; ++sheet) {
        const std::filesystem::path path = folder / PictureFileName(dataFilePath, sheet, extension);
        QSaveFile file(ToQString(path));
        if (!file.open(QIODevice::WriteOnly) || !write(file, layout, sheet) || !file.commit())
            return CannotWrite(path);
    }
    return std::nullopt;
}

} // namespace

std::string PictureFileName(const std::string& dataFilePath, int sheet, const char* extension) {
    std::string stem = PathText(std::filesystem::path(dataFilePath).stem());
    if (stem.empty())
        stem = "Korvan";
    return stem + "-" + std::to_string(sheet) + "." + extension;
}

std::optional<UserMessage> ExportPdf(const Layout& layout, const std::string& dataFilePath,
                                     const std::filesystem::path& pdfFile) {
    if (auto refusal = CheckPrintable(layout))
        return refusal;
    QSaveFile file(ToQString(pdfFile));
    if (!file.open(QIODevice::WriteOnly))
        return CannotWrite(pdfFile);
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Korvan"));
        writer.setTitle(
            QString::fromUtf8(dataFilePath.data(), static_cast<qsizetype>(dataFilePath.size())));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(PdfMarginMillimetres, PdfMarginMillimetres,
                                                   PdfMarginMillimetres, PdfMarginMillimetres),
                                         QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer))
            return CannotWrite(pdfFile);
        const QRectF page = PrintableArea(writer);
        const auto sheets = static_cast<int>(layout.sheets().size());
        for (int sheet = 1; sheet <= sheets; ++sheet) {
            if (sheet > 1 && !writer.newPage())
                return CannotWrite(pdfFile);
            PaintPrintPage(painter, page, layout, sheet, dataFilePath);
        }
        if (!painter.end())
            return CannotWrite(pdfFile);
    }
    if (!file.commit())
        return CannotWrite(pdfFile);
    return std::nullopt;
}

std::optional<UserMessage> ExportSvg(const Layout& layout, const std::string& dataFilePath,
                                     const std::filesystem::path& folder) {
    return ExportPictures(layout, dataFilePath, folder, "svg", WriteSvg);
}

std::optional<UserMessage> ExportPng(const Layout& layout, const std::string& dataFilePath,
                                     const std::filesystem::path& folder) {
    return ExportPictures(layout, dataFilePath, folder, "png", WritePng);
}

} // namespace korvan
