/*
 * Builds the Parts window and joins the table view, its model and the job. The click methods read
 * the current cell and the selection from the view and call the model, which hands the edit to the
 * job. The result comes back through WindowJob::partsChanged, where the window renews its note and
 * drops the sort mark unless its own sort is running. sorting_ and pasteNote_ carry what that
 * handler needs to know from one method to the next, so the order in which they are set matters.
 */
#include "PartsWindow.h"

#include "MessageBox.h"
#include "PartsTableModel.h"
#include "PartsTableView.h"
#include "WindowJob.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QLabel>
#include <QPushButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

namespace korvan::ui {

namespace {

QPushButton* Button(QWidget* parent, const QString& text, const char* name) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // QDialog makes its buttons auto-default, so Enter could press one of them; here Enter belongs
    // to the table.
    button->setAutoDefault(false);
    return button;
}

// The keys of the window's table work wherever the focus is in the window;
// an open cell editor takes its own (Ctrl+C, Ctrl+Z in its text) first.
void ForTheWindow(QAction* action, const QKeySequence& key) {
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
}

} // namespace

PartsWindow::PartsWindow(WindowJob& job, QWidget* parent) : QDialog(parent), job_(job) {
    setObjectName(QStringLiteral("PartsWindow"));
    setWindowTitle(QStringLiteral("Parts"));
    // The window is the Qt parent of the model and the widgets and deletes them with itself; the
    // job is only referred to.
    model_ = new PartsTableModel(job, this);
    Table = new PartsTableView(this);
    Table->setObjectName(QStringLiteral("Table"));
    Table->setModel(model_);
    // The context menu is made of the actions added to the table below, in the order they are
    // added.
    Table->setContextMenuPolicy(Qt::ActionsContextMenu);
    QHeaderView* headings = Table->horizontalHeader();
    headings->setSectionsClickable(true);
    // Every column as wide as its longest value; the note takes what is left.
    headings->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for all columns, which would overwrite it, and needs the model set
    // above, since the header has no sections without one.
    headings->setSectionResizeMode(static_cast<int>(PartField::Note), QHeaderView::Stretch);
    connect(headings, &QHeaderView::sectionClicked, this, &PartsWindow::heading_Click);
    // Room for about 110 letters x across and 20 lines of text down.
    Table->setMinimumSize(Table->fontMetrics().horizontalAdvance(QString(110, QLatin1Char('x'))),
                          Table->fontMetrics().lineSpacing() * 20);
    // After the edit that was refused has ended, so that no box opens while
    // the cell's editor is closing.
    connect(
        model_, &PartsTableModel::refused, this,
        [this](const QString& text) {
            MessageBox::critical(this, text);
            // Typing goes on where it was, the window's keys with it.
            activateWindow();
            Table->setFocus();
        },
        Qt::QueuedConnection);
    // The model connected itself to this signal in its constructor. Qt calls slots in the order
    // they were connected, so the table has its new rows before the window's handler runs.
    connect(&job_, &WindowJob::partsChanged, this, &PartsWindow::partsChanged);

    // The stack enables and disables these two actions itself and adds the name of the edit to
    // their text.
    QAction* undo = job_.undoStack().createUndoAction(this, QStringLiteral("&Undo"));
    undo->setObjectName(QStringLiteral("UndoInParts"));
    ForTheWindow(undo, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo = job_.undoStack().createRedoAction(this, QStringLiteral("&Redo"));
    redo->setObjectName(QStringLiteral("RedoInParts"));
    ForTheWindow(redo, QKeySequence(Qt::CTRL | Qt::Key_Y));
    Table->addAction(command(QStringLiteral("&Copy"), "CopyCells",
                             QKeySequence(Qt::CTRL | Qt::Key_C), &PartsWindow::copy_Click));
    Table->addAction(command(QStringLiteral("&Paste"), "PasteCells",
                             QKeySequence(Qt::CTRL | Qt::Key_V), &PartsWindow::paste_Click));
    for (QAction* action : {undo, redo}) {
        // The window needs the actions for their shortcuts and the table needs them for its menu.
        // For copy and paste, command has already done the first.
        addAction(action);
        Table->addAction(action);
    }

    AddRow = Button(this, QStringLiteral("&Add row"), "AddRow");
    RemoveRow = Button(this, QStringLiteral("&Remove row"), "RemoveRow");
    Close = Button(this, QStringLiteral("Close"), "Close");
    connect(AddRow, &QPushButton::clicked, this, &PartsWindow::addRow_Click);
    connect(RemoveRow, &QPushButton::clicked, this, &PartsWindow::removeRow_Click);
    connect(Close, &QPushButton::clicked, this, &QDialog::close);
    Note = new QLabel(this);
    Note->setObjectName(QStringLiteral("Note"));
    Note->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(AddRow);
    buttons->addWidget(RemoveRow);
    buttons->addStretch(1);
    buttons->addWidget(Close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Table, 1);
    layout->addWidget(Note);
    layout->addLayout(buttons);
    // Comes after the label has been made, because it writes into it.
    showNote();
}

// Makes an action whose shortcut works in the whole window and runs the given method. The caller
// adds it to the table as well if it belongs in the context menu.
QAction* PartsWindow::command(const QString& text, const char* name, const QKeySequence& key,
                              void (PartsWindow::*run)()) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    ForTheWindow(action, key);
    addAction(action);
    connect(action, &QAction::triggered, this, run);
    return action;
}

void PartsWindow::showWindow() {
    show();
    raise();
    activateWindow();
    Table->setFocus();
    // Only a table without a current cell is sent to the top, so reopening the window keeps the
    // place. Cell 0, 0 exists even without parts, as the new row.
    if (!Table->currentIndex().isValid()) {
        Table->setCurrentIndex(model_->index(0, 0));
    }
}

