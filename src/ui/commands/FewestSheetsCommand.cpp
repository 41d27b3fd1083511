#include "ui/commands/FewestSheetsCommand.h"

#include "engine/classic/ProcessLimits.h"
#include "engine/fewest/Beats.h"
#include "engine/fewest/FewestSheets.h"
#include "engine/fewest/StockPlan.h"
#include "files/MaterialPlan.h"
#include "plates/PlatesToCut.h"
#include "ui/widgets/SharedProgress.h"

#include <QProgressBar>
#include <QThread>
#include <algorithm>
#include <memory>
#include <tuple>

namespace korvan::ui {

namespace {
// The bar follows the search at about a screen refresh; the window paints the
// rest of the time, well within a tenth of a second.
constexpr int RepaintMs = 30;

// A plan on stock ends as a search does; stock that cannot hold the list is
// refused with the planner's message, which lists the parts left over.
ProcessResult OnStock(const StockResult& planned) {
    ProcessResult result;
    switch (planned.status) {
    case StockStatus::NothingToDo:
        result.status = ProcessStatus::NothingToDo;
        break;
    case StockStatus::Complete:
        result.status = ProcessStatus::Complete;
        result.notices = planned.notices;
        result.stoppedEarly = planned.stoppedEarly;
        break;
    case StockStatus::Cancelled: // stopped with no plan that holds every piece
        result.status = ProcessStatus::NothingToDo;
        result.stoppedEarly = true;
        break;
    case StockStatus::Refused:
    case StockStatus::NotEnoughStock:
        result.status = ProcessStatus::Refused;
        result.message = planned.message;
        break;
    }
    return result;
}
// A plan of each material on its own boards ends as a search does.
ProcessResult OfMaterials(MaterialPlanResult planned) {
    ProcessResult result;
    result.notices = std::move(planned.notices);
    result.message = std::move(planned.message);
    result.stoppedEarly = planned.stoppedEarly;
    switch (planned.status) {
    case MaterialPlanStatus::Complete:
        result.status = ProcessStatus::Complete;
        break;
    case MaterialPlanStatus::TooBig:
        result.status = ProcessStatus::TooBig;
        break;
    case MaterialPlanStatus::Refused:
    case MaterialPlanStatus::NotEnoughStock:
        result.status = ProcessStatus::Refused;
        break;
    case MaterialPlanStatus::NothingToDo:
    case MaterialPlanStatus::Cancelled: // stopped with no plan that holds every piece
        result.status = ProcessStatus::NothingToDo;
        break;
    }
    return result;
}

bool AnyMaterial(const StockList& stock) {
    return std::any_of(stock.begin(), stock.end(),
                       [](const StockSheet& sheet) { return !sheet.material.empty(); });
}
} // namespace

// What the search reads and writes, owned jointly by the thread and the
// command, so a cancelled search may outlive the command's interest in it.
struct FewestSheetsCommand::Job {
    PlateTable plates;
    Settings settings;
    bool rotatable = false;
    PartLabels labels; // names and grain: parts with grain never turn
    StockList stock;
    CutStyle style;
    PlacementSettings read; // the settings as the engine reads them
    SharedProgress progress;
    bool stopAsked = false; // told on the window's thread only
    Layout classic;
    Layout fewest;
    ProcessResult result;

    void run() {
        const ProcessInput input{
            plates, settings.MasterHeight, settings.MasterWidth, settings.CutThickness, rotatable,
            &labels};
        const FewestSheetsOptions options{DefaultEffort, true, style};
        if (labels.hasMaterials() || AnyMaterial(stock)) {
            planMaterials(options);
            return;
        }
        if (!stock.empty()) {
            result = OnStock(PlanOnStock(input, stock, fewest, options, &progress));
            return;
        }
        // PROCESS's own count, for the status line to compare with, on a
        // list PROCESS takes; the search places a longer one the same way
        // first.
        result = CheckProcessRows(plates) ? ProcessResult{ProcessStatus::Complete, {}, {}}
                                          : Process(input, classic, &progress);
        if (result.status == ProcessStatus::Complete) {
            result = ProcessFewestSheets(input, fewest, options, &progress);
        }
    }

