#include "PaintPrintPage.h"

#include "PainterSurface.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <string_view>
#include <vector>

namespace korvan {

QFont OutputFont() {
    QFont font = QGuiApplication::font();
    font.setPointSizeF(8);
    return font;
}

namespace {

constexpr std::string_view ContinuedHeading = "continued";

// Writes lines from `at`, each line starting at the same X.
void WriteLines(DrawingSurface& surface, PointF at, const std::vector<std::string>& lines) {
    surface.setPosition(at);
    for (const std::string& line : lines) {
        surface.print(line);
        surface.setPosition({at.x, surface.position().y});
    }
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    for (;;) {
        const std::size_t end = text.find("\r\n");
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return lines;
        text.remove_prefix(end + 2);
    }
}

// A surface on the painter with the page's client area fitted into target.
void FitSurface(PainterSurface& surface, const QPainter& painter, QRectF target,
                const PrintFrame& frame) {
    const QPaintDevice* device = painter.device();
    const FittedPlacement fitted =
        FitPage(frame.client, target, device->logicalDpiX(), device->logicalDpiY());
    surface.setPlacement(fitted.scale, fitted.offset);
}

// How many text lines the list column holds in the surface's font.
std::size_t ColumnLines(PainterSurface& surface, const PrintFrame& frame) {
    surface.setPosition({frame.listAt.x, 0});
    surface.print(std::string());
    const float lineHeight = surface.position().y;
    const auto lines = lineHeight > 0 ? static_cast<std::size_t>(frame.listHeight / lineHeight) : 1;
    return std::max<std::size_t>(lines, 2);
}

// The list lines on page `part` of a master plate: the first page holds a
// column of them, every later one a column less its heading.
std::vector<std::string> LinesOfPart(const std::vector<std::string>& lines, std::size_t column,
                                     int part) {
    const std::size_t first =
        part == 0 ? 0 : column + (static_cast<std::size_t>(part) - 1) * (column - 1);
    const std::size_t count = part == 0 ? column : column - 1;
    if (first >= lines.size())
        return {};
    const auto begin = lines.begin() + static_cast<std::ptrdiff_t>(first);
    return {begin, begin + static_cast<std::ptrdiff_t>(std::min(count, lines.size() - first))};
}

std::string SheetPieceList(const Layout& layout, int sheet) {
    const std::vector<SheetRows> sheets = layout.sheets();
    if (CheckPrintable(layout) || sheet < 1 || sheet > static_cast<int>(sheets.size()))
        return {};
    return PieceList(layout, sheets[static_cast<std::size_t>(sheet - 1)]);
}

} // namespace

PrintPageTexts PaintPrintPage(QPainter& painter, QRectF target, const Layout& layout, int sheet,
                              const std::string& dataFilePath, const QFont& font,
                              const PrintFrame& frame, int part) {
    PainterSurface surface(painter, Qt::black, Qt::white, font);
    FitSurface(surface, painter, target, frame);
    const std::size_t column = ColumnLines(surface, frame);

    PrintPageTexts texts{dataFilePath, SheetPieceList(layout, sheet)};
    if (part == 0) {
        texts = ComposePrintPage(layout, sheet, dataFilePath, surface, frame);
    } else {
        surface.clear();
    }
    WriteLines(surface, frame.headerAt, SplitLines(texts.header));
    if (texts.pieceList.empty())
        return texts;
    std::vector<std::string> lines = LinesOfPart(SplitLines(texts.pieceList), column, part);
    if (part > 0)
        lines.insert(lines.begin(), std::string(ContinuedHeading));
    WriteLines(surface, frame.listAt, lines);
    return texts;
}

int PrintPageParts(QPainter& painter, QRectF target, const Layout& layout, int sheet,
                   const QFont& font, const PrintFrame& frame) {
    PainterSurface surface(painter, Qt::black, Qt::white, font);
    FitSurface(surface, painter, target, frame);
    const std::size_t column = ColumnLines(surface, frame);
    const std::string list = SheetPieceList(layout, sheet);
    const std::size_t lines = list.empty() ? 0 : SplitLines(list).size();
    if (lines <= column)
        return 1;
    // Each later page holds a column less its heading.
    return 1 + static_cast<int>((lines - column + column - 2) / (column - 1));
}

QRectF PrintableArea(const QPagedPaintDevice& device) {
    return {QPointF(0, 0), device.pageLayout().paintRectPixels(device.logicalDpiX()).size()};
}

} // namespace korvan
