#include "ui/job/WindowJob.h"

#include "files/JobBands.h"
#include "files/JobFile.h"
#include "files/JobMapping.h"
#include "report/PieceBands.h"
#include "shared/FileAccess.h"
#include "ui/forms/PlateGrid.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QStringList>
#include <QUndoCommand>
#include <QUndoStack>
#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <tuple>
#include <variant>

namespace korvan::ui {

namespace {

std::int16_t CellValue(int value) {
    constexpr int Least = std::numeric_limits<std::int16_t>::min();
    constexpr int Most = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::clamp(value, Least, Most));
}

bool RowEmpty(const PlateTable& plates, int row) {
    return plates.at(row, PlateTable::Quantity) == 0 && plates.at(row, PlateTable::YSize) == 0 &&
           plates.at(row, PlateTable::XSize) == 0;
}

void PutPart(PlateTable& plates, int row, const JobPart& part) {
    plates.set(row, PlateTable::Quantity, CellValue(part.quantity));
    plates.set(row, PlateTable::YSize, CellValue(part.length));
    plates.set(row, PlateTable::XSize, CellValue(part.width));
}

void TakeRow(JobPart& part, const PlateTable& plates, int row) {
    part.quantity = plates.at(row, PlateTable::Quantity);
    part.length = plates.at(row, PlateTable::YSize);
    part.width = plates.at(row, PlateTable::XSize);
}

// The plate list of `parts` on the filled rows, in order.
PlateTable PlatesOf(const std::vector<JobPart>& parts,
                    const std::array<bool, PlateTable::Rows>& filled) {
    PlateTable plates;
    std::size_t part = 0;
    for (int row = 0; row < PlateTable::Rows && part < parts.size(); ++row) {
        if (filled[static_cast<std::size_t>(row)]) {
            PutPart(plates, row, parts[part++]);
        }
    }
    return plates;
}

std::array<bool, PlateTable::Rows> FirstRows(std::size_t count) {
    std::array<bool, PlateTable::Rows> filled{};
    std::fill_n(filled.begin(), std::min(count, filled.size()), true);
    return filled;
}

using RowValues = std::tuple<int, int, int>;

RowValues ValuesOf(const PlateTable& plates, int row) {
    return {plates.at(row, PlateTable::Quantity), plates.at(row, PlateTable::YSize),
            plates.at(row, PlateTable::XSize)};
}

std::vector<StockSheet> SheetsOf(const std::vector<JobStock>& stock) {
    std::vector<StockSheet> sheets;
    for (const JobStock& each : stock) {
        sheets.push_back(each.sheet);
        sheets.back().material = each.material;
    }
    return sheets;
}

// The labels of `rows` plate rows, row r holding the part partAt(r) (-1 for
// none): a column only when some part fills it, or the list had it.
PartLabels RowLabels(const std::vector<JobPart>& parts, const PartColumns& columns,
                     const std::vector<EdgeBand>& bands, bool finishedSizes, int rows,
                     const std::function<int(int)>& partAt) {
    PartLabels labels;
    const bool names =
        columns.names ||
        std::any_of(parts.begin(), parts.end(), [](const JobPart& p) { return !p.name.empty(); });
    const bool grain =
        columns.grain || std::any_of(parts.begin(), parts.end(),
                                     [](const JobPart& p) { return p.grain == Grain::Fixed; });
    // Each material is planned on its own boards (PlanMaterials).
    const bool materials = std::any_of(parts.begin(), parts.end(),
                                       [](const JobPart& p) { return !p.material.empty(); });
    const bool edges =
        std::any_of(parts.begin(), parts.end(), [](const JobPart& p) { return p.edges.any(); });
    if (edges) {
        // The grid holds the sizes as the job gives them: with finished
        // sizes those after banding, which the engines plan smaller.
        labels.banding.bands = bands;
        labels.banding.finishedSizes = finishedSizes;
    }
    for (int row = 0; row < rows; ++row) {
        const int part = partAt(row);
        const JobPart* shown = part >= 0 ? &parts[static_cast<std::size_t>(part)] : nullptr;
        if (names) {
            labels.names.push_back(shown ? shown->name : std::string());
        }
        if (grain) {
            labels.grain.push_back(shown ? shown->grain : Grain::Free);
        }
        if (materials) {
            labels.materials.push_back(shown ? shown->material : std::string());
        }
        if (edges) {
            labels.banding.edges.push_back(shown ? shown->edges : PartEdges{});
            labels.banding.sizes.push_back(shown ? PartSize{shown->length, shown->width}
                                                 : PartSize{});
        }
    }
    return labels;
}

} // namespace

