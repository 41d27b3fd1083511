#include "PaintPrintPage.h"

#include "PainterSurface.h"
#include "output/SheetCaption.h"
#include "output/TextWrap.h"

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
constexpr double TwipsPerInch = 1440;
// The list's text keeps clear of the column's right edge by this much.
constexpr float ListPadding = 30;
// The caption's first line is larger than the page's text, as a heading.
constexpr double CaptionGrowth = 1.25;
// A list line that wraps goes on indented by this, so it reads as one entry.
constexpr const char* ListIndent = "  ";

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
std::size_t ColumnLines(const PainterSurface& surface, const PrintFrame& frame) {
    const float lineHeight = surface.lineHeight();
    const auto lines = lineHeight > 0 ? static_cast<std::size_t>(frame.listHeight / lineHeight) : 1;
    return std::max<std::size_t>(lines, 2);
}

// The piece list's entries, each wrapped to the column's lines, shared out
// over the pages of a master plate: the first page holds a column of lines,
// every later one a column less its heading. An entry is never split over
// two pages unless it alone is longer than a column.
std::vector<std::vector<std::string>>
ListParts(const std::vector<std::vector<std::string>>& entries, std::size_t column) {
    std::vector<std::vector<std::string>> parts(1);
    for (const std::vector<std::string>& entry : entries) {
        for (std::size_t line = 0; line < entry.size(); ++line) {
            const std::size_t room = parts.size() == 1 ? column : column - 1;
            const bool startsEntry = line == 0;
            const bool entryFits = entry.size() <= room;
            if (parts.back().size() >= room ||
                (startsEntry && entryFits && parts.back().size() + entry.size() > room))
                parts.emplace_back();
            parts.back().push_back(entry[line]);
        }
    }
    return parts;
}

std::string SheetPieceList(const Layout& layout, int sheet) {
    const std::vector<SheetRows> sheets = layout.sheets();
    if (CheckPrintable(layout) || sheet < 1 || sheet > static_cast<int>(sheets.size()))
        return {};
    return PieceList(layout, sheets[static_cast<std::size_t>(sheet - 1)]);
}

// The piece list as the column shows it: every entry wrapped to its width.
std::vector<std::vector<std::string>>
ColumnListEntries(const PainterSurface& surface, const std::string& list, const PrintFrame& frame) {
    std::vector<std::vector<std::string>> entries;
    if (list.empty())
        return entries;
    for (const std::string& line : SplitLines(list))
        entries.push_back(WrapText(line, frame.listWidth - ListPadding, surface, ListIndent));
    return entries;
}

// The list's font: the page's, or smaller down to three quarters of it when
// that lets every line keep its part's name whole on one line of its own.
QFont ListFont(QPainter& painter, QRectF target, const QFont& font, const std::string& list,
               const PrintFrame& frame) {
    const std::vector<std::string> lines = SplitLines(list);
    for (const double share : {1.0, 0.875, 0.75}) {
        QFont smaller = font;
        smaller.setPointSizeF(font.pointSizeF() * share);
        PainterSurface surface(painter, Qt::black, Qt::white, smaller);
        FitSurface(surface, painter, target, frame);
        const bool whole = std::all_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return WrapText(line, frame.listWidth - ListPadding, surface, ListIndent).size() <= 2;
        });
        if (whole || share == 0.75)
            return smaller;
    }
    return font;
}

// The caption in the band above the header box: its first line bold and a
// little larger, every word kept; a caption too long for the band wraps and,
// when it must, gets smaller until it fits.
void PaintCaption(QPainter& painter, QRectF target, const std::vector<std::string>& caption,
                  const QFont& pageFont, const PrintFrame& frame) {
    if (caption.empty())
        return;
    const QPaintDevice* device = painter.device();
    const double dpiX = device->logicalDpiX();
    const double dpiY = device->logicalDpiY();
    const FittedPlacement fitted = FitPage(frame.client, target, dpiX, dpiY);
    const QRectF band(fitted.offset, QSizeF(frame.client.width * dpiX / TwipsPerInch,
                                            frame.headerAt.y * dpiY / TwipsPerInch) *
                                         fitted.scale);
    const auto text = [&](std::size_t line) {
        return line < caption.size() ? QString::fromStdString(caption[line]) : QString();
    };
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    painter.save();
    painter.setPen(Qt::black);
    for (double growth = 1.0;; growth *= 0.9) {
        QFont heading = pageFont;
        heading.setPointSizeF(pageFont.pointSizeF() * CaptionGrowth * fitted.scale * growth);
        heading.setBold(true);
        QFont rest = pageFont;
        rest.setPointSizeF(pageFont.pointSizeF() * fitted.scale * growth);
        painter.setFont(heading);
        const QRectF first = painter.boundingRect(band, flags, text(0));
        painter.setFont(rest);
        const QRectF second = painter.boundingRect(band, flags, text(1));
        if (first.height() + second.height() <= band.height() || growth < 0.3) {
            painter.setFont(heading);
            painter.drawText(band, flags, text(0));
            painter.setFont(rest);
            painter.drawText(band.adjusted(0, first.height(), 0, 0), flags, text(1));
            break;
        }
    }
    painter.restore();
}

} // namespace

PrintPageTexts PaintPrintPage(QPainter& painter, QRectF target, const Layout& layout, int sheet,
                              const std::string& dataFilePath, const QFont& font,
                              const PrintFrame& frame, int part, const std::vector<int>& sheets) {
    PainterSurface surface(painter, Qt::black, Qt::white, font);
    FitSurface(surface, painter, target, frame);

    PrintPageTexts texts{dataFilePath, SheetPieceList(layout, sheet), {}};
    if (part == 0) {
        texts = ComposePrintPage(layout, sheet, dataFilePath, surface, frame);
    } else {
        surface.clear();
    }
    if (!CheckPrintable(layout) && sheet >= 1 && sheet <= layout.SheetCount)
        texts.caption = PageCaption(
            CaptionOf(layout, sheets.empty() ? std::vector<int>{sheet} : sheets, dataFilePath));
    PaintCaption(painter, target, texts.caption, font, frame);
    WriteLines(surface, frame.headerAt,
               WrapLines(SplitLines(texts.header), frame.headerWidth, surface, ""));
    if (texts.pieceList.empty())
        return texts;
    PainterSurface listSurface(painter, Qt::black, Qt::white,
                               ListFont(painter, target, font, texts.pieceList, frame));
    FitSurface(listSurface, painter, target, frame);
    const auto parts = ListParts(ColumnListEntries(listSurface, texts.pieceList, frame),
                                 ColumnLines(listSurface, frame));
    std::vector<std::string> lines = part < static_cast<int>(parts.size())
                                         ? parts[static_cast<std::size_t>(part)]
                                         : std::vector<std::string>{};
    if (part > 0)
        lines.insert(lines.begin(), std::string(ContinuedHeading));
    WriteLines(listSurface, frame.listAt, lines);
    return texts;
}

int PrintPageParts(QPainter& painter, QRectF target, const Layout& layout, int sheet,
                   const QFont& font, const PrintFrame& frame) {
    const std::string list = SheetPieceList(layout, sheet);
    PainterSurface surface(painter, Qt::black, Qt::white,
                           ListFont(painter, target, font, list, frame));
    FitSurface(surface, painter, target, frame);
    return static_cast<int>(
        ListParts(ColumnListEntries(surface, list, frame), ColumnLines(surface, frame)).size());
}

QRectF PrintableArea(const QPagedPaintDevice& device) {
    return {QPointF(0, 0), device.pageLayout().paintRectPixels(device.logicalDpiX()).size()};
}

} // namespace korvan
