/*
 * Stores one master plate's size, pieces and cuts, and hands them to the shared diagram code at
 * each repaint together with the room the widget has at that moment. Nothing worked out for
 * painting is kept, so a resize or a new palette needs no extra handling.
 */
#include "ui/job/CutDrawing.h"

#include "output/CutDiagram.h"
#include "output_qt/PaintPrintPage.h"
#include "output_qt/PainterSurface.h"

#include <QPainter>

namespace korvan::ui {

namespace {
constexpr int Margin = 8;
constexpr double TwipsPerInch = 1440;
} // namespace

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

// Drawn by the same code as the printed cut pages, so the window and the
// paper show the same numbers at the same cuts.
void CutDrawing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor paper = palette().color(QPalette::Base);
    painter.fillRect(rect(), paper);
    const QRectF room = QRectF(rect()).adjusted(Margin, Margin, -Margin, -Margin);
    PainterSurface surface(painter, palette().color(QPalette::Text), paper, OutputFont());
    surface.setInkColour(Ink::PieceShade, palette().color(QPalette::AlternateBase));
    surface.setPlacement(1, room.topLeft());
    // The diagram takes its room in twips, the widget measures in pixels. At 96 dpi one pixel is
    // 1440 / 96 = 15 twips, so a widget 320 pixels wide, 304 inside the margins, passes 4560.
    const double twipsX = TwipsPerInch / logicalDpiX();
    const double twipsY = TwipsPerInch / logicalDpiY();
    DrawCutDiagram(
        surface, {{0, 0, width_, height_}, pieces_, cuts_}, {0, 0},
        {static_cast<float>(room.width() * twipsX), static_cast<float>(room.height() * twipsY)});
}

} // namespace korvan::ui