// One edit of the parts table: the parts from `start` that it removed and
// those it put in their place, and the grid's rows before and after.
class WindowJob::PartsEdit : public QUndoCommand {
    using Filled = WindowJob::Filled;

public:
    struct Side {
        std::vector<JobPart> parts; // the changed run of parts, from start
        Filled filled{};
        PlateTable plates;
    };

    PartsEdit(WindowJob& owner, const QString& what, std::size_t start, Side before, Side after,
              std::optional<int> cell)
        : QUndoCommand(what), owner_(owner), start_(start), before_(std::move(before)),
          after_(std::move(after)), cell_(cell) {}

    void undo() override {
        owner_.splice(start_, after_.parts.size(), before_.parts, before_.filled, before_.plates);
    }
    void redo() override {
        owner_.splice(start_, before_.parts.size(), after_.parts, after_.filled, after_.plates);
    }

    // The keys typed into one cell are one edit.
    int id() const override { return cell_ ? 1 : -1; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* edit = static_cast<const PartsEdit*>(other);
        if (!edit->continues_ || edit->cell_ != cell_ || edit->start_ != start_ ||
            edit->before_.parts.size() != after_.parts.size()) {
            return false;
        }
        after_ = edit->after_;
        return true;
    }
    bool continues_ = false; // typed on in the cell of the edit before

private:
    WindowJob& owner_;
    std::size_t start_;
    Side before_;
    Side after_;
    std::optional<int> cell_; // row * columns + column of a grid edit
};

WindowJob::WindowJob(Workspace& workspace, PlateGrid& grid, QObject* parent)
    : QObject(parent), workspace_(workspace), grid_(grid), undo_(new QUndoStack(this)) {
    // Every value shown in the grid is the plate list's: a changed text is a
    // changed plate row. A changed tooltip is not.
    connect(grid_.model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                if (!showing_ && (roles.isEmpty() || roles.contains(Qt::DisplayRole))) {
                    gridChanged();
                }
            });
    // A key typed in the grid or a move to another cell starts a cell edit
    // of its own; the keys typed on in the cell editor continue it.
    grid_.installEventFilter(this);
    connect(&grid_, &QTableWidget::currentCellChanged, this, [this] { newEdit_ = true; });
    shown_ = workspace_.plates;
    saved_ = job();
}

WindowJob::~WindowJob() = default;

bool WindowJob::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &grid_ && event->type() == QEvent::KeyPress &&
        !static_cast<QKeyEvent*>(event)->text().isEmpty()) {
        newEdit_ = true;
    }
    return QObject::eventFilter(watched, event);
}

void WindowJob::setEditors(Editors editors) {
    editors_ = std::move(editors);
    saved_ = job();
    noteChange();
}

// ---- Rows and parts ------------------------------------------------------------

int WindowJob::rowOfPart(std::size_t part) const {
    std::size_t seen = 0;
    for (int row = 0; row < PlateTable::Rows; ++row) {
        if (filled_[static_cast<std::size_t>(row)] && seen++ == part) {
            return part < parts_.size() ? row : -1;
        }
    }
    return -1;
}

int WindowJob::partOfRow(int row) const {
    if (row < 0 || row >= PlateTable::Rows || !filled_[static_cast<std::size_t>(row)]) {
        return -1;
    }
    return static_cast<int>(std::count(filled_.begin(), filled_.begin() + row, true));
}

