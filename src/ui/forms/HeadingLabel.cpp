#include "ui/forms/HeadingLabel.h"

#include <QMouseEvent>

namespace korvan::ui {

HeadingLabel::HeadingLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void HeadingLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

// A click is a press and a release of the left button over the heading.
void HeadingLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) {
        emit clicked();
    }
}

} // namespace korvan::ui