    // Each material on its own boards; without stock, PROCESS per material
    // gives the count to compare with.
    void planMaterials(const FewestSheetsOptions& options) {
        auto workspace = std::make_unique<Workspace>();
        workspace->plates = plates;
        workspace->settings = settings;
        workspace->rotatable = rotatable;
        workspace->labels = labels;
        if (stock.empty() && !CheckProcessRows(plates)) {
            result = OfMaterials(PlanMaterials(*workspace, {}, Planner::Process, {}, &progress));
            if (result.status != ProcessStatus::Complete) {
                return;
            }
            classic = workspace->layout;
        }
        result = OfMaterials(
            PlanMaterials(*workspace, stock, Planner::FewestSheets, options, &progress));
        fewest = workspace->layout;
    }
};

FewestSheetsCommand::FewestSheetsCommand(Workspace& workspace, QProgressBar& bar)
    : workspace_(workspace), bar_(bar) {
    repaint_.setInterval(RepaintMs);
    connect(&repaint_, &QTimer::timeout, this, &FewestSheetsCommand::showProgress);
}

FewestSheetsCommand::~FewestSheetsCommand() {
    if (job_) {
        job_->progress.cancel();
    }
    job_.reset();
    waitForEnd();
}

bool FewestSheetsCommand::start() {
    if (running()) {
        return false;
    }
    // Never two searches at once: a cancelled one stops at its next step.
    cancel();
    dropStopped();
    waitForEnd();
    auto job = std::make_shared<Job>();
    if (stock) {
        auto listed = stock();
        if (const auto* refusal = std::get_if<UserMessage>(&listed)) {
            emit refused(*refusal);
            return false;
        }
        job->stock = std::get<StockList>(std::move(listed));
    }
    if (cutStyle) {
        job->style = cutStyle();
    }
    if (plateList) {
        std::tie(job->plates, job->labels) = plateList();
    } else {
        job->plates = workspace_.plates;
        job->labels = workspace_.labels;
    }
    // Planned at the sizes to cut, as PROCESS is.
    job->plates = PlatesToCut(job->plates, job->labels.banding);
    job->settings = workspace_.settings;
    job->rotatable = workspace_.rotatable;
    job->read = ReadPlacementSettings(workspace_);
    job_ = job;
    shownPhase_ = nullptr;
    shownBest_ = 0;
    ++threads_;
    thread_ = QThread::create([this, job] {
        job->run();
        --threads_; // the command waits for its thread before it goes
    });
    connect(thread_, &QThread::finished, this, [this, job] { finish(job); });
    connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
    connect(thread_, &QObject::destroyed, this, [this, thread = thread_] {
        if (thread_ == thread) {
            thread_ = nullptr;
        }
    });
    thread_->start();
    repaint_.start();
    emit runningChanged(true);
    return true;
}

void FewestSheetsCommand::cancel() {
    if (!job_) {
        return;
    }
    job_->progress.cancel();
    job_.reset();
    repaint_.stop();
    bar_.setValue(0);
    emit runningChanged(false);
}

void FewestSheetsCommand::stop() {
    if (!running()) {
        return;
    }
    job_->stopAsked = true;
    job_->progress.cancel();
    emit runningChanged(false);
}

bool FewestSheetsCommand::stopping() const {
    return job_ != nullptr && job_->stopAsked;
}

bool FewestSheetsCommand::plansOnStock() const {
    return job_ != nullptr && !job_->stock.empty();
}

const Layout* FewestSheetsCommand::stoppedLayout() const {
    if (!stopped_ || stopped_->result.status != ProcessStatus::Complete) {
        return nullptr;
    }
    return &stopped_->fewest;
}

void FewestSheetsCommand::showStopped() {
    if (stoppedLayout() != nullptr) {
        take(*stopped_);
        stopped_.reset();
        emit layoutReady();
    }
}

void FewestSheetsCommand::dropStopped() {
    stopped_.reset();
}

// The bar, the phase for the status line when the engine names one, and a
// layout the search holds that would beat the one shown.
void FewestSheetsCommand::showProgress() {
    if (!job_) {
        return;
    }
    job_->progress.showOn(bar_);
    const char* phase = job_->progress.phase();
    if (phase != nullptr && phase != shownPhase_) {
        shownPhase_ = phase;
        emit phaseChanged(QString::fromUtf8(phase));
    }
    const int best = job_->progress.best();
    if (best != shownBest_ && !stopping() && job_->stock.empty() &&
        Beats(best, job_->read, workspace_.layout)) {
        shownBest_ = best;
        emit betterFound(best);
    }
}

void FewestSheetsCommand::waitForEnd() {
    if (thread_ != nullptr) {
        thread_->wait();
    }
}

void FewestSheetsCommand::finish(const std::shared_ptr<Job>& job) {
    if (job != job_) {
        return; // cancelled: the result is dropped
    }
    job_.reset();
    repaint_.stop();
    job->progress.showOn(bar_);
    if (!job->stopAsked) {
        emit runningChanged(false); // a stop said so already
    } else if (job->result.stoppedEarly) {
        bar_.setValue(0);
        stopped_ = job;
        emit stopped();
        return;
    }
    switch (job->result.status) {
    case ProcessStatus::Complete:
        take(*job);
        emit layoutReady();
        break;
    case ProcessStatus::NothingToDo:
        bar_.setValue(0);
        emit nothingToPlace();
        break;
    case ProcessStatus::TooBig:
    case ProcessStatus::Refused:
        bar_.setValue(0);
        if (job->result.message) {
            emit refused(*job->result.message);
        }
        break;
    }
}

// A search's layout into the workspace, with what the status line says of it.
void FewestSheetsCommand::take(const Job& job) {
    processSheets_ = job.stock.empty() ? job.classic.SheetCount : 0;
    notices_ = job.result.notices;
    usedStyle_ = job.style;
    usedStock_ = job.stock;
    stoppedEarly_ = job.result.stoppedEarly;
    workspace_.layout = job.fewest;
}

} // namespace korvan::ui
