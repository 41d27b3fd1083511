// The main window from a click on PROCESS to the first master plate drawn in
// the preview, with 10 and with 10000 pieces of the same ten plate types. The
// figure that matters is their ratio (BM_ClickRatio).

#include "engine/Workspace.h"
#include "engine/classic/Process.h"
#include "ui/forms/Form1.h"
#include "ui/widgets/ProgressBarSink.h"

#include <QApplication>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace {

using namespace korvan;

constexpr int PlateTypes = 10;

// Ten plate types of mixed sizes, the same for every piece count.
void FillPlates(Workspace& workspace, int pieces) {
    std::mt19937 random(1220);
    std::uniform_int_distribution<int> width(80, 1200);
    std::uniform_int_distribution<int> height(80, 800);
    workspace.plates.clear();
    for (int row = 0; row < PlateTypes; ++row) {
        const int quantity = pieces / PlateTypes + (row < pieces % PlateTypes ? 1 : 0);
        workspace.plates.set(row, PlateTable::Quantity, static_cast<std::int16_t>(quantity));
        workspace.plates.set(row, PlateTable::YSize, static_cast<std::int16_t>(height(random)));
        workspace.plates.set(row, PlateTable::XSize, static_cast<std::int16_t>(width(random)));
    }
    workspace.settings.MasterHeight = "1220";
    workspace.settings.MasterWidth = "2440";
    workspace.settings.CutThickness = "4";
    workspace.rotatable = true;
}

using Clock = std::chrono::steady_clock;

// Notes when the preview is first painted after being armed, and answers the
// question before the next master plate with Cancel, as a user who has seen
// enough would.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* preview) { preview->installEventFilter(this); }
    void arm() { painted.reset(); }
    std::optional<Clock::time_point> painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted) {
            painted = Clock::now();
            QTimer::singleShot(0, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    box->button(QMessageBox::Cancel)->click();
                }
            });
        }
        return false;
    }
};

// A main window with its own plate list of `pieces` pieces, shown.
struct Window {
    explicit Window(int pieces) : workspace(std::make_unique<Workspace>()), form(*workspace) {
        form.endProgram = [] {};
        form.Form_Load(startDir.path().toStdString());
        FillPlates(*workspace, pieces);
        form.FillGrid();
        form.show();
        process = form.findChild<QPushButton*>(QStringLiteral("process1"));
        preview =
            std::make_unique<FirstPaint>(form.findChild<QWidget*>(QStringLiteral("Picture1")));
    }
    bool exposed() { return QTest::qWaitForWindowExposed(&form); }

    // Seconds from the click on PROCESS to the first paint of the preview;
    // nothing when it was not painted.
    std::optional<double> clickToFirstSheet() {
        QCoreApplication::processEvents();
        preview->arm();
        const auto start = Clock::now();
        // Returns when the command is over: the first master plate was shown
        // and the question about the next one answered.
        QTest::mouseClick(process, Qt::LeftButton);
        if (!preview->painted)
            return std::nullopt;
        return std::chrono::duration<double>(*preview->painted - start).count();
    }

    QTemporaryDir startDir;
    std::unique_ptr<Workspace> workspace;
    ui::Form1 form;
    QPushButton* process = nullptr;
    std::unique_ptr<FirstPaint> preview;
};

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

void BM_ProcessToFirstSheet(benchmark::State& state) {
    Window window(static_cast<int>(state.range(0)));
    if (!window.exposed()) {
        state.SkipWithError("the window was not shown");
        return;
    }
    for (auto _ : state) {
        const auto seconds = window.clickToFirstSheet();
        if (!seconds) {
            state.SkipWithError("the preview was not painted");
            return;
        }
        state.SetIterationTime(*seconds);
    }
    state.counters["sheets"] = window.workspace->layout.SheetCount;
}
BENCHMARK(BM_ProcessToFirstSheet)
    ->Arg(10)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

// The figure that matters: 10000 pieces against 10, clicked in turn in two
// windows, so that whatever else the machine does slows both alike. The
// counters are the medians in ms and their ratio.
void BM_ClickRatio(benchmark::State& state) {
    Window few(10);
    Window many(10000);
    if (!few.exposed() || !many.exposed()) {
        state.SkipWithError("the windows were not shown");
        return;
    }
    std::vector<double> fewTimes, manyTimes;
    for (auto _ : state) {
        const auto a = few.clickToFirstSheet();
        const auto b = many.clickToFirstSheet();
        if (!a || !b) {
            state.SkipWithError("the preview was not painted");
            return;
        }
        fewTimes.push_back(*a);
        manyTimes.push_back(*b);
        state.SetIterationTime(*a + *b);
    }
    const double fewMs = Median(fewTimes) * 1e3;
    const double manyMs = Median(manyTimes) * 1e3;
    state.counters["10_ms"] = fewMs;
    state.counters["10000_ms"] = manyMs;
    state.counters["ratio"] = manyMs / fewMs;
}
BENCHMARK(BM_ClickRatio)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// PROCESS alone on the same plate lists, without the window: what the engine
// itself adds to the click.
void BM_ProcessOnly(benchmark::State& state) {
    auto workspace = std::make_unique<Workspace>();
    FillPlates(*workspace, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Process(*workspace).status);
    }
}
BENCHMARK(BM_ProcessOnly)->Arg(10)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same with the window's progress bar following it (not shown, so never
// painted): what the bar's bookkeeping of every value adds.
void BM_ProcessWithProgressBar(benchmark::State& state) {
    auto workspace = std::make_unique<Workspace>();
    FillPlates(*workspace, static_cast<int>(state.range(0)));
    QProgressBar bar;
    for (auto _ : state) {
        ui::ProgressBarSink progress(bar);
        benchmark::DoNotOptimize(Process(*workspace, &progress).status);
    }
}
BENCHMARK(BM_ProcessWithProgressBar)->Arg(10)->Arg(10000)->Unit(benchmark::kMillisecond);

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
