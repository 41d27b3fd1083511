/*
 * Draws a sheet with its pieces and numbered cuts, scaled to the widget. setSheet only stores the
 * layout and asks for a repaint; paintEvent works everything out from the stored values and the
 * current size, so a resize needs no further call.
 */
#include "CutDrawing.h"

#include <QPainter>
#include <algorithm>

namespace korvan::ui {

namespace {
constexpr int Margin = 8;
}

CutDrawing::CutDrawing(QWidget* parent) : QWidget(parent) {
    setMinimumSize(320, 320);
}

void CutDrawing::setSheet(double width, double height, std::vector<PlacedArea> pieces,
                          std::vector<Cut> cuts) {
    width_ = width;
    height_ = height;
    pieces_ = std::move(pieces);
    cuts_ = std::move(cuts);
    update();
}

void CutDrawing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    // Without a positive size there is no scale to divide out, and only the background is painted.
    if (width_ <= 0 || height_ <= 0) {
        return;
    }
    const QRectF room = QRectF(rect()).adjusted(Margin, Margin, -Margin, -Margin);
    // The smaller ratio keeps the proportions: a 2000 by 1000 sheet in 304 by 304 pixels gets
    // 0.152 and fills 304 by 152.
    const double scale = std::min(room.width() / width_, room.height() / height_);
    auto at = [&](double x, double y) { return room.topLeft() + QPointF(x * scale, y * scale); };
    auto box = [&](const Rect& area) {
        return QRectF(at(area.x, area.y), QSizeF(area.xSize * scale, area.ySize * scale));
    };
    const QColor ink = palette().color(QPalette::Text);
    painter.setPen(QPen(ink, 0));
    painter.drawRect(box({0, 0, width_, height_}));
    // Set after the sheet's outline is drawn, so only the pieces are filled.
    painter.setBrush(palette().color(QPalette::AlternateBase));
    for (const PlacedArea& piece : pieces_) {
        painter.drawRect(box(piece.area));
    }
    // The cuts in a colour of their own, each numbered at its middle.
    const QColor cutColour(Qt::red);
    int number = 0;
    for (const Cut& cut : cuts_) {
        const bool across = cut.direction == CutDirection::Horizontal;
        // The line runs along the middle of the cut's thickness, measured from its part's edge:
        // position 300 and thickness 4 in a part at 100 give 402.
        const double middle = cut.position + cut.thickness / 2;
        const QPointF from =
            across ? at(cut.part.x, cut.part.y + middle) : at(cut.part.x + middle, cut.part.y);
        const QPointF to = across ? at(cut.part.right(), cut.part.y + middle)
                                  : at(cut.part.x + middle, cut.part.bottom());
        painter.setPen(QPen(cutColour, 2));
        painter.drawLine(from, to);
        const QString label = QString::number(++number);
        const QRectF text = painter.fontMetrics().boundingRect(label).adjusted(-2, 0, 2, 0);
        const QRectF tag(QPointF(0, 0), text.size());
        QRectF placed = tag.translated((from + to) / 2 - tag.center());
        // Clears the line behind the number to keep it readable, so the line must be drawn first.
        painter.fillRect(placed, palette().color(QPalette::Base));
        painter.setPen(cutColour);
        painter.drawText(placed, Qt::AlignCenter, label);
    }
}

} // namespace korvan::ui