std::size_t WindowJob::partsShown() const {
    return static_cast<std::size_t>(std::count(filled_.begin(), filled_.end(), true));
}

void WindowJob::setParts(std::vector<JobPart> parts, const QString& what) {
    if (parts == parts_) {
        return;
    }
    const Filled filled =
        std::min(parts.size(), GridParts) == partsShown() ? filled_ : FirstRows(parts.size());
    // Only the run that changed is kept twice: a big table edited part by
    // part stays small on the undo stack.
    const auto prefix = static_cast<std::size_t>(
        std::mismatch(parts_.begin(), parts_.end(), parts.begin(), parts.end()).first -
        parts_.begin());
    std::size_t suffix = 0;
    while (suffix < parts_.size() - prefix && suffix < parts.size() - prefix &&
           parts_[parts_.size() - 1 - suffix] == parts[parts.size() - 1 - suffix]) {
        ++suffix;
    }
    const auto run = [&](const std::vector<JobPart>& all) {
        return std::vector<JobPart>(all.begin() + static_cast<std::ptrdiff_t>(prefix),
                                    all.end() - static_cast<std::ptrdiff_t>(suffix));
    };
    PartsEdit::Side before{run(parts_), filled_, shown_};
    PartsEdit::Side after{run(parts), filled, PlatesOf(parts, filled)};
    newEdit_ = true;
    undo_->push(new PartsEdit(*this, what, prefix, std::move(before), std::move(after), {}));
}

// The grid shows a plate list the parts do not give yet: the user typed a
// cell, or sorted the rows.
void WindowJob::gridChanged() {
    const PlateTable& plates = workspace_.plates;
    int changed = 0;
    int changedRow = 0;
    int changedColumn = 0;
    for (int row = 0; row < PlateTable::Rows; ++row) {
        for (int column = 0; column < PlateTable::Columns; ++column) {
            if (plates.at(row, column) != shown_.at(row, column)) {
                ++changed;
                changedRow = row;
                changedColumn = column;
            }
        }
    }
    if (changed == 1) {
        pushCellEdit(changedRow, changedColumn);
    } else if (changed > 1) {
        pushRowsEdit(plates);
    }
}

void WindowJob::pushCellEdit(int row, int column) {
    const auto at = static_cast<std::size_t>(row);
    const bool wasFilled = filled_[at];
    const bool nowFilled = !RowEmpty(workspace_.plates, row);
    const std::size_t start =
        static_cast<std::size_t>(std::count(filled_.begin(), filled_.begin() + row, true));
    PartsEdit::Side before{{}, filled_, shown_};
    PartsEdit::Side after{{}, filled_, shown_};
    JobPart part;
    if (wasFilled && start < parts_.size()) {
        part = parts_[start];
        before.parts.push_back(part);
    }
    after.plates.set(row, column, workspace_.plates.at(row, column));
    after.filled[at] = nowFilled;
    if (nowFilled) {
        TakeRow(part, after.plates, row);
        after.parts.push_back(part);
    }
    const QString what = !wasFilled   ? QStringLiteral("New row %1").arg(row + 1)
                         : !nowFilled ? QStringLiteral("Clear row %1").arg(row + 1)
                                      : QStringLiteral("Edit row %1").arg(row + 1);
    auto* edit = new PartsEdit(*this, what, start, std::move(before), std::move(after),
                               row * PlateTable::Columns + column);
    edit->continues_ = !newEdit_;
    newEdit_ = false;
    undo_->push(edit);
}

