/*
 * Paints piece labels page by page, each with its text, QR code and outline. PaintLabels finds a
 * label's place from the format, and PaintLabel splits that area in millimetres, which PageUnits
 * turns into device units. The text is measured before it is drawn: FitText tries sizes through
 * SetText, which wraps each line with Wrapped, and PaintText draws the rows that come out.
 * PaintLabels does not set the page, so callers use SetLabelPage first, before the painter begins.
 */
#include "PaintLabels.h"

#include "PaintPrintPage.h"
#include "QrCode.h"
#include "output/LabelLayout.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace korvan {

namespace {

constexpr double MillimetresPerInch = 25.4;
// The name's letters at most this high, and never below the readable minimum
// (about 7 points); the other lines a little smaller.
constexpr double LargestNameSize = 6;
constexpr double SmallestNameSize = 2.5;
constexpr double OtherLinesShare = 0.8;
constexpr double ShrinkStep = 0.9;
constexpr double BandedEdgeWidth = 0.8;
constexpr double OutlineWidth = 0.2;

// The page in device units from millimetres.
class PageUnits {
public:
    // The horizontal dpi serves both axes, so the device must have the same resolution in both.
    explicit PageUnits(const QPagedPaintDevice& device)
        : perMm_(device.logicalDpiX() / MillimetresPerInch) {}
    double of(double millimetres) const { return millimetres * perMm_; }
    QRectF of(const Rect& area) const {
        return {of(area.x), of(area.y), of(area.xSize), of(area.ySize)};
    }

private:
    double perMm_;
};

// The size is in device units, not points, so the metrics made from the font measure in the units
// the painter draws in. Fractions are cut off, which keeps the letters no larger than asked, and 1
// is the least because Qt rejects a pixel size of 0.
QFont LabelFont(double pixels, bool bold) {
    QFont font = OutputFont();
    font.setPixelSize(std::max(1, static_cast<int>(pixels)));
    font.setBold(bold);
    return font;
}

// The words of `text` in lines no wider than `width`; a word wider than the
// line is broken between letters when `breakWords`, else nothing.
std::optional<QStringList> Wrapped(const QString& text, const QFontMetricsF& metrics, double width,
                                   bool breakWords) {
    QStringList lines;
    QString line;
    // Empty parts are skipped, so several blanks in a row become one.
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString joined = line.isEmpty() ? word : line + u' ' + word;
        if (metrics.horizontalAdvance(joined) <= width) {
            line = joined;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        line = word;
        while (metrics.horizontalAdvance(line) > width) {
            if (!breakWords)
                return std::nullopt;
            // At least one letter is taken each time, so the loop ends even when the width is less
            // than a letter. If four letters fit, "Sideboard" gives "Side" and "boar", and "d"
            // stays open for the next word to join.
            int fits = 1;
            while (fits < line.size() && metrics.horizontalAdvance(line.left(fits + 1)) <= width)
                ++fits;
            lines << line.left(fits);
            line = line.mid(fits);
        }
    }
    // An empty text still gives one empty row, so the line keeps its height on the label.
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    return lines;
}

// One line of the label set in its font, wrapped.
struct SetLine {
    QFont font;
    QStringList rows;
    // The font's line spacing in device units; FitText adds it up and PaintText advances by it, so
    // the measured and the drawn height agree.
    double rowHeight = 0;
};

// Sets the first line bold at nameSize and the others at 0.8 of it. Without breakWords nothing is
// returned when a word is too wide or the rows are too tall; with it there is always a result,
// even one taller than `height`, and FitText relies on that.
std::optional<std::vector<SetLine>> SetText(const std::vector<std::string>& lines, double nameSize,
                                            double width, double height, bool breakWords) {
    std::vector<SetLine> set;
    double used = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const QFont font = LabelFont(k == 0 ? nameSize : nameSize * OtherLinesShare, k == 0);
        const QFontMetricsF metrics(font);
        auto rows = Wrapped(QString::fromStdString(lines[k]), metrics, width, breakWords);
        if (!rows)
            return std::nullopt;
        set.push_back({font, *rows, metrics.lineSpacing()});
        used += metrics.lineSpacing() * static_cast<double>(rows->size());
    }
    if (used > height && !breakWords)
        return std::nullopt;
    return set;
}

