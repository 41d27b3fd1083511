// Stop, the button beside the bar, and Esc end fewest sheets early: the best
// layout the search had found is offered when it beats the layout shown, and
// shown, checked, when the user takes it; otherwise the layout shown stays.

#include "LongSearch.h"
#include "engine/fewest/LayoutCheck.h"
#include "ui/FewestSheetsCommand.h"

#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

using namespace korvan;
using namespace korvan::ui;
using namespace korvan::ui::test;

class StopSearchTest : public QObject {
    Q_OBJECT

    ProgramFixture p;
    int processSheets = 0;

    FewestSheetsCommand& search() const { return p.window->fewestSheets(); }
    QPushButton* stopButton() const { return p.child<QPushButton>("StopButton"); }

    // PROCESS (F4), then F6 until the status line says that the search holds
    // a layout on fewer master plates (after the stage it names).
    bool searchUntilBetter() {
        ProgramFixture::key(Qt::Key_F4);
        processSheets = p.workspace->layout.SheetCount;
        ProgramFixture::key(Qt::Key_F6);
        return QTest::qWaitFor(
            [&] {
                const QString status = p.window->status();
                return status.startsWith(QStringLiteral("Searching for fewer master plates")) &&
                       status.contains(QStringLiteral("... a layout on "));
            },
            SearchTimeoutMs);
    }

    // Ends once the stopped search has handed back its layout.
    bool stopped() const {
        return QTest::qWaitFor([&] { return !search().stopping(); }, SearchTimeoutMs);
    }

private slots:
    void init() {
        QVERIFY(p.start());
        LongSearchList(p);
        MessageBox::setAutoAnswer(MessageBox::Cancel); // the preview stops at the first plate
    }
    void cleanup() { p.stop(); }

    // Stop beside the bar, there only while the search runs, then OK: the
    // best layout so far is shown, on fewer master plates than PROCESS's and
    // passing the layout check, and the status line says it was stopped.
    void stopOffersTheBestLayoutSoFar() {
        QVERIFY(!stopButton()->isVisible());
        QVERIFY2(searchUntilBetter(), qPrintable(p.window->status()));
        QVERIFY(stopButton()->isVisible());
        MessageBox::setNextAnswer(MessageBox::Ok);
        const int boxes = MessageBox::lastShown().count;
        QTest::mouseClick(stopButton(), Qt::LeftButton);
        QVERIFY(!stopButton()->isVisible());
        QVERIFY(p.entry("FewestSheets")->isEnabled());
        QCOMPARE(p.window->status(), QStringLiteral("Stopping the search..."));
        QVERIFY(stopped());

        QVERIFY(MessageBox::lastShown().count > boxes);
        const Layout& shown = p.workspace->layout;
        QVERIFY2(shown.SheetCount < processSheets, qPrintable(QString::number(shown.SheetCount)));
        QCOMPARE(CheckLayout(shown, p.workspace->plates, 4, true), std::nullopt);
        QVERIFY2(p.window->status().startsWith(
                     QStringLiteral("Fewest sheets: %1 master plates; PROCESS: %2. The search was "
                                    "stopped: this is the best layout it had found")
                         .arg(shown.SheetCount)
                         .arg(processSheets)),
                 qPrintable(p.window->status()));
        QCOMPARE(p.window->form().progressBar()->value(), 0);
    }

    // Esc, then Cancel to the offer: the layout of PROCESS stays.
    void declinedOfferKeepsTheLayoutShown() {
        QVERIFY2(searchUntilBetter(), qPrintable(p.window->status()));
        const auto before = std::make_unique<Layout>(p.workspace->layout);
        p.child("Text2")->setFocus();
        MessageBox::setNextAnswer(MessageBox::Cancel);
        ProgramFixture::key(Qt::Key_Escape);
        QVERIFY(stopped());
        QCOMPARE(MessageBox::lastShown().text.section(QLatin1Char('.'), 0, 0),
                 QStringLiteral("The search for fewest sheets was stopped"));
        QVERIFY(MessageBox::lastShown().text.contains(
            QStringLiteral("the layout shown uses %1 master plates").arg(processSheets)));
        QVERIFY(p.workspace->layout == *before);
        QCOMPARE(p.window->status(),
                 QStringLiteral("Fewest sheets stopped; the layout shown is unchanged."));
    }

    // A layout on fewer master plates than the search can find stays without
    // a question: here PROCESS's of one plate, shown when the list grew.
    void noOfferWhenTheLayoutShownIsBetter() {
        p.setPlates({{1, 500, 400}});
        ProgramFixture::key(Qt::Key_F4);
        QCOMPARE(p.workspace->layout.SheetCount, 1);
        LongSearchList(p);
        const auto before = std::make_unique<Layout>(p.workspace->layout);
        const int boxes = MessageBox::lastShown().count;
        ProgramFixture::key(Qt::Key_F6);
        p.child("Text2")->setFocus();
        ProgramFixture::key(Qt::Key_Escape);
        QVERIFY(stopped());
        QCOMPARE(MessageBox::lastShown().count, boxes);
        QVERIFY(p.workspace->layout == *before);
        QVERIFY2(p.window->status().startsWith(
                     QStringLiteral("Fewest sheets stopped; the best layout it had found, on ")),
                 qPrintable(p.window->status()));
        QVERIFY(p.window->status().endsWith(
            QStringLiteral("does not beat the one shown, which is unchanged.")));
    }
};

QTEST_MAIN(StopSearchTest)
#include "StopSearchTest.moc"