// Rows moved at once (a sort): each row keeps the part that had its values,
// taking equal rows in their order; a row with new values keeps its own part.
void WindowJob::pushRowsEdit(const PlateTable& plates) {
    std::map<RowValues, std::vector<int>> partsByValues;
    for (int row = PlateTable::Rows - 1; row >= 0; --row) {
        if (const int part = partOfRow(row); part >= 0) {
            partsByValues[ValuesOf(shown_, row)].push_back(part);
        }
    }
    std::vector<bool> taken(parts_.size(), false);
    std::vector<JobPart> parts;
    Filled filled{};
    for (int row = 0; row < PlateTable::Rows; ++row) {
        if (RowEmpty(plates, row)) {
            continue;
        }
        filled[static_cast<std::size_t>(row)] = true;
        JobPart part;
        auto& equal = partsByValues[ValuesOf(plates, row)];
        const int own = partOfRow(row);
        if (!equal.empty()) {
            part = parts_[static_cast<std::size_t>(equal.back())];
            taken[static_cast<std::size_t>(equal.back())] = true;
            equal.pop_back();
        } else if (own >= 0 && !taken[static_cast<std::size_t>(own)]) {
            part = parts_[static_cast<std::size_t>(own)];
            taken[static_cast<std::size_t>(own)] = true;
        }
        TakeRow(part, plates, row);
        parts.push_back(std::move(part));
    }
    // The parts the grid does not show stay after it.
    parts.insert(parts.end(), parts_.begin() + static_cast<std::ptrdiff_t>(partsShown()),
                 parts_.end());
    PartsEdit::Side before{parts_, filled_, shown_};
    PartsEdit::Side after{std::move(parts), filled, plates};
    newEdit_ = true;
    undo_->push(new PartsEdit(*this, QStringLiteral("Sort the rows"), 0, std::move(before),
                              std::move(after), {}));
}

void WindowJob::splice(std::size_t start, std::size_t removed, const std::vector<JobPart>& parts,
                       const Filled& filled, const PlateTable& plates) {
    const auto first = parts_.begin() + static_cast<std::ptrdiff_t>(start);
    parts_.erase(first, first + static_cast<std::ptrdiff_t>(removed));
    parts_.insert(parts_.begin() + static_cast<std::ptrdiff_t>(start), parts.begin(), parts.end());
    filled_ = filled;
    shown_ = plates;
    showRows();
    emit partsChanged();
    emit changed();
    noteChange();
}

// The plate list, its labels and the grid as the parts give them.
int WindowJob::lastShownRow() const {
    int lastRow = -1;
    for (int row = 0; row < PlateTable::Rows; ++row) {
        if (partOfRow(row) >= 0) {
            lastRow = row;
        }
    }
    return lastRow;
}

WindowJob::PlanList WindowJob::planList() const {
    if (parts_.size() <= partsShown()) {
        return {workspace_.plates, workspace_.labels};
    }
    const int count = static_cast<int>(parts_.size());
    PlanList list{PlateTable(count + 1), {}};
    for (int row = 0; row < count; ++row) {
        PutPart(list.plates, row, parts_[static_cast<std::size_t>(row)]);
    }
    list.labels = RowLabels(parts_, columns_, job_.bands, job_.settings.finishedSizes, count,
                            [](int row) { return row; });
    return list;
}

void WindowJob::showRows() {
    workspace_.plates = shown_;
    workspace_.labels = RowLabels(parts_, columns_, job_.bands, job_.settings.finishedSizes,
                                  lastShownRow() + 1, [this](int row) { return partOfRow(row); });
    // A row with grain is tinted, so that no one misses that it never turns.
    const QPalette colours = grid_.palette();
    const QColor base = colours.color(QPalette::Base);
    const QColor mark = colours.color(QPalette::Highlight);
    const QBrush grainTint(QColor((base.red() * 3 + mark.red()) / 4,
                                  (base.green() * 3 + mark.green()) / 4,
                                  (base.blue() * 3 + mark.blue()) / 4));
    showing_ = true;
    for (int row = 0; row < grid_.rowCount(); ++row) {
        const QString tip = rowTip(row);
        const int part = partOfRow(row);
        const bool grainRow =
            part >= 0 && parts_[static_cast<std::size_t>(part)].grain == Grain::Fixed;
        for (int column = 0; column < grid_.columnCount(); ++column) {
            QTableWidgetItem* cell = grid_.item(row, column);
            grid_.setCellText(row, column, QString::number(shown_.at(row, column)));
            cell->setToolTip(tip);
            cell->setBackground(grainRow ? grainTint : QBrush());
        }
    }
    showing_ = false;
}

