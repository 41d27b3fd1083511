#pragma once

#include "files/PartCells.h"

#include <QDialog>
#include <QString>
#include <optional>

class QAction;
class QLabel;
class QPushButton;

namespace korvan::ui {

class PartsTableModel;
class PartsTableView;
class WindowJob;

// The "Parts" window (Layout > Parts..., Ctrl+T): the job's whole parts
// table, every column of every part, typed into as a spreadsheet. Rows are
// added by typing into the last one and removed with Remove row; a click on
// a column's heading sorts the parts by it (again: the other way round).
// Ctrl+V pastes cells copied from a spreadsheet at the current cell, Ctrl+C
// copies the cells chosen as a spreadsheet takes them. Each of these is one
// edit of the job's parts, which Ctrl+Z undoes and Ctrl+Y redoes, here as
// in the grid: both show the same parts.
class PartsWindow : public QDialog {
    Q_OBJECT

public:
    PartsWindow(WindowJob& job, QWidget* parent);

    void showWindow();
    void addRow_Click();
    void removeRow_Click();
    void copy_Click();
    void paste_Click();
    void heading_Click(int column);

    PartsTableView* table() const { return Table; }
    PartsTableModel& model() const { return *model_; }
    QString note() const;

private:
    QAction* command(const QString& text, const char* name, const QKeySequence& key,
                     void (PartsWindow::*run)());
    void partsChanged();
    void showNote();

    WindowJob& job_;
    PartsTableModel* model_ = nullptr;
    PartsTableView* Table = nullptr;    // the parts, one a row, and the new row
    QPushButton* AddRow = nullptr;      // goes to the new row at the end
    QPushButton* RemoveRow = nullptr;   // removes the parts of the chosen cells
    QPushButton* Close = nullptr;       // hides the window; the parts stay
    QLabel* Note = nullptr;             // how many parts and pieces, and what the grid shows
    std::optional<PartField> sortedBy_; // the column last sorted on, while the order holds
    bool descending_ = false;
    bool sorting_ = false; // the parts are changing by this window's sort
    QString pasteNote_;    // what the last paste left out, until the next edit
};

} // namespace korvan::ui
