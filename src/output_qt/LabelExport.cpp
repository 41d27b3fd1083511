/*
 * Makes a PDF of the piece labels in memory and saves it as a whole. ExportLabelsPdf refuses an
 * unprintable layout or the layout file as target before it draws, then sets up the writer, lets
 * PaintLabels fill the pages and passes the bytes to ReplaceFileSafely.
 */
#include "LabelExport.h"

#include "PaintLabels.h"
#include "output/PictureNames.h"
#include "output/PieceLabels.h"
#include "output/PrintPage.h"
#include "shared/FileAccess.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <system_error>

namespace korvan {

namespace {

// Fine enough that the QR code's modules and the shrunk letters keep their sizes.
constexpr int PdfResolution = 1200;

UserMessage CannotWrite(const std::filesystem::path& path, const std::string& reason) {
    return UserMessage{"Cannot write the file " + PathText(path) + ": " + reason + "."};
}

} // namespace

std::optional<UserMessage> ExportLabelsPdf(const Layout& layout, const std::string& dataFilePath,
                                           const std::filesystem::path& pdfFile,
                                           const LabelFormat& format) {
    if (auto refusal = CheckPrintable(layout))
        return refusal;
    std::error_code error;
    // False, without throwing, when pdfFile does not exist yet, so a new file is accepted.
    if (!dataFilePath.empty() && std::filesystem::equivalent(pdfFile, dataFilePath, error))
        return CannotWrite(pdfFile, "it is the layout file being exported");
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly))
            return CannotWrite(pdfFile, "no memory for the labels");
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Korvan"));
        writer.setTitle(QString::fromStdString(PictureStem(dataFilePath) + " labels"));
        // Must come before PaintLabels, which takes its scale from the device's dpi: 1200 / 25.4
        // is about 47 units per millimetre.
        writer.setResolution(PdfResolution);
        SetLabelPage(writer, format);
        QPainter painter;
        // The steps run left to right and stop at the first failure; end() comes last because it
        // completes the PDF in the buffer.
        if (!painter.begin(&writer) ||
            !PaintLabels(painter, writer, format, PieceLabels(layout, PictureStem(dataFilePath))) ||
            !painter.end())
            return CannotWrite(pdfFile, "the labels cannot be drawn");
    }
    if (auto problem = ReplaceFileSafely(
            pdfFile, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
        return CannotWrite(pdfFile, *problem);
    return std::nullopt;
}

} // namespace korvan
