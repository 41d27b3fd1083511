#pragma once

#include "output/DrawingSurface.h"
#include "output/Preview.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>

class QPainter;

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

    QPointF toDevice(PointF twips) const;

private:
    double twipsToDeviceY() const;
    void applyFont();

    QPainter& painter_;
    QColor foreground_;
    QColor background_;
    QFont baseFont_;
    QFont font_;
    double unitsPerTwipX_ = 1;
    double unitsPerTwipY_ = 1;
    double scale_ = 1;
    QPointF offset_;
    QRectF clearArea_;
    PointF position_;
};

// The fitting that setPlacement() takes to show a page of `pageTwips` inside
// `target` (device units) as large as possible with its proportions kept,
// centred, on a device with the given logical DPI.
struct FittedPlacement {
    double scale = 1;
    QPointF offset;
};
FittedPlacement FitPage(BoxSize pageTwips, QRectF target, double dpiX, double dpiY);

} // namespace korvan
