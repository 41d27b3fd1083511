#pragma once

#include "engine/Workspace.h"
#include "files/Job.h"
#include "shared/UserMessage.h"

#include <QObject>
#include <QString>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

class QUndoStack;

namespace korvan::ui {

class PlateGrid;

// The window's job and its one owner: the parts with every column (name,
// grain, material, edges, note), the materials and edge bands, the settings,
// stock, cutting style and print options, the last plan, the job file it
// belongs to and whether it has changes that file does not hold yet.
//
// The plate grid shows the quantities and sizes of the first parts, one row
// each, and stays in step with them: a grid edit changes the part of its row
// and keeps its name, grain, material and edges; a row typed into an empty
// one becomes a part without a name; a row cleared away removes its part; a
// sort moves each part with its row. The owner writes the plate list and the
// names and grain of its rows into the workspace, which the engines and the
// form read. Every grid edit (one cell's typing) and every setParts is one
// command on the undo stack.
//
// The settings fields, the stock, the cutting style and the print options
// are edited in their own windows: the owner reads them through `Editors`
// when it saves the job or compares it with its file, and hands them over
// when a job is opened.
class WindowJob : public QObject {
    Q_OBJECT

public:
    // How many parts the grid shows at most: one a plate row.
    static constexpr std::size_t GridParts = PlateTable::Rows;

    // The other windows' part of the job.
    struct Editors {
        // Fills in the stock, the cutting style and the print options as the
        // windows hold them; a stock table that does not read is no stock.
        std::function<void(Job& into)> read;
        // Shows the stock, cutting style and print options of an opened job.
        std::function<void(const Job& job)> show;
    };

    WindowJob(Workspace& workspace, PlateGrid& grid, QObject* parent);
    ~WindowJob() override;

    void setEditors(Editors editors);

    // ---- The parts table, as the grid and the Parts window edit it ----------

    // In the grid's order: the parts shown there come first, row by row.
    const std::vector<JobPart>& parts() const { return parts_; }
    // Whether the job shows every part's name and grain column even when none
    // has one (a parts list with those columns).
    const PartColumns& columns() const { return columns_; }
    // The grid row of a part, or -1 when the grid does not show it.
    int rowOfPart(std::size_t part) const;
    // The part of a grid row, or -1 for an empty row.
    int partOfRow(int row) const;
    // How many parts the grid shows: up to GridParts.
    std::size_t partsShown() const;
    // The plate list and labels that fewest sheets plans: the grid's, or when
    // the job has more parts than the grid shows, every part in order, one
    // row each, on a plate list as long as they need.
    struct PlanList {
        PlateTable plates;
        PartLabels labels;
    };
    PlanList planList() const;
    // Replaces the parts table as one edit, undone as one, named `what` on
    // the undo stack ("Paste cells"). An equal table is no edit. The grid's
    // rows stay where they are while the number of parts shown does not
    // change; otherwise the parts fill the grid from its first row.
    void setParts(std::vector<JobPart> parts, const QString& what);
    QUndoStack& undoStack() const { return *undo_; }

    // ---- The whole job --------------------------------------------------------

    // The job as its file would hold it now, with the layout shown as its plan.
    Job job() const;
    // A new job without a file: the parts of an imported parts list, the
    // windows' settings, stock, style and print options.
    void takePartsList(const PartsList& list);
    // A new job without a file: the plate list and settings a layout file
    // just put into the workspace, its parts without names.
    void takeLayoutFile();
    // Opens a job file whole or not at all: a job that fails to read changes
    // nothing, and the message names the place of the fault.
    std::optional<UserMessage> open(const std::filesystem::path& path);
    // Saves the job through the safe writer; it is then the job's file. A
    // failure changes nothing and says why.
    std::optional<UserMessage> save(const std::filesystem::path& path);

    // The job file; empty until the job was opened or saved.
    const std::filesystem::path& path() const { return path_; }
    // The job's name for the title: the file's name, "Untitled" without one.
    QString name() const;
    // Whether the job holds changes that would be lost: without a file, a
    // change of its parts (the settings, stock and style are kept beside the
    // settings file); with one, any change of what the file holds.
    bool isModified() const { return modified_; }
    // Something outside the parts changed (a settings field, the stock, the
    // style, a print option, the plan): compares the job with its file again.
    void noteChange();
    // How the layout shown was planned: PROCESS or fewest sheets.
    void setPlanner(Planner planner);
    // Whether the parts' sizes are those after edge banding, so that the
    // engines plan each banded part smaller by its bands. A new job starts
    // without: its parts list says nothing of it.
    bool finishedSizes() const { return job_.settings.finishedSizes; }
    void setFinishedSizes(bool finished);

    // The tooltip of a grid row: its part's name and grain, empty without.
    QString rowTip(int row) const;

signals:
    // The parts table changed: a grid edit, setParts, undo or redo, a new job.
    void partsChanged();
    // Anything of the job changed.
    void changed();
    void modifiedChanged(bool modified);
    // The job's file, and so its name, changed.
    void pathChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class PartsEdit;
    using Filled = std::array<bool, PlateTable::Rows>;

    void gridChanged();
    void pushCellEdit(int row, int column);
    void pushRowsEdit(const PlateTable& plates);
    void splice(std::size_t start, std::size_t removed, const std::vector<JobPart>& parts,
                const Filled& filled, const PlateTable& plates);
    void restart(Job job, std::filesystem::path path, std::optional<Filled> rows = {});
    void showRows();
    int lastShownRow() const;
    Job restOfJob() const;
    std::optional<std::string> unsavablePart() const;

    Workspace& workspace_;
    PlateGrid& grid_;
    Editors editors_;
    QUndoStack* undo_ = nullptr;
    std::vector<JobPart> parts_;
    PartColumns columns_;
    Filled filled_{};  // grid rows that hold a part
    PlateTable shown_; // the plate list as the parts give it
    Job job_;          // the rest of the job: materials, bands...
    std::filesystem::path path_;
    Job saved_;             // the job as its file holds it, to compare with
    bool modified_ = false; // the job differs from its file
    bool newEdit_ = true;   // a key typed in the grid starts a cell edit of its own
    bool showing_ = false;  // the owner itself is writing the grid
};

} // namespace korvan::ui
