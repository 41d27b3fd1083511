// Fewest sheets in the program's window against the engine alone (what
// korvan-cli process --fewest-sheets spends, less reading and writing), on
// 10000 pieces of 40 sizes on 2440 x 1220 with cutting thickness 4 and
// rotation; and how long the window goes without handling an event while the
// search runs. The counters are medians in ms: window, engine, their ratio and
// the longest stall.

#include "engine/Workspace.h"
#include "engine/classic/Process.h"
#include "engine/fewest/FewestSheets.h"
#include "ui/MainWindow.h"
#include "ui/commands/FewestSheetsCommand.h"
#include "ui/forms/Form1.h"
#include "ui/widgets/MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace korvan;

constexpr int Pieces = 10000;
constexpr int Sizes = 40;

void FillPlates(Workspace& workspace) {
    std::mt19937 random(2440);
    std::uniform_int_distribution<int> height(50, 1200);
    std::uniform_int_distribution<int> width(50, 1000);
    workspace.plates.clear();
    for (int row = 0; row < Sizes; ++row) {
        workspace.plates.set(row, PlateTable::Quantity, Pieces / Sizes);
        workspace.plates.set(row, PlateTable::YSize, static_cast<std::int16_t>(height(random)));
        workspace.plates.set(row, PlateTable::XSize, static_cast<std::int16_t>(width(random)));
    }
    workspace.settings.MasterHeight = "1220";
    workspace.settings.MasterWidth = "2440";
    workspace.settings.CutThickness = "4";
    workspace.rotatable = true;
}

// The longest time between two events the application handled.
class StallWatch : public QObject {
public:
    StallWatch() { qApp->installEventFilter(this); }
    ~StallWatch() override { qApp->removeEventFilter(this); }
    void restart() {
        longestNs_ = 0;
        clock_.start();
    }
    double longestMs() const { return static_cast<double>(longestNs_) / 1e6; }

protected:
    bool eventFilter(QObject*, QEvent*) override {
        longestNs_ = std::max(longestNs_, clock_.nsecsElapsed());
        clock_.restart();
        return false;
    }

private:
    QElapsedTimer clock_;
    qint64 longestNs_ = 0;
};

// The program's window with the list typed in, shown.
struct Program {
    Program() : workspace(std::make_unique<Workspace>()), window(*workspace) {
        window.form().endProgram = [] {};
        window.Form_Load(startDir.path().toStdString());
        FillPlates(*workspace);
        window.form().showWorkspace();
        window.show();
        // The user has seen the first master plate and goes no further.
        ui::MessageBox::setAutoAnswer(ui::MessageBox::Cancel);
        fewest = window.findChild<QAction*>(QStringLiteral("FewestSheets"));
    }

    // Seconds from choosing Fewest sheets to the layout drawn in the preview;
    // the window's longest stall meanwhile goes to `stallMs`.
    double run(double& stallMs) {
        QCoreApplication::processEvents();
        // Something to handle at least every 5 ms, as a user moving the mouse.
        QTimer probe;
        probe.start(5);
        StallWatch watch;
        QElapsedTimer clock;
        clock.start();
        watch.restart();
        // The event loop sleeps between events, as the program's does.
        QEventLoop loop;
        QObject::connect(&window.fewestSheets(), &ui::FewestSheetsCommand::runningChanged, &loop,
                         [&loop](bool running) {
                             if (!running) {
                                 loop.quit();
                             }
                         });
        fewest->trigger();
        loop.exec();
        const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        stallMs = watch.longestMs();
        return seconds;
    }

    QTemporaryDir startDir;
    std::unique_ptr<Workspace> workspace;
    ui::MainWindow window;
    QAction* fewest = nullptr;
};

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// The window and the engine in turn, so whatever else the machine does slows
// both alike.
void BM_FewestSheetsWindowVsEngine(benchmark::State& state) {
    Program program;
    if (!QTest::qWaitForWindowExposed(&program.window)) {
        state.SkipWithError("the window was not shown");
        return;
    }
    auto engine = std::make_unique<Workspace>();
    FillPlates(*engine);
    std::vector<double> windowMs, engineMs, stalls;
    for (auto _ : state) {
        double stall = 0;
        windowMs.push_back(program.run(stall) * 1e3);
        stalls.push_back(stall);
        QElapsedTimer clock;
        clock.start();
        ProcessFewestSheets(*engine);
        engineMs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        state.SetIterationTime((windowMs.back() + engineMs.back()) / 1e3);
    }
    if (program.workspace->layout != engine->layout) {
        state.SkipWithError("the window shows another layout than the engine's");
        return;
    }
    state.counters["window_ms"] = Median(windowMs);
    state.counters["engine_ms"] = Median(engineMs);
    state.counters["ratio"] = Median(windowMs) / Median(engineMs);
    state.counters["stall_ms"] = *std::max_element(stalls.begin(), stalls.end());
    state.counters["sheets"] = engine->layout.SheetCount;
}
BENCHMARK(BM_FewestSheetsWindowVsEngine)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// PROCESS alone on the same list: the part of both runs that places the
// classic layout first.
void BM_ProcessOnly(benchmark::State& state) {
    auto workspace = std::make_unique<Workspace>();
    FillPlates(*workspace);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Process(*workspace).status);
    }
}
BENCHMARK(BM_ProcessOnly)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
