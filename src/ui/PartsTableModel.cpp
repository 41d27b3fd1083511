/*
 * Shows the job's parts to a Qt view and turns each edit of them into a whole new list: a copy of
 * parts() is changed and handed to WindowJob::setParts with a text naming the edit. The model
 * stores no parts of its own; partsChanged leads to follow, which tells the view about rows and
 * values. shownRows_ is the row count last told to the view, while newRow() is read from the job
 * at once, so the two can differ until follow has run.
 */
#include "PartsTableModel.h"

#include "WindowJob.h"
#include "files/PartCellReader.h"
#include "files/PastedCells.h"

#include <algorithm>

namespace korvan::ui {

namespace {

constexpr int Columns = static_cast<int>(PartFieldCount);

// Column numbers and PartField values are the same numbers. There is no check here, so the caller
// must pass a column from 0 to Columns - 1.
PartField FieldOf(int column) {
    return static_cast<PartField>(column);
}

bool IsNumber(PartField field) {
    return field == PartField::Quantity || field == PartField::Length || field == PartField::Width;
}

QString Heading(PartField field) {
    return QString::fromLatin1(PartFieldHeading(field));
}

// A line of 0 means that the problem belongs to no single row, and the message then starts with
// the reason itself.
QString Where(const PartsListProblem& problem) {
    return problem.line > 0 ? QStringLiteral("Row %1: ").arg(problem.line) : QString();
}

} // namespace

PartsTableModel::PartsTableModel(WindowJob& job, QObject* parent)
    : QAbstractTableModel(parent), job_(job), alive_(&job) {
    // One more than the parts, for the new row: a job without parts still has one row to type
    // into.
    shownRows_ = static_cast<int>(parts().size()) + 1;
    connect(&job_, &WindowJob::partsChanged, this, &PartsTableModel::follow);
}

const std::vector<JobPart>& PartsTableModel::parts() const {
    static const std::vector<JobPart> none;
    // job_ must not be touched once alive_ is null. The empty list is static because a reference
    // to it is returned.
    return alive_ ? job_.parts() : none;
}

int PartsTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and the cells of a flat table have no rows below them.
    return parent.isValid() ? 0 : shownRows_;
}

int PartsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Columns;
}

int PartsTableModel::newRow() const {
    return static_cast<int>(parts().size());
}

bool PartsTableModel::newRowTyped() const {
    return std::any_of(newRowTexts_.begin(), newRowTexts_.end(),
                       [](const QString& text) { return !text.isEmpty(); });
}

QVariant PartsTableModel::data(const QModelIndex& index, int role) const {
    // The view may still know more rows than the job has. When 5 parts become 3, shownRows_ stays
    // 6 until follow runs, and rows 4 and 5 must give nothing instead of reading past the end of
    // parts().
    if (!index.isValid() || index.row() > newRow()) {
        return {};
    }
    const PartField field = FieldOf(index.column());
    const auto row = static_cast<std::size_t>(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return index.row() == newRow() ? newRowTexts_[static_cast<std::size_t>(field)]
                                       : QString::fromStdString(PartCellText(parts()[row], field));
    case Qt::TextAlignmentRole:
        return IsNumber(field) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    case Qt::ToolTipRole:
        if (index.row() == newRow()) {
            return QStringLiteral("A new part: it is added once it has a quantity, a length "
                                  "and a width.");
        }
        // alive_ is tested first, because the view can ask for data after the job is gone.
        if (alive_ && job_.rowOfPart(row) < 0) {
            return QStringLiteral("The grid shows the first %1 parts; this one is planned by "
                                  "fewest sheets only.")
                .arg(WindowJob::GridParts);
        }
        return {};
    default:
        return {};
    }
}

QVariant PartsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Horizontal) {
        return section >= 0 && section < Columns ? Heading(FieldOf(section)) : QVariant();
    }
    return section == newRow() ? QStringLiteral("*") : QString::number(section + 1);
}

Qt::ItemFlags PartsTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

bool PartsTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || index.row() > newRow()) {
        return false;
    }
    const PartField field = FieldOf(index.column());
    const QString text = value.toString();
    if (index.row() == newRow()) {
        return setNewRowCell(field, text);
    }
    // The value is read into a copy, so a refused one leaves the job's list untouched and makes no
    // edit.
    std::vector<JobPart> changed = parts();
    JobPart& part = changed[static_cast<std::size_t>(index.row())];
    if (const auto reason = PartCellReader().set(part, field, text.toStdString())) {
        // The two texts go into one arg call, so that a percent sign and digit inside the reason
        // is not taken for a place to fill.
        emit refused(QStringLiteral("The value cannot be used\r\nRow %1, %2: %3\r\nType it "
                                    "again; the part was left as it was.")
                         .arg(index.row() + 1)
                         .arg(Heading(field), QString::fromStdString(*reason)));
        return false;
    }
    job_.setParts(std::move(changed),
                  QStringLiteral("Type the %1 of row %2").arg(Heading(field)).arg(index.row() + 1));
    return true;
}

