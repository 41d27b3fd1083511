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
    applyFont();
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
    metrics_ = std::make_unique<QFontMetricsF>(font_, painter_.device());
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
    // A cut stands out at twice that.
    QPen pen(colourOf(ink_), ink_ == Ink::Cut ? 2 : 1, Qt::SolidLine);
    pen.setCosmetic(true);
    painter_.setPen(pen);
    painter_.drawLine(toDevice(from), toDevice(to));
    position_ = to;
}

void PainterSurface::lineBy(float dx, float dy) {
    line(position_, {position_.x + dx, position_.y + dy});
}

void PainterSurface::print(const std::string& text) {
    const QFontMetricsF& metrics = *metrics_;
    const QPointF topLeft = toDevice(position_);
    painter_.setFont(font_);
    painter_.setPen(colourOf(ink_));
    painter_.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()),
                      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    position_ = {0, position_.y + static_cast<float>(metrics.lineSpacing() / twipsToDeviceY())};
}

void PainterSurface::setInk(Ink ink) {
    ink_ = ink;
}

void PainterSurface::fill(PointF topLeft, float width, float height, Ink ink) {
    const QPointF from = toDevice(topLeft);
    const QPointF to = toDevice({topLeft.x + width, topLeft.y + height});
    painter_.fillRect(QRectF(from, to), colourOf(ink));
}

float PainterSurface::textWidth(const std::string& text) const {
    const double width = metrics_->horizontalAdvance(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    return static_cast<float>(width / (unitsPerTwipX_ * scale_));
}

float PainterSurface::lineHeight() const {
    return static_cast<float>(metrics_->lineSpacing() / twipsToDeviceY());
}

void PainterSurface::setInkColour(Ink ink, QColor colour) {
    if (ink == Ink::Cut)
        cutColour_ = colour;
    else if (ink == Ink::PieceShade)
        shadeColour_ = colour;
    else if (ink == Ink::Paper)
        background_ = colour;
    else
        foreground_ = colour;
}

QColor PainterSurface::colourOf(Ink ink) const {
    switch (ink) {
    case Ink::Cut:
        return cutColour_;
    case Ink::PieceShade:
        return shadeColour_;
    case Ink::Paper:
        return background_;
    case Ink::Plain:
        break;
    }
    return foreground_;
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

RecordingSurface::Measure TextMeasure(const QFont& font, const QPaintDevice& device) {
    const QPaintDevice* on = &device;
    return [font, on](const std::string& text) {
        const QFontMetricsF metrics(font, on);
        const double width = metrics.horizontalAdvance(
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        return static_cast<float>(width * TwipsPerInch / on->logicalDpiX());
    };
}

} // namespace korvan
