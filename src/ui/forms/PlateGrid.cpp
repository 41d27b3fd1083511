/*
 * A table of read-only cells that hands typed characters to its owner through a signal instead of
 * editing anything itself. The constructor puts an item at every position, and setCellText and
 * cellText rely on that: they use the item without a null test, so the row and column must lie
 * inside the size given at construction.
 */
#include "ui/forms/PlateGrid.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace korvan::ui {

PlateGrid::PlateGrid(int rows, int columns, QWidget* parent) : QTableWidget(rows, columns, parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // With this off, Tab leaves the grid for the next control instead of stepping from cell to
    // cell.
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setItem(row, column, item);
        }
    }
    setCurrentCell(0, 0);
}

void PlateGrid::setCellText(int row, int column, const QString& text) {
    item(row, column)->setText(text);
}

QString PlateGrid::cellText(int row, int column) const {
    return item(row, column)->text();
}

// Keys that type a character (Backspace, Enter and Esc included) go to the
// owner; Tab still moves the focus and Delete types nothing.
void PlateGrid::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    const bool moves = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (text.isEmpty() || moves || event->key() == Qt::Key_Delete) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Only the first UTF-16 unit is sent. front() needs a non-empty text, which the test above
    // ensures.
    emit characterTyped(text.front());
}

} // namespace korvan::ui