void PartsWindow::addRow_Click() {
    // No part is added yet: the model does that once enough has been typed into the new row.
    Table->setCurrentIndex(model_->index(model_->newRow(), static_cast<int>(PartField::Name)));
    Table->setFocus();
}

void PartsWindow::removeRow_Click() {
    std::vector<int> rows;
    // This gives one entry for each chosen cell, so a row can occur several times; removeParts
    // drops the repeats.
    for (const QModelIndex& index : Table->selectionModel()->selectedIndexes()) {
        rows.push_back(index.row());
    }
    if (rows.empty() && Table->currentIndex().isValid()) {
        rows.push_back(Table->currentIndex().row());
    }
    model_->removeParts(rows);
}

// The chosen cells as one block: from the first chosen row and column to the
// last, the new row left out; the current cell when none is chosen.
void PartsWindow::copy_Click() {
    QModelIndexList chosen = Table->selectionModel()->selectedIndexes();
    if (chosen.isEmpty() && Table->currentIndex().isValid()) {
        chosen << Table->currentIndex();
    }
    if (chosen.isEmpty()) {
        return;
    }
    // The results are iterators into chosen, which must not change while they are in use. Cells at
    // row 1, column 2 and row 3, column 0 give rows 1 to 3 and columns 0 to 2, with the cells
    // between them copied too.
    const auto [top, bottom] =
        std::minmax_element(chosen.begin(), chosen.end(),
                            [](const auto& a, const auto& b) { return a.row() < b.row(); });
    const auto [left, right] =
        std::minmax_element(chosen.begin(), chosen.end(),
                            [](const auto& a, const auto& b) { return a.column() < b.column(); });
    // With 3 parts the new row is 3. Choosing rows 1 to 3 gives min(3, 2) - 1 + 1 = 2 rows;
    // choosing only the new row gives 0, and the clipboard keeps what it had.
    const int rows = std::min(bottom->row(), model_->newRow() - 1) - top->row() + 1;
    if (rows <= 0) {
        return;
    }
    QApplication::clipboard()->setText(model_->copy(top->row(), rows,
                                                    static_cast<PartField>(left->column()),
                                                    right->column() - left->column() + 1));
}

// At the current cell; the cells pasted are chosen afterwards.
void PartsWindow::paste_Click() {
    const QModelIndex at = Table->currentIndex();
    const int row = at.isValid() ? at.row() : 0;
    const int column = at.isValid() ? at.column() : 0;
    const auto block =
        model_->paste(row, static_cast<PartField>(column), QApplication::clipboard()->text());
    // The model has already sent the reason through refused, and the message box follows from
    // there.
    if (!block) {
        return;
    }
    QItemSelection cells;
    // Column by column, because the fields come as a list and not as a range.
    for (PartField field : block->fields) {
        const int k = static_cast<int>(field);
        cells.select(model_->index(block->firstRow, k),
                     model_->index(block->firstRow + block->rows - 1, k));
    }
    // Setting the current cell also selects it alone, so the block is selected afterwards; the
    // other way round only one cell would stay chosen.
    Table->setCurrentIndex(model_->index(block->firstRow, static_cast<int>(block->fields.front())));
    Table->selectionModel()->select(cells, QItemSelectionModel::ClearAndSelect);
    if (!block->leftOut.isEmpty()) {
        // Set after the paste, because partsChanged clears pasteNote_. Left-out headings Colour
        // and Price read as "Colour", "Price" with "they were".
        pasteNote_ = QStringLiteral("The table has no column for the pasted \"%1\"; %2 left out.")
                         .arg(block->leftOut.join(QStringLiteral("\", \"")),
                              block->leftOut.size() == 1 ? QStringLiteral("it was")
                                                         : QStringLiteral("they were"));
        showNote();
    }
}

void PartsWindow::heading_Click(int column) {
    const auto field = static_cast<PartField>(column);
    // A first click finds sortedBy_ empty and sorts ascending, a second on the same heading
    // descending, a third ascending again. Another heading starts ascending.
    descending_ = sortedBy_ == field && !descending_;
    // Keeps partsChanged from taking this sort for a foreign edit and forgetting the sorted
    // column.
    sorting_ = true;
    model_->sortBy(field, descending_);
    sorting_ = false;
    sortedBy_ = field;
    Table->horizontalHeader()->setSortIndicatorShown(true);
    Table->horizontalHeader()->setSortIndicator(column, descending_ ? Qt::DescendingOrder
                                                                    : Qt::AscendingOrder);
}

// Another edit may leave the parts out of the order last sorted on: the
// heading stops saying so.
void PartsWindow::partsChanged() {
    if (!sorting_) {
        // With the column forgotten, the next click on any heading sorts ascending.
        sortedBy_.reset();
        Table->horizontalHeader()->setSortIndicatorShown(false);
    }
    pasteNote_.clear();
    showNote();
}

void PartsWindow::showNote() {
    const std::vector<JobPart>& parts = job_.parts();
    // Parts with quantities 2, 5 and 1 give "3 parts, 8 pieces."
    int pieces = 0;
    for (const JobPart& part : parts) {
        pieces += part.quantity;
    }
    QString note = QStringLiteral("%1 parts, %2 pieces.").arg(parts.size()).arg(pieces);
    if (parts.size() > WindowJob::GridParts) {
        note += QStringLiteral(" The grid shows the first %1; fewest sheets plans them all.")
                    .arg(WindowJob::GridParts);
    }
    if (!pasteNote_.isEmpty()) {
        note += QLatin1Char('\n') + pasteNote_;
    }
    Note->setText(note);
}

QString PartsWindow::note() const {
    return Note->text();
}

} // namespace korvan::ui
