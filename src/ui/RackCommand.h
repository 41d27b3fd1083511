#pragma once

#include "engine/Stock.h"
#include "engine/Workspace.h"
#include "shared/UserMessage.h"

#include <QString>
#include <filesystem>
#include <functional>
#include <variant>

class QUndoStack;

namespace korvan::ui {

class FewestSheetsCommand;
class StockWindow;

// Layout > Take the job from the rack. The Stock sheets window's list is the
// rack, and so the job's stock: taking the job shown off it leaves the rack as
// RackAfterJob makes it (the boards cut taken off, the offcuts the window
// keeps put on), one edit on the job's undo stack. Edit > Undo puts the job
// back, the rack as it was before, and Redo takes it again. Only a plan on
// the rack as it stands is taken: after a take, or any change of the list,
// the plan is older than the rack.
class RackCommand {
public:
    RackCommand(const Workspace& workspace, StockWindow& stock, const FewestSheetsCommand& fewest,
                QUndoStack& undo);

    // The file the job was read from or saved to, which the offcuts' names
    // tell; empty for a job typed into the window.
    std::function<std::filesystem::path()> jobFile;
    // Why an undo or redo of a take did nothing: the rack changed since. The
    // take then leaves the undo stack.
    std::function<void(const UserMessage&)> refused;
    // What an undo or redo of a take did, for the status line.
    std::function<void(const QString&)> told;

    // What was done, for the status line, or why nothing was: the rack is
    // then as it was.
    std::variant<QString, UserMessage> take();

private:
    class TakeEdit;

    const Workspace& workspace_;
    StockWindow& stock_;
    const FewestSheetsCommand& fewest_;
    QUndoStack& undo_;
};

} // namespace korvan::ui
