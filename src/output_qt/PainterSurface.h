#pragma once

#include "output/DrawingSurface.h"
#include "output/Preview.h"
#include "output/RecordingSurface.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QRectF>
#include <memory>

class QPainter;
class QPaintDevice;

namespace korvan {

// Draws on a QPainter: twips become device units through the device's logical
// DPI; lines are solid, one pixel wide on screens (cosmetic), in the given
// colour; text in the given font. On printers and in PDF, lines and text stay
// vector. clear() fills with the background colour.
//
// An extra placement scales the twips and shifts the result, so that a page
// can be fitted to a printer's page with its proportions kept; the font is
// scaled with it. The painter must stay active while the surface is used.
class PainterSurface : public DrawingSurface {
public:
    PainterSurface(QPainter& painter, QColor foreground, QColor background, QFont font);

    // Device point = offset + twips x scale x logical DPI / 1440. Also scales
    // the font by `scale`.
    void setPlacement(double scale, QPointF offset);
    // The area clear() fills, in device units; by default the whole device.
    void setClearArea(QRectF area) { clearArea_ = area; }

    void clear() override;
    void line(PointF from, PointF to) override;
    void lineBy(float dx, float dy) override;
    void setPosition(PointF position) override { position_ = position; }
    PointF position() const override { return position_; }
    void print(const std::string& text) override;
    void setInk(Ink ink) override;
    void fill(PointF topLeft, float width, float height, Ink ink) override;
    float textWidth(const std::string& text) const override;
    float lineHeight() const override;

    // The colour of an ink other than Plain: by default red cuts, light grey
    // pieces and the background as paper.
    void setInkColour(Ink ink, QColor colour);

    QPointF toDevice(PointF twips) const;

private:
    double twipsToDeviceY() const;
    void applyFont();
    QColor colourOf(Ink ink) const;

    QPainter& painter_;
    QColor foreground_;
    QColor background_;
    QFont baseFont_;
    QFont font_;
    std::unique_ptr<QFontMetricsF> metrics_; // of font_ on the device, made once per font
    double unitsPerTwipX_ = 1;
    double unitsPerTwipY_ = 1;
    double scale_ = 1;
    QPointF offset_;
    QRectF clearArea_;
    PointF position_;
    Ink ink_ = Ink::Plain;
    QColor cutColour_{Qt::red};
    QColor shadeColour_{235, 235, 235};
};

// The fitting that setPlacement() takes to show a page of `pageTwips` inside
// `target` (device units) as large as possible with its proportions kept,
// centred, on a device with the given logical DPI.
struct FittedPlacement {
    double scale = 1;
    QPointF offset;
};
FittedPlacement FitPage(BoxSize pageTwips, QRectF target, double dpiX, double dpiY);

// Measures texts as `font` draws them on `device` (unscaled), in twips: for
// a recording whose drawing is shown there, so that its labels are kept to
// the room they really take. The device must outlive the measure.
RecordingSurface::Measure TextMeasure(const QFont& font, const QPaintDevice& device);

} // namespace korvan
