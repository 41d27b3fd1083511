/*
 * Gives QTableView the Enter key of a spreadsheet. keyPressEvent handles Enter outside an editor
 * and closeEditor handles the end of an edit; both move on through goDown, which stays put on the
 * last row.
 */
#include "PartsTableView.h"

#include <QKeyEvent>

namespace korvan::ui {

PartsTableView::PartsTableView(QWidget* parent) : QTableView(parent) {
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);
}

void PartsTableView::goDown() {
    const QModelIndex current = currentIndex();
    if (current.isValid() && current.row() + 1 < model()->rowCount()) {
        setCurrentIndex(model()->index(current.row() + 1, current.column()));
    }
}

void PartsTableView::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, so that one is ignored; Enter with Shift or Ctrl
    // goes to the base class.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        state() != EditingState) {
        goDown();
        return;
    }
    QTableView::keyPressEvent(event);
}

// Enter in an editor ends it with the model's cache submitted.
void PartsTableView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // The base class closes the editor first, so that the current cell moves only after the edit
    // has ended.
    QTableView::closeEditor(editor, hint);
    if (hint == QAbstractItemDelegate::SubmitModelCache) {
        goDown();
    }
}

} // namespace korvan::ui