// Each value is read as it is typed; the part is added once it has what every
// part needs, with everything typed into the row so far.
bool PartsTableModel::setNewRowCell(PartField field, const QString& text) {
    const PartCellReader reader;
    // This part only tests the value at first; a text gets into newRowTexts_ only after the reader
    // has taken it.
    JobPart part;
    if (const auto reason = reader.set(part, field, text.toStdString())) {
        emit refused(QStringLiteral("The value cannot be used\r\nThe new part, %1: %2\r\nType it "
                                    "again; the new part was left as it was.")
                         .arg(Heading(field), QString::fromStdString(*reason)));
        return false;
    }
    // Trimmed, so that a text of blanks counts as empty in the check below.
    newRowTexts_[static_cast<std::size_t>(field)] = text.trimmed();
    const QModelIndex cell = index(newRow(), static_cast<int>(field));
    emit dataChanged(cell, cell);
    // The order of typing is free. With quantity 2 and length 500 typed, the width is still empty
    // and the texts just wait; typing width 300 passes the loop and adds the part.
    for (PartField needed : {PartField::Quantity, PartField::Length, PartField::Width}) {
        if (newRowTexts_[static_cast<std::size_t>(needed)].isEmpty()) {
            return true;
        }
    }
    for (std::size_t k = 0; k < PartFieldCount; ++k) {
        reader.set(part, static_cast<PartField>(k), newRowTexts_[k].toStdString());
    }
    // Cleared before setParts, so that whatever reads the new row after the list has grown finds
    // it empty.
    newRowTexts_ = {};
    std::vector<JobPart> changed = parts();
    changed.push_back(std::move(part));
    job_.setParts(std::move(changed), QStringLiteral("Add a part"));
    return true;
}

void PartsTableModel::removeParts(const std::vector<int>& rows) {
    std::vector<JobPart> changed = parts();
    int removed = 0;
    std::vector<int> sorted = rows;
    // Highest row first, so that erasing one part does not shift those still to be erased. Several
    // chosen cells of a row name it more than once: 1, 4, 4 becomes 4, 4, 1 and then 4, 1.
    std::sort(sorted.rbegin(), sorted.rend());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    for (int row : sorted) {
        if (row >= 0 && row < newRow()) {
            changed.erase(changed.begin() + row);
            ++removed;
        } else if (row == newRow() && newRowTyped()) {
            // No part changes here, so the job sends no signal and the view has to be told
            // directly.
            newRowTexts_ = {};
            emit dataChanged(index(row, 0), index(row, Columns - 1));
        }
    }
    // Without a removed part no edit is made, and the undo list gets no empty step.
    if (removed > 0) {
        job_.setParts(std::move(changed), removed == 1
                                              ? QStringLiteral("Remove a part")
                                              : QStringLiteral("Remove %1 parts").arg(removed));
    }
}

void PartsTableModel::sortBy(PartField field, bool descending) {
    std::vector<JobPart> sorted = parts();
    SortParts(sorted, field, descending);
    job_.setParts(std::move(sorted), QStringLiteral("Sort by %1").arg(Heading(field)));
}

std::optional<PartsTableModel::Block> PartsTableModel::paste(int row, PartField column,
                                                             const QString& text) {
    // A negative row is pasted at row 0. The result holds either a problem or the complete new
    // list, so a refused paste never reaches setParts.
    auto pasted =
        PasteCells(parts(), static_cast<std::size_t>(std::max(row, 0)), column, text.toStdString());
    if (const auto* problem = std::get_if<PartsListProblem>(&pasted)) {
        emit refused(QStringLiteral("The cells cannot be pasted\r\n%1%2\r\nCorrect the cells and "
                                    "paste them again; the parts were left as they were.")
                         .arg(Where(*problem), QString::fromStdString(problem->reason)));
        return std::nullopt;
    }
    PastedParts& done = std::get<PastedParts>(pasted);
    Block block{static_cast<int>(done.firstRow), static_cast<int>(done.rows), done.fields, {}};
    for (const std::string& heading : done.leftOut) {
        block.leftOut << QString::fromStdString(heading);
    }
    job_.setParts(std::move(done.parts), QStringLiteral("Paste cells"));
    return block;
}

QString PartsTableModel::copy(int firstRow, int rows, PartField first, int fields) const {
    // The numbers become unsigned here, so the caller must not pass negative ones.
    return QString::fromStdString(PartCellsText(parts(), static_cast<std::size_t>(firstRow),
                                                static_cast<std::size_t>(rows), first,
                                                static_cast<std::size_t>(fields)));
}

// The table follows the parts whoever changed them; rows come and go at the
// end, so that the current cell and the selection stay where they were.
void PartsTableModel::follow() {
    const int rows = static_cast<int>(parts().size()) + 1;
    if (rows > shownRows_) {
        // rowCount answers from shownRows_, so it may change only between the begin and end calls.
        // Going from 3 parts to 5 takes it from 4 to 6 and inserts rows 4 and 5.
        beginInsertRows({}, shownRows_, rows - 1);
        shownRows_ = rows;
        endInsertRows();
    } else if (rows < shownRows_) {
        // From 5 parts to 3, rows is 4 and the rows 4 to 5 go.
        beginRemoveRows({}, rows, shownRows_ - 1);
        shownRows_ = rows;
        endRemoveRows();
    }
    // Rows come and go only at the end, so after an edit in the middle any row may hold another
    // part; all values are therefore announced as changed. The new row makes rows at least 1, so
    // both corners exist.
    emit dataChanged(index(0, 0), index(rows - 1, Columns - 1));
    // The star moves with the new row, and its old place gets a number.
    emit headerDataChanged(Qt::Vertical, 0, rows - 1);
}

} // namespace korvan::ui