QString WindowJob::rowTip(int row) const {
    const int part = partOfRow(row);
    if (part < 0) {
        return {};
    }
    const JobPart& shown = parts_[static_cast<std::size_t>(part)];
    QStringList lines;
    if (!shown.name.empty()) {
        lines << QString::fromStdString(shown.name);
    }
    if (shown.grain == Grain::Fixed) {
        lines << QStringLiteral("Grain: never turned");
    }
    if (const std::string edges = EdgesText(shown.edges); !edges.empty()) {
        lines << QStringLiteral("Edges: ") + QString::fromStdString(edges);
    }
    return lines.join(QLatin1Char('\n'));
}

// ---- The whole job -------------------------------------------------------------

Job WindowJob::job() const {
    Job job = job_;
    job.parts = parts_;
    job.columns = columns_;
    job.settings.MasterHeight = workspace_.settings.MasterHeight;
    job.settings.MasterWidth = workspace_.settings.MasterWidth;
    job.settings.CutThickness = workspace_.settings.CutThickness;
    job.settings.rotatable = workspace_.rotatable;
    if (editors_.read) {
        editors_.read(job);
    }
    // The stock window holds sizes and prices only: while those are the
    // job's, its boards keep their materials and kinds.
    if (SheetsOf(job.stock) == SheetsOf(job_.stock)) {
        job.stock = job_.stock;
    }
    ListMaterials(job); // a material typed in the stock window
    // A band typed in the Parts window is one of the job's own.
    ResolveBands(job, nullptr, UnknownBands::Added);
    job.plan.reset();
    if (workspace_.layout.processed()) {
        job.plan = PlanOf(workspace_.layout);
    }
    return job;
}

void WindowJob::setPlanner(Planner planner) {
    job_.settings.planner = planner;
    noteChange();
}

void WindowJob::setFinishedSizes(bool finished) {
    if (finished == job_.settings.finishedSizes) {
        return;
    }
    job_.settings.finishedSizes = finished;
    showRows();
    emit changed();
    noteChange();
}

void WindowJob::takePartsList(const PartsList& list) {
    Job job = restOfJob();
    job.columns = {list.hasNames, list.hasGrain};
    job.parts = JobPartsOf(list);
    // The window has no band list: a band the job lacks becomes one of its
    // own, so that the job file keeps every part's edges.
    ResolveBands(job, nullptr, UnknownBands::Added);
    restart(std::move(job), {});
}

void WindowJob::takeLayoutFile() {
    Job job = restOfJob();
    for (int row = 0; row < PlateTable::Rows; ++row) {
        if (!RowEmpty(workspace_.plates, row)) {
            JobPart part;
            TakeRow(part, workspace_.plates, row);
            job.parts.push_back(part);
        }
    }
    // The rows stay where the file had them, empty ones between included.
    Filled filled{};
    for (int row = 0; row < PlateTable::Rows; ++row) {
        filled[static_cast<std::size_t>(row)] = !RowEmpty(workspace_.plates, row);
    }
    restart(std::move(job), {}, filled);
}

std::optional<UserMessage> WindowJob::open(const std::filesystem::path& path) {
    auto read = OpenJobFile(path);
    if (const auto* problem = std::get_if<std::string>(&read)) {
        // The reader names the field as the file does: kept as it is.
        return UserMessage{"Error loading file\r\nFile " + PathText(path) +
                               "\r\nThe job file cannot be used: " + *problem +
                               ".\r\nThe job in the window was left as it was.",
                           "Korvan File Loading"};
    }
    Job& opened = std::get<Job>(read);
    workspace_.settings.MasterHeight = opened.settings.MasterHeight;
    workspace_.settings.MasterWidth = opened.settings.MasterWidth;
    workspace_.settings.CutThickness = opened.settings.CutThickness;
    workspace_.rotatable = opened.settings.rotatable;
    workspace_.layout = {};
    if (opened.plan) {
        TakePlan(*opened.plan, workspace_.layout);
    }
    if (editors_.show) {
        editors_.show(opened);
    }
    restart(std::move(opened), path);
    return std::nullopt;
}

