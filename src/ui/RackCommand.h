#pragma once

#include "engine/Stock.h"
#include "engine/Workspace.h"
#include "shared/UserMessage.h"

#include <QString>
#include <filesystem>
#include <functional>
#include <variant>
#include <vector>

namespace korvan::ui {

class FewestSheetsCommand;
class StockWindow;

// Layout > Take the job from the rack and Layout > Put the job back on the
// rack. The Stock sheets window's list is the rack: taking the job shown off
// it leaves the rack as RackAfterJob makes it (the boards cut taken off, the
// offcuts the window keeps put on), and keeps the rack as it was, so that
// each take can be put back, the latest first. Only a plan on the rack as it
// stands is taken: after a take, or any change of the list, the plan is
// older than the rack.
class RackCommand {
public:
    RackCommand(const Workspace& workspace, StockWindow& stock, const FewestSheetsCommand& fewest);

    // The file the job was read from, which the offcuts' names tell; empty
    // for a job typed into the window.
    std::function<std::filesystem::path()> jobFile;

    // What was done, for the status line, or why nothing was: the rack is
    // then as it was.
    std::variant<QString, UserMessage> take();
    std::variant<QString, UserMessage> putBack();
    bool canPutBack() const { return !taken_.empty(); }

private:
    struct Taken {
        StockList before;
        StockList after;
    };

    const Workspace& workspace_;
    StockWindow& stock_;
    const FewestSheetsCommand& fewest_;
    std::vector<Taken> taken_; // each take, the latest last
};

} // namespace korvan::ui
