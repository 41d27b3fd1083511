// Whole-job printing from the window: each distinct master plate once with
// how many to cut, and the cut lists after the pages, on PRINT and in the PDF
// export alike; and fewest sheets: what the engine says about its layout, and
// a cancelled search that leaves the layout shown as it was.

#include "ProgramFixture.h"
#include "dialogs/PrintFixture.h"
#include "report/SheetPatterns.h"
#include "ui/commands/FewestSheetsCommand.h"
#include "ui/forms/Form6.h"
#include "ui/job/CutListWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace korvan;
using namespace korvan::ui;
using namespace korvan::ui::test;

namespace {

// Types `text` into a settings field, as a user would.
void Retype(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

} // namespace

class PrintOptionsTest : public QObject {
    Q_OBJECT

    ProgramFixture p;

    // PROCESS on four master plates alike and one other: two patterns.
    void processRepeatedPlates() {
        p.setPlates({{4, 1400, 900}, {1, 500, 300}});
        MessageBox::setAutoAnswer(MessageBox::Cancel);
        ProgramFixture::key(Qt::Key_F4);
        MessageBox::setAutoAnswer(MessageBox::Ok);
    }

private slots:
    void cleanup() { p.stop(); }

    void optionsAreOffUntilChosen() {
        QVERIFY(p.start());
        for (const char* name : {"PrintPatternsOnce", "PrintCutLists"}) {
            QVERIFY2(p.entry(name)->isCheckable(), name);
            QVERIFY2(!p.entry(name)->isChecked(), name);
        }
        processRepeatedPlates();
        ProgramFixture::key(Qt::Key_F5);
        QCOMPARE(PdfPages(p.printedPdf), p.workspace->layout.SheetCount);
    }