// A part the job file cannot hold: a row typed half, say. Its place is the
// grid row the user sees, or its number in the job beyond the grid.
std::optional<std::string> WindowJob::unsavablePart() const {
    for (std::size_t index = 0; index < parts_.size(); ++index) {
        const JobPart& part = parts_[index];
        std::string problem;
        if (part.length < 1 || part.width < 1) {
            problem = "has a size of 0 mm or less; give both sizes of at least 1 mm";
        } else if (part.quantity < 0 || part.quantity > 10000) {
            problem = "has a quantity of " + std::to_string(part.quantity) +
                      "; give one from 0 to 10000 pieces";
        } else {
            continue;
        }
        const int row = rowOfPart(index);
        const std::string place = row >= 0 ? "Row " + std::to_string(row + 1) + " of the plate list"
                                           : "Part " + std::to_string(index + 1) + " of the job";
        return place + " " + problem + ", or clear the row";
    }
    return std::nullopt;
}

std::optional<UserMessage> WindowJob::save(const std::filesystem::path& path) {
    const Job now = job();
    const auto refused = [&](const std::string& reason) {
        return UserMessage{"Cannot write the file\r\nFile " + PathText(path) + "\r\n" +
                               ReasonLine(reason) +
                               "\r\nAny file of that name was left as it was; correct the job "
                               "and save it again.",
                           "Korvan File Saving"};
    };
    if (const auto problem = unsavablePart()) {
        return refused(*problem);
    }
    // Never a job file that its reader would refuse.
    const auto readBack = ReadJobText(JobFileText(now));
    if (const auto* problem = std::get_if<std::string>(&readBack)) {
        return refused("the job file would not read back: " + *problem);
    }
    if (const auto problem = SaveJobFile(path, now)) {
        return UserMessage{"Cannot write the file\r\nFile " + PathText(path) + "\r\n" +
                               ReasonLine(*problem) +
                               "\r\nAny file of that name was left as it was; choose another "
                               "place or name.",
                           "Korvan File Saving"};
    }
    const bool moved = path != path_;
    path_ = path;
    saved_ = now;
    noteChange();
    if (moved) {
        emit pathChanged();
    }
    return std::nullopt;
}

// Everything but the parts and the plan as the windows hold it now.
Job WindowJob::restOfJob() const {
    Job rest = job();
    rest.parts.clear();
    rest.columns = {};
    rest.plan.reset();
    rest.settings.finishedSizes = false; // said of the parts' sizes
    return rest;
}

// A job takes the window: its parts fill the grid from the first row, the
// undo stack starts afresh and the job is as its file holds it.
void WindowJob::restart(Job job, std::filesystem::path path, std::optional<Filled> rows) {
    parts_ = std::move(job.parts);
    columns_ = job.columns;
    job.parts.clear();
    job.plan.reset();
    job_ = std::move(job);
    filled_ = rows.value_or(FirstRows(parts_.size()));
    shown_ = PlatesOf(parts_, filled_);
    undo_->clear();
    newEdit_ = true;
    const bool moved = path != path_;
    path_ = std::move(path);
    showRows();
    saved_ = WindowJob::job();
    modified_ = true; // told afresh below
    noteChange();
    emit partsChanged();
    emit changed();
    if (moved) {
        emit pathChanged();
    }
}

QString WindowJob::name() const {
    if (path_.empty()) {
        return QStringLiteral("Untitled");
    }
    return QString::fromStdString(PathText(path_.filename()));
}

// A job without a file keeps its settings, stock and style in the files
// beside the settings file, so only its parts can be lost; a job file holds
// everything.
void WindowJob::noteChange() {
    const bool modified =
        path_.empty() ? parts_ != saved_.parts || columns_ != saved_.columns : job() != saved_;
    if (modified != modified_) {
        modified_ = modified;
        emit modifiedChanged(modified_);
    }
}

} // namespace korvan::ui
