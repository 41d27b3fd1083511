#include "ui/forms/PreviewBox.h"

#include "output/Preview.h"
#include "output_qt/PainterSurface.h"

#include <QKeyEvent>
#include <QPainter>

namespace korvan::ui {

PreviewBox::PreviewBox(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Labels and names are kept to the room they take in the box's font.
    drawing_.setMetrics(RecordingSurface::DefaultLineHeight, [this](const std::string& text) {
        return TextMeasure(font(), *this)(text);
    });
}

QColor PreviewBox::drawingColour() const {
    return palette().color(QPalette::Base);
}

QColor PreviewBox::backgroundColour() const {
    return palette().color(QPalette::WindowText);
}

void PreviewBox::drawLayout(const Layout& layout, const std::function<bool()>& readyForNext,
                            ProgressSink* progress) {
    layout_ = &layout;
    // The user sees each master plate before being asked about the next.
    auto showThenAsk = [&] {
        update();
        return readyForNext();
    };
    sheet_ = DrawPreview(layout, drawing_, showThenAsk, progress);
    update();
}

bool PreviewBox::showSheet(int sheet) {
    if (layout_ == nullptr || sheet < 1 || sheet > layout_->SheetCount) {
        return false;
    }
    DrawPreviewSheet(*layout_, sheet, drawing_);
    sheet_ = sheet;
    update();
    return true;
}

// Page Down and Page Up look through the master plates of the last layout.
void PreviewBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_PageDown) {
        showSheet(sheet_ + 1);
    } else if (event->key() == Qt::Key_PageUp) {
        showSheet(sheet_ - 1);
    } else {
        QFrame::keyPressEvent(event);
        return;
    }
    event->accept();
}

// The drawing's origin is the top-left corner inside the border.
void PreviewBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.fillRect(inside, backgroundColour());
    painter.setClipRect(inside);
    PainterSurface surface(painter, drawingColour(), backgroundColour(), font());
    surface.setPlacement(1.0, inside.topLeft());
    surface.setClearArea(inside);
    drawing_.replay(surface);
    painter.setClipping(false);
    drawFrame(&painter);
}

} // namespace korvan::ui
