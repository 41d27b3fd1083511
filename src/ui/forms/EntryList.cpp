/*
 * Turns a double-click and Enter alike into a call of choose, which each subclass defines, and
 * leaves other keys to QListWidget.
 */
#include "ui/forms/EntryList.h"

#include <QKeyEvent>

namespace korvan::ui {

EntryList::EntryList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](const QListWidgetItem* item) { choose(item); });
}

void EntryList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        choose(currentItem());
        // Passed on, Enter could press the dialog's default button.
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

} // namespace korvan::ui
