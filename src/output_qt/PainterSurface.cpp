#include "PainterSurface.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>

namespace korvan {

namespace {

constexpr double TwipsPerInch = 1440;

} // namespace

PainterSurface::PainterSurface(QPainter& painter, QColor foreground, QColor background, QFont font)
    : painter_(painter), foreground_(foreground), background_(background),
      baseFont_(std::move(font)), font_(baseFont_) {
    const QPaintDevice* device = painter_.device();
    unitsPerTwipX_ = device->logicalDpiX() / TwipsPerInch;
    unitsPerTwipY_ = device->logicalDpiY() / TwipsPerInch;
    clearArea_ = QRectF(0, 0, device->width(), device->height());
}

void PainterSurface::setPlacement(double scale, QPointF offset) {
    scale_ = scale;
    offset_ = offset;
    applyFont();
}

void PainterSurface::applyFont() {
    font_ = baseFont_;
    if (baseFont_.pointSizeF() > 0)
        font_.setPointSizeF(baseFont_.pointSizeF() * scale_);
    else if (baseFont_.pixelSize() > 0)
        font_.setPixelSize(std::max(1, qRound(baseFont_.pixelSize() * scale_)));
}

QPointF PainterSurface::toDevice(PointF twips) const {
    return offset_ + QPointF(twips.x * unitsPerTwipX_ * scale_, twips.y * unitsPerTwipY_ * scale_);
}

void PainterSurface::clear() {
    painter_.fillRect(clearArea_, background_);
    position_ = {};
}

void PainterSurface::line(PointF from, PointF to) {
    // One pixel on screens whatever the placement; the finest line on paper.
    QPen pen(foreground_, 1, Qt::SolidLine);
    pen.setCosmetic(true);
    painter_.setPen(pen);
    painter_.drawLine(toDevice(from), toDevice(to));
    position_ = to;
}

void PainterSurface::lineBy(float dx, float dy) {
    line(position_, {position_.x + dx, position_.y + dy});
}

void PainterSurface::print(const std::string& text) {
    const QFontMetricsF metrics(font_, painter_.device());
    const QPointF topLeft = toDevice(position_);
    painter_.setFont(font_);
    painter_.setPen(foreground_);
    painter_.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()),
                      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    position_ = {0, position_.y + static_cast<float>(metrics.lineSpacing() / twipsToDeviceY())};
}

double PainterSurface::twipsToDeviceY() const {
    return unitsPerTwipY_ * scale_;
}

FittedPlacement FitPage(BoxSize pageTwips, QRectF target, double dpiX, double dpiY) {
    const double width = pageTwips.width * dpiX / TwipsPerInch;
    const double height = pageTwips.height * dpiY / TwipsPerInch;
    FittedPlacement fitted;
    if (width <= 0 || height <= 0)
        return fitted;
    fitted.scale = std::min(target.width() / width, target.height() / height);
    fitted.offset = target.topLeft() + QPointF((target.width() - width * fitted.scale) / 2,
                                               (target.height() - height * fitted.scale) / 2);
    return fitted;
}

} // namespace korvan
