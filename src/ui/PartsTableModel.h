#pragma once

#include "files/Job.h"
#include "files/PartCells.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace korvan::ui {

class WindowJob;

// The job's parts as the Parts window's table: one row a part in the job's
// order, the columns of PartField, and a last row to type a new part into.
// Every change goes to the job's owner as one edit (WindowJob::setParts), so
// that it is undone as one, in this table as in the grid; the table follows
// the owner's parts whoever changed them. A typed value that does not read
// changes nothing and is refused with the reason (`refused`). The new row
// keeps what is typed into it until it has a quantity, a length and a width;
// then it is a part.
class PartsTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    PartsTableModel(WindowJob& job, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The row to type a new part into: after the last part.
    int newRow() const;
    // What has been typed into the new row so far.
    bool newRowTyped() const;

    // The edits of the Parts window, each one edit of the job's parts.
    // Removing the new row clears what was typed into it; no part changes.
    void removeParts(const std::vector<int>& rows);
    void sortBy(PartField field, bool descending);
    // Pastes a spreadsheet's cells at a cell (PasteCells); the cells they
    // went into, or nothing when they were refused.
    struct Block {
        int firstRow = 0;
        int rows = 0;
        std::vector<PartField> fields;
        QStringList leftOut; // the header row's columns the table has no place for
    };
    std::optional<Block> paste(int row, PartField column, const QString& text);
    // The cells of the rows and columns as tab-separated text, the new row
    // left out.
    QString copy(int firstRow, int rows, PartField first, int fields) const;

signals:
    // A typed or pasted value was refused: the message says why.
    void refused(const QString& text);

private:
    void follow();
    bool setNewRowCell(PartField field, const QString& text);
    const std::vector<JobPart>& parts() const;

    WindowJob& job_;
    // Null once the job is gone: the main window ends it before this table,
    // which its closing view may still read.
    QPointer<WindowJob> alive_;
    int shownRows_ = 0;                                 // the rows the view knows of
    std::array<QString, PartFieldCount> newRowTexts_{}; // typed into the new row
};

} // namespace korvan::ui
