/*
 * Paints a page by replaying a recorded drawing over a filled background. The recording is held by
 * reference, so it must outlive the widget, and a changed recording appears at the next repaint.
 */
#include "ui/forms/PrintPageView.h"

#include "output_qt/PaintPrintPage.h"
#include "output_qt/PainterSurface.h"

#include <QPainter>

namespace korvan::ui {

PrintPageView::PrintPageView(const RecordingSurface& drawing, QWidget* parent)
    : QWidget(parent), drawing_(drawing) {
    setAutoFillBackground(false);
}

void PrintPageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor background = palette().color(QPalette::Base);
    painter.fillRect(rect(), background);
    PainterSurface surface(painter, palette().color(QPalette::Text), background, OutputFont());
    drawing_.replay(surface);
}

} // namespace korvan::ui
