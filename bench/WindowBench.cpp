// The main window from a click on PROCESS to the first master plate drawn in
// the preview, with 10 and with 10000 pieces of the same ten plate types. The
// figure that matters is their ratio, printed at the end.

#include "engine/Process.h"
#include "engine/Workspace.h"
#include "ui/Form1.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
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

std::map<long, double> medianNs;

void BM_ProcessToFirstSheet(benchmark::State& state) {
    QTemporaryDir startDir;
    auto workspace = std::make_unique<Workspace>();
    ui::Form1 form(*workspace);
    form.endProgram = [] {};
    form.Form_Load(startDir.path().toStdString());
    FillPlates(*workspace, static_cast<int>(state.range(0)));
    form.FillGrid();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        state.SkipWithError("the window was not shown");
        return;
    }
    auto* process = form.findChild<QPushButton*>(QStringLiteral("process1"));
    FirstPaint preview(form.findChild<QWidget*>(QStringLiteral("Picture1")));
    std::vector<double> times;
    for (auto _ : state) {
        QCoreApplication::processEvents();
        preview.arm();
        const auto start = Clock::now();
        // Returns when the command is over: the first master plate was shown
        // and the question about the next one answered.
        QTest::mouseClick(process, Qt::LeftButton);
        if (!preview.painted) {
            state.SkipWithError("the preview was not painted");
            return;
        }
        const std::chrono::duration<double> seconds = *preview.painted - start;
        state.SetIterationTime(seconds.count());
        times.push_back(seconds.count() * 1e9);
    }
    state.counters["sheets"] = workspace->layout.SheetCount;
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    medianNs[static_cast<long>(state.range(0))] = times[times.size() / 2];
}
BENCHMARK(BM_ProcessToFirstSheet)
    ->Arg(10)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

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

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (medianNs.count(10) != 0 && medianNs.count(10000) != 0) {
        std::printf("click to first sheet, median: 10 pieces %.2f ms, 10000 pieces %.2f ms, "
                    "ratio %.2f\n",
                    medianNs[10] / 1e6, medianNs[10000] / 1e6, medianNs[10000] / medianNs[10]);
    }
    return 0;
}
