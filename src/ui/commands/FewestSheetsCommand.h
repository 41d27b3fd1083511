#pragma once

#include "engine/CutStyle.h"
#include "engine/Stock.h"
#include "engine/Workspace.h"
#include "engine/classic/Process.h"

#include <QObject>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class QProgressBar;
class QThread;

namespace korvan::ui {

class SharedProgress;

// Fewest sheets in the window: the optimiser runs on a thread of its own on a
// copy of the plate list and settings, so the window stays responsive, while
// a timer shows its progress in the window's bar. The workspace's layout is
// replaced when the search completes. Stop tells the engine to end at its
// next step, which every phase reaches within a fraction of a second, and
// hands back the best layout it had found then, which the window may show or
// drop; Cancel drops whatever the search returns. One search runs at a time:
// a new one starts once the stopped or cancelled one has ended. With stock
// listed, the search plans on it instead of the master plate size. Both keep
// to the cutting style asked for.
class FewestSheetsCommand : public QObject {
    Q_OBJECT

public:
    FewestSheetsCommand(Workspace& workspace, QProgressBar& bar);
    ~FewestSheetsCommand() override;

    // The stock to plan on: empty for none, or why the listed stock cannot be
    // used. Unset: no stock.
    std::function<std::variant<StockList, UserMessage>()> stock;
    // The cutting style the search and the stock planner keep to. Unset: the
    // default style.
    std::function<CutStyle()> cutStyle;
    // The plate list and its labels to plan, which may be longer than the
    // grid's (a job of more parts). Unset: the workspace's.
    std::function<std::pair<PlateTable, PartLabels>()> plateList;

    // Starts a search; false when one is already running, or when the stock
    // cannot be used (refused() then says why). A search still stopping is
    // cancelled, and waited for like a cancelled one.
    bool start();
    // Drops the running search's result and frees the bar.
    void cancel();
    // Ends the running search early: what it found by then comes with
    // stopped(), or with layoutReady() when it had ended anyway.
    void stop();
    // A search runs and was not told to stop.
    bool running() const { return job_ != nullptr && !stopping(); }
    // A search was told to stop and has not ended yet.
    bool stopping() const;
    // The running search plans on stock.
    bool plansOnStock() const;

    // How many master plates PROCESS uses for the same list, for comparison;
    // 0 after a plan on stock, which PROCESS cannot do.
    int processSheets() const { return processSheets_; }
    // What the engine said about the layout it returned last, one line each.
    const std::vector<std::string>& notices() const { return notices_; }
    // The cutting style the layout returned last keeps to.
    const CutStyle& usedStyle() const { return usedStyle_; }
    // The stock the layout returned last was planned on; empty when on the
    // master plate size.
    const StockList& usedStock() const { return usedStock_; }
    // The layout returned last is the best of a search that was stopped.
    bool stoppedEarly() const { return stoppedEarly_; }

    // After stopped(): the best layout the stopped search had found, checked
    // as every result is; null when it had none that holds every piece (a
    // plan on stock stopped within its greedy plan). Until show or drop.
    const Layout* stoppedLayout() const;
    // The stopped search's layout into the workspace (layoutReady follows),
    // or away.
    void showStopped();
    void dropStopped();

    // Tests: waits until the running search, cancelled or not, has ended.
    void waitForEnd();
    // Tests: the searches whose threads have not ended, cancelled ones
    // included.
    int threadsRunning() const { return threads_.load(); }

signals:
    void runningChanged(bool running);
    // The engine names the phase it has reached (a plan on stock does).
    void phaseChanged(const QString& phase);
    // The running search holds a layout on `sheets` master plates of the size
    // it plans on, which would beat the layout shown.
    void betterFound(int sheets);
    // The workspace's layout now holds the search's result.
    void layoutReady();
    // A search told to stop has ended early; stoppedLayout() holds its best.
    void stopped();
    // The list was refused (too big a piece, a limit exceeded, not enough
    // stock): the message.
    void refused(const UserMessage& message);
    // The list has no plates to place: nothing was changed.
    void nothingToPlace();

private:
    struct Job;
    void finish(const std::shared_ptr<Job>& job);
    void take(const Job& job);
    void showProgress();

    Workspace& workspace_;
    QProgressBar& bar_;
    QTimer repaint_;                   // shows the search's progress in the bar
    std::shared_ptr<Job> job_;         // the search on show; null when none runs
    std::shared_ptr<Job> stopped_;     // a stopped search whose layout waits to be shown
    QThread* thread_ = nullptr;        // the thread of the latest search, until it ends
    std::atomic<int> threads_{0};      // searches whose threads have not ended
    const char* shownPhase_ = nullptr; // the phase the status line was told
    int shownBest_ = 0;                // the master plates the status line was told
    int processSheets_ = 0;
    std::vector<std::string> notices_;
    CutStyle usedStyle_;
    StockList usedStock_;
    bool stoppedEarly_ = false;
};

} // namespace korvan::ui
