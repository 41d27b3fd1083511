#include "PaintPrintPage.h"

#include "PainterSurface.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <string_view>

namespace korvan {

QFont OutputFont() {
    QFont font = QGuiApplication::font();
    font.setPointSizeF(8);
    return font;
}

namespace {

// Writes text line by line from `at`, each line starting at the same X.
void WriteLines(DrawingSurface& surface, PointF at, std::string_view text) {
    surface.setPosition(at);
    for (;;) {
        const std::size_t end = text.find("\r\n");
        surface.print(std::string(text.substr(0, end)));
        if (end == std::string_view::npos)
            return;
        text.remove_prefix(end + 2);
        surface.setPosition({at.x, surface.position().y});
    }
}

} // namespace

PrintPageTexts PaintPrintPage(QPainter& painter, QRectF target, const Layout& layout, int sheet,
                              const std::string& dataFilePath, const QFont& font,
                              const PrintFrame& frame) {
    PainterSurface surface(painter, Qt::black, Qt::white, font);
    const QPaintDevice* device = painter.device();
    const FittedPlacement fitted =
        FitPage(frame.client, target, device->logicalDpiX(), device->logicalDpiY());
    surface.setPlacement(fitted.scale, fitted.offset);

    const PrintPageTexts texts = ComposePrintPage(layout, sheet, dataFilePath, surface, frame);
    WriteLines(surface, frame.headerAt, texts.header);
    if (!texts.pieceList.empty())
        WriteLines(surface, frame.listAt, texts.pieceList);
    return texts;
}

QRectF PrintableArea(const QPagedPaintDevice& device) {
    return {QPointF(0, 0), device.pageLayout().paintRectPixels(device.logicalDpiX()).size()};
}

} // namespace korvan