// The largest size at which the lines fit unbroken, else the smallest with
// words broken between letters; the job's name, then the material give way
// first when even that is too tall. The name and the size always stay.
std::vector<SetLine> FitText(std::vector<std::string> lines, const QRectF& box,
                             const PageUnits& units) {
    // A low box starts smaller: one 12.8 mm high begins at 4 mm, and from 19.2 mm upwards the full
    // 6 mm applies.
    double size = std::min(units.of(LargestNameSize), box.height() / 3.2);
    const double smallest = units.of(SmallestNameSize);
    // From 6 mm the sizes tried are 6, 5.4, 4.86 and so on down to about 2.58; the next, 2.32, is
    // below the minimum and ends the loop.
    for (; size >= smallest; size *= ShrinkStep) {
        if (auto set = SetText(lines, size, box.width(), box.height(), false))
            return *set;
    }
    // The loop left size one step too small, so the step is undone: 2.32 becomes 2.58 again. The
    // minimum takes over when the start was well below it, as with 2 mm, which gives 2.5.
    size = std::max(size / ShrinkStep, smallest);
    while (true) {
        auto set = *SetText(lines, size, box.width(), box.height(), true);
        double used = 0;
        for (const SetLine& line : set)
            used += line.rowHeight * static_cast<double>(line.rows.size());
        // With three lines left the set is returned whatever its height, which also ends the loop.
        if (used <= box.height() || lines.size() <= 3)
            return set;
        // Lines are dropped from the end, so the order of label.lines() decides what gives way
        // first.
        lines.pop_back();
    }
}

void PaintText(QPainter& painter, const std::vector<SetLine>& set, const QRectF& box) {
    double y = box.top();
    for (const SetLine& line : set) {
        painter.setFont(line.font);
        const QFontMetricsF metrics(line.font);
        for (const QString& row : line.rows) {
            // drawText places the baseline at the given point, while y is the top of the row,
            // hence the ascent.
            painter.drawText(QPointF(box.left(), y + metrics.ascent()), row);
            y += line.rowHeight;
        }
    }
}

// The piece's outline, its banded edges drawn thick.
void PaintOutline(QPainter& painter, const PieceLabel& label, const QRectF& box,
                  const PageUnits& units) {
    const Rect outline =
        PieceOutline({box.x(), box.y(), box.width(), box.height()}, label.length, label.width);
    const QRectF shape(outline.x, outline.y, outline.xSize, outline.ySize);
    painter.setPen(QPen(Qt::black, units.of(OutlineWidth)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(shape);
    if (!label.banding)
        return;
    // Flat caps end each thick line exactly at the corners, so it does not run on past an edge
    // without banding. The line is centred on the edge, so 0.4 mm of its 0.8 mm lies outside the
    // shape.
    painter.setPen(QPen(Qt::black, units.of(BandedEdgeWidth), Qt::SolidLine, Qt::FlatCap));
    if (label.banding->top)
        painter.drawLine(shape.topLeft(), shape.topRight());
    if (label.banding->right)
        painter.drawLine(shape.topRight(), shape.bottomRight());
    if (label.banding->bottom)
        painter.drawLine(shape.bottomLeft(), shape.bottomRight());
    if (label.banding->left)
        painter.drawLine(shape.topLeft(), shape.bottomLeft());
}

void PaintLabel(QPainter& painter, const PieceLabel& label, const Rect& area,
                const PageUnits& units) {
    const LabelAreas areas = LabelAreasOf(area);
    const QRectF text = units.of(areas.text);
    painter.setPen(Qt::black);
    PaintText(painter, FitText(label.lines(), text, units), text);
    PaintQrCode(painter, units.of(areas.code), label.code());
    PaintOutline(painter, label, units.of(areas.outline), units);
}

} // namespace

void SetLabelPage(QPagedPaintDevice& device, const LabelFormat& format) {
    // A page size is always given upright; a roll's label wider than tall is
    // that page turned.
    const bool wide = format.pageWidth > format.pageHeight;
    // A label 60 mm wide and 30 mm tall is given as a 30 by 60 page in landscape, which turns it
    // back to 60 by 30.
    const QSizeF upright = wide ? QSizeF(format.pageHeight, format.pageWidth)
                                : QSizeF(format.pageWidth, format.pageHeight);
    // ExactMatch keeps Qt from replacing the size with a standard one that is merely close.
    const QPageSize size(upright, QPageSize::Millimeter, QString::fromStdString(format.name),
                         QPageSize::ExactMatch);
    device.setPageLayout(QPageLayout(size, wide ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(), QPageLayout::Millimeter));
}

int LabelPageCount(const LabelFormat& format, std::size_t labels) {
    // Rounds up: with 24 a page, 25 labels make (25 + 23) / 24 = 2 pages. No labels still count as
    // one page, and perPage() must not be 0.
    const auto perPage = static_cast<std::size_t>(format.perPage());
    return static_cast<int>(std::max<std::size_t>(1, (labels + perPage - 1) / perPage));
}

bool PaintLabels(QPainter& painter, QPagedPaintDevice& device, const LabelFormat& format,
                 const std::vector<PieceLabel>& labels) {
    const PageUnits units(device);
    for (std::size_t k = 0; k < labels.size(); ++k) {
        const int onPage = static_cast<int>(k % static_cast<std::size_t>(format.perPage()));
        // The device already has its first page, so label 0 starts none. With 24 a page, k = 24 is
        // the first to ask for a new one, and a last page that is exactly full is not followed by
        // an empty one.
        if (k > 0 && onPage == 0 && !device.newPage())
            return false;
        PaintLabel(painter, labels[k], format.labelArea(onPage), units);
    }
    return true;
}

} // namespace korvan