    // Once per pattern: a page for each, with "× N" and its master plates;
    // PRINT and the PDF export give the same pages.
    void printsEachPatternOnceWithItsCount() {
        QVERIFY(p.start());
        processRepeatedPlates();
        const auto patterns = SheetPatterns(p.workspace->layout);
        QCOMPARE(patterns.size(), std::size_t{2});
        QCOMPARE(patterns.front().count(), 4);

        p.entry("PrintPatternsOnce")->trigger();
        ProgramFixture::key(Qt::Key_F5);
        QCOMPARE(PdfPages(p.printedPdf), 2);
        QVERIFY2(PdfPageText(p.printedPdf, 1).contains(QStringLiteral("× 4: master plates 1-4")),
                 qPrintable(PdfPageText(p.printedPdf, 1)));
        QVERIFY(!PdfPageText(p.printedPdf, 2).contains(QStringLiteral("×")));

        p.answerPath = p.path(QStringLiteral("Once.pdf"));
        ProgramFixture::key(Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(PdfPages(p.answerPath), 2);
        QCOMPARE(PdfPageText(p.answerPath, 1), PdfPageText(p.printedPdf, 1));
    }

    // The cut list after each master plate's page, with or without patterns.
    void addsTheCutListAfterEachPage_data() {
        QTest::addColumn<bool>("once");
        QTest::addColumn<QStringList>("headings"); // the cut list page's, in order
        QTest::newRow("every master plate")
            << false
            << QStringList{"Master plate 1:", "Master plate 2:", "Master plate 3:",
                           "Master plate 4:", "Master plate 5:"};
        QTest::newRow("each pattern once")
            << true << QStringList{"Master plates 1-4 (4 ×):", "Master plate 5:"};
    }

    void addsTheCutListAfterEachPage() {
        QFETCH(bool, once);
        QFETCH(QStringList, headings);
        QVERIFY(p.start());
        processRepeatedPlates();
        p.entry("PrintPatternsOnce")->setChecked(once);
        p.entry("PrintCutLists")->trigger();
        p.answerPath = p.path(QStringLiteral("Cuts.pdf"));
        p.entry("ExportPdf")->trigger();
        ProgramFixture::key(Qt::Key_F5);
        for (const QString& pdf : {p.answerPath, p.printedPdf}) {
            QCOMPARE(PdfPages(pdf), 2 * headings.size());
            for (int k = 0; k < headings.size(); ++k) {
                // The drawing of the numbered cuts above the list.
                const QString cuts = PdfPageText(pdf, 2 * k + 2);
                const QString drawn = cuts.left(cuts.indexOf(headings[k])).simplified();
                QVERIFY2(cuts.contains(headings[k]) &&
                             drawn.split(QLatin1Char(' ')).contains(QStringLiteral("1")) &&
                             cuts.contains("cutting thickness 5 mm"),
                         qPrintable(cuts));
                QVERIFY(!PdfPageText(pdf, 2 * k + 1).contains(QStringLiteral("cutting")));
            }
        }
    }

    // The cut list window: its list follows the master plate chosen, and its
    // Print offers every distinct master plate's cut pages (the drawing with
    // the numbered cuts above the list) and prints the pages chosen.
    void cutListWindowPrintsTheChosenPages() {
        QVERIFY(p.start());
        processRepeatedPlates();
        p.entry("CutList")->trigger();
        CutListWindow* cuts = p.window->cutListWindow();
        cuts->sheet()->setValue(5);
        QVERIFY2(cuts->list()->toPlainText().startsWith(QStringLiteral("Master plate 5:")),
                 qPrintable(cuts->list()->toPlainText()));
        cuts->sheet()->setValue(2);
        QVERIFY(cuts->list()->toPlainText().startsWith(QStringLiteral("Master plates 1-4 (4 ×):")));

        auto* print = cuts->findChild<QPushButton*>(QStringLiteral("Print"));
        QTest::mouseClick(print, Qt::LeftButton);
        QCOMPARE(p.pagesOffered, 2);
        QCOMPARE(PdfPages(p.printedPdf), 2);
        QVERIFY(PdfPageText(p.printedPdf, 1).contains(QStringLiteral("Master plates 1-4 (4 ×):")));

        p.printRange = {2, 2};
        QTest::mouseClick(print, Qt::LeftButton);
        QCOMPARE(PdfPages(p.printedPdf), 1);
        const QString page = PdfPageText(p.printedPdf, 1);
        QVERIFY2(page.contains(QStringLiteral("Master plate 5:")) &&
                     page.left(page.indexOf(QStringLiteral("Master"))).contains(QLatin1Char('1')),
                 qPrintable(page));
    }

    // The print window shows the page's caption above its header: the
    // master plate, its size and the blade, and for a pattern its count and
    // numbers.
    void printWindowShowsTheCaption() {
        QVERIFY(p.start());
        processRepeatedPlates();
        p.entry("PrintPatternsOnce")->trigger();
        ProgramFixture::key(Qt::Key_F5);
        Form6* form = p.window->printCommand().form6();
        QVERIFY(form != nullptr);
        QCOMPARE(form->caption()->text(),
                 QStringLiteral("<b>Plaat  5 van  5 - 1000 x 1500 mm</b><br>blade 5 mm"));
        form->showPage(p.workspace->layout, 1, "", {1, 2, 3, 4});
        QVERIFY2(form->caption()->text().contains(
                     QStringLiteral("Plaat  1 van  5 - 1000 x 1500 mm - × 4: master plates 1-4")),
                 qPrintable(form->caption()->text()));
    }

    // What the engine says about its layout follows the counts on the status
    // line (its tip shows it whole): here PROCESS's layout does not hold with
    // its whole-mm places and the blade of 1.25 mm (FewestSheetsTest has it).
    void fewestSheetsShowsTheEnginesNotices() {
        QVERIFY(p.start());
        p.setPlates({{1, 100, 100}, {1, 60, 50}, {1, 60, 40}});
        Retype(p.child<QLineEdit>("Text2"), QStringLiteral("100"));
        Retype(p.child<QLineEdit>("Text3"), QStringLiteral("192"));
        Retype(p.child<QLineEdit>("Text4"), QStringLiteral("1.25"));
        const QSize size = p.window->size();
        ProgramFixture::key(Qt::Key_F6);
        QTRY_VERIFY_WITH_TIMEOUT(!p.window->fewestSheets().running(), SearchTimeoutMs);
        QVERIFY2(p.window->status().startsWith(
                     QStringLiteral("Fewest sheets: 1 master plate; PROCESS: 1. The layout of "
                                    "PROCESS does not hold")),
                 qPrintable(p.window->status()));
        QVERIFY(p.window->status().endsWith(QStringLiteral("not a checked one.")));
        // The long line does not widen the window.
        QCOMPARE(p.window->size(), size);
        QCOMPARE(p.child<QLabel>("statusText")->toolTip(), p.window->status());
    }

    // Esc stops the engine at its next step; the layout of PROCESS stays,
    // whether the search had found no better one or its offer is declined.
    void cancelledSearchKeepsTheLayoutShown() {
        QVERIFY(p.start());
        p.setPlates({{250, 700, 450}, {250, 400, 300}, {250, 250, 180}, {250, 900, 600}});
        MessageBox::setAutoAnswer(MessageBox::Cancel);
        ProgramFixture::key(Qt::Key_F4);
        auto shown = std::make_unique<Layout>(p.workspace->layout);
        QVERIFY(shown->SheetCount > 10);
        ProgramFixture::key(Qt::Key_F6);
        QVERIFY(p.window->fewestSheets().running());
        p.child("Text2")->setFocus();
        ProgramFixture::key(Qt::Key_Escape);
        p.window->fewestSheets().waitForEnd();
        QCoreApplication::processEvents();
        QVERIFY(!p.window->fewestSheets().running());
        QCOMPARE(p.workspace->layout, *shown);
        QVERIFY2(p.window->status().startsWith(QStringLiteral("Fewest sheets stopped")) &&
                     p.window->status().endsWith(QStringLiteral(" is unchanged.")),
                 qPrintable(p.window->status()));
    }
};

QTEST_MAIN(PrintOptionsTest)
#include "PrintOptionsTest.moc"
