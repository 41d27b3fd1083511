// A long plan on stock in the window: Esc stops it in whichever phase it is,
// F6 while it runs starts no second one, and F10 ends the program without
// waiting for it.

#include "ProgramFixture.h"
#include "ui/commands/FewestSheetsCommand.h"
#include "ui/job/StockWindow.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QtTest>
#include <random>

using namespace korvan;
using namespace korvan::ui;
using namespace korvan::ui::test;

namespace {

// Far beyond what a cancel takes (a few milliseconds, measured with
// korvan_stock_cancel_report), yet below what the greedy plan and the merges
// of this job go on for when they miss the cancel (one and four seconds).
// The engine's own tests check that every phase looks at the cancel.
constexpr int StopMs = 500;

// Forty kinds of board of differing cost per area, and 2000 pieces of forty
// sizes: the greedy plan takes about a second, the merges several.
QByteArray ManyKindsOfStock() {
    QByteArray csv = "name,quantity,length,width,cost\n";
    std::mt19937 random(3);
    for (int k = 0; k < 40; ++k) {
        const int length = std::uniform_int_distribution<int>(1500, 3660)(random);
        const int width = std::uniform_int_distribution<int>(1000, 2070)(random);
        const double perM2 = std::uniform_real_distribution<double>(9, 12)(random);
        csv += QStringLiteral("board %1,,%2,%3,%4\n")
                   .arg(k + 1)
                   .arg(length)
                   .arg(width)
                   .arg(perM2 * length * width / 1e6, 0, 'f', 2)
                   .toLatin1();
    }
    return csv;
}

void LongJob(ProgramFixture& p) {
    const QString stock = p.path(QStringLiteral("stock.csv"));
    QVERIFY(WriteAll(stock, ManyKindsOfStock()));
    p.window->stockWindow().loadList(stock);
    std::mt19937 random(11);
    p.workspace->plates.clear();
    for (int row = 0; row < 40; ++row) {
        p.workspace->plates.set(row, PlateTable::Quantity, 50);
        p.workspace->plates.set(
            row, PlateTable::YSize,
            static_cast<std::int16_t>(std::uniform_int_distribution<int>(100, 1200)(random)));
        p.workspace->plates.set(
            row, PlateTable::XSize,
            static_cast<std::int16_t>(std::uniform_int_distribution<int>(80, 900)(random)));
    }
    p.workspace->settings.CutThickness = "4";
    p.workspace->rotatable = true;
    p.window->form().showWorkspace();
}

} // namespace

class StockCancelTest : public QObject {
    Q_OBJECT

    ProgramFixture p;

    FewestSheetsCommand& plan() const { return p.window->fewestSheets(); }

    // F6, then the status line names `phase` while the plan is in it.
    bool startAndReach(const QString& phase) {
        p.window->activateWindow();
        ProgramFixture::key(Qt::Key_F6);
        if (!plan().running()) {
            return false;
        }
        return QTest::qWaitFor([&] { return p.window->status().contains(phase); }, SearchTimeoutMs);
    }

private slots:
    void init() {
        QVERIFY(p.start());
        LongJob(p);
        MessageBox::setAutoAnswer(MessageBox::Cancel); // the preview stops at the first plate
    }
    void cleanup() { p.stop(); }

    // Esc in each phase: the plan's thread ends at once and the status line
    // says what became of it. Within the greedy plan there is no plan yet;
    // after it, the plan so far is offered (no layout is shown), and Cancel
    // keeps the layout shown.
    void escStopsEveryPhase_data() {
        QTest::addColumn<QString>("phase");
        QTest::addColumn<QString>("status");
        const QString offered =
            QStringLiteral("Fewest sheets stopped; the layout shown is unchanged.");
        QTest::newRow("greedy") << QStringLiteral("the greedy plan")
                                << QStringLiteral("Fewest sheets stopped before it had a plan "
                                                  "that holds every piece; the layout shown is "
                                                  "unchanged.");
        QTest::newRow("search") << QStringLiteral("the fewest-sheets search") << offered;
        QTest::newRow("offers") << QStringLiteral("offers to cheaper stock") << offered;
        QTest::newRow("merges") << QStringLiteral("merging sheets") << offered;
    }
    void escStopsEveryPhase() {
        QFETCH(QString, phase);
        QFETCH(QString, status);
        const Layout before = p.workspace->layout;
        QVERIFY2(startAndReach(phase), qPrintable(p.window->status()));
        QElapsedTimer stopping;
        stopping.start();
        ProgramFixture::key(Qt::Key_Escape);
        QVERIFY(!plan().running());
        QTRY_VERIFY_WITH_TIMEOUT(plan().threadsRunning() == 0, StopMs);
        qInfo("stopped %lld ms after Esc", static_cast<long long>(stopping.elapsed()));
        QTRY_VERIFY_WITH_TIMEOUT(!plan().stopping(), StopMs);
        QCOMPARE(p.window->status(), status);
        QVERIFY(p.workspace->layout == before);
    }

    // F6, and the stock window's own button, while the plan runs start no
    // second plan; F6 right after Esc drops the stopped plan and starts one
    // once the first has ended.
    void f6WhileRunningStartsNoSecondPlan() {
        QVERIFY(startAndReach(QStringLiteral("the greedy plan")));
        ProgramFixture::key(Qt::Key_F6);
        QCOMPARE(plan().threadsRunning(), 1);
        p.window->stockWindow().findChild<QPushButton*>(QStringLiteral("PlanOnStock"))->click();
        QCOMPARE(plan().threadsRunning(), 1);
        QCOMPARE(p.window->status(),
                 QStringLiteral("Fewest sheets is still running; Esc stops it."));

        p.window->activateWindow();
        ProgramFixture::key(Qt::Key_Escape);
        ProgramFixture::key(Qt::Key_F6);
        QVERIFY(plan().running());
        QCOMPARE(plan().threadsRunning(), 1);
        ProgramFixture::key(Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(plan().threadsRunning() == 0, StopMs);
    }

    // F10 in the middle of a plan saves the settings and ends the program:
    // the window closes (as main() destroys it when the event loop ends)
    // without waiting for the plan.
    void f10QuitsAtOnce() {
        QVERIFY(startAndReach(QStringLiteral("merging sheets")));
        MessageBox::setNextAnswer(MessageBox::All); // the plate list typed is not kept
        ProgramFixture::key(Qt::Key_F10);
        QCOMPARE(p.endings, 1);
        QVERIFY(QFile::exists(p.path(QStringLiteral("Korvan.INI"))));
        QElapsedTimer closing;
        closing.start();
        p.window.reset();
        QVERIFY2(closing.elapsed() < StopMs, qPrintable(QString::number(closing.elapsed())));
        qInfo("closed %lld ms after F10", static_cast<long long>(closing.elapsed()));
    }
};

QTEST_MAIN(StockCancelTest)
#include "StockCancelTest.moc"
