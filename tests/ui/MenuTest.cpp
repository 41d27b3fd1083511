// The program's window as a user meets it: the menus above the main form, the
// new commands from their entries and keys - fewest sheets, parts lists,
// exports, paging, the list of keys - and the form below them unchanged.

#include "LongSearch.h"
#include "ProgramFixture.h"
#include "dialogs/DialogFixture.h"
#include "dialogs/PrintFixture.h"
#include "engine/fewest/FewestSheets.h"
#include "output_qt/Export.h"
#include "report/CutList.h"
#include "report/LayoutCsv.h"
#include "report/LayoutJson.h"
#include "report/SheetPatterns.h"
#include "report/Summary.h"
#include "ui/commands/FewestSheetsCommand.h"
#include "ui/forms/FileList.h"
#include "ui/forms/Form2.h"
#include "ui/forms/Form7.h"
#include "ui/forms/PlateGrid.h"
#include "ui/forms/PreviewBox.h"
#include "ui/forms/Twips.h"
#include "ui/job/CutDrawing.h"
#include "ui/job/CutListWindow.h"
#include "ui/job/KeysWindow.h"
#include "ui/job/SummaryWindow.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QtTest>
#include <map>

using namespace korvan;
using namespace korvan::ui;
using namespace korvan::ui::test;

namespace {

// A list that fills several master plates of 1500 x 1000.
void FillMixedList(ProgramFixture& p) {
    p.setPlates({{7, 700, 450}, {5, 400, 300}, {9, 250, 180}, {4, 900, 600}, {6, 330, 520}});
}

} // namespace

class MenuTest : public QObject {
    Q_OBJECT

    ProgramFixture p;

private slots:
    void cleanup() { p.stop(); }

    // The form keeps its size and every control its place; the window grows
    // by the menu bar and the status line.
    void formKeepsItsSizeBelowTheMenus() {
        QVERIFY(p.start());
        Form1& form = p.window->form();
        const QSize described(TwipsToPixelsX(11340, form), TwipsToPixelsY(7050, form));
        QCOMPARE(form.size(), described);
        QCOMPARE(form.geometry().top(), p.window->menuBar()->geometry().bottom() + 1);
        QCOMPARE(p.window->height(), p.window->menuBar()->height() + described.height() +
                                         p.window->statusBar()->height());
        QCOMPARE(p.window->minimumSize(), p.window->maximumSize());
        // A job without a file goes by the form's caption, with the mark
        // of unsaved changes where the desktop shows one.
        QCOMPARE(p.window->windowTitle(), QStringLiteral("Korvan 1.2[*]"));
        QVERIFY(!p.window->isWindowModified());
        QCOMPARE(p.window->pos(), QPoint(TwipsToPixelsX(720, form), TwipsToPixelsY(780, form)));
        Form1 alone(*p.workspace);
        for (const char* name : {"Open1", "process1", "Frame1", "MSFlexGrid1", "Picture1",
                                 "ProgressBar1", "Label7", "Image1"}) {
            const QString control = QString::fromLatin1(name);
            QCOMPARE(form.findChild<QWidget*>(control)->geometry(),
                     alone.findChild<QWidget*>(control)->geometry());
        }
    }

    // Alt and the underlined letter open a menu; entries that need a layout
    // wait for one; the form's keys are shown, not taken from the form.
    void menusFollowTheDesktopsConventions() {
        QVERIFY(p.start());
        for (const auto& [letter, menu] :
             {std::pair{Qt::Key_F, "FileMenu"}, std::pair{Qt::Key_L, "LayoutMenu"},
              std::pair{Qt::Key_H, "HelpMenu"}}) {
            ProgramFixture::key(letter, Qt::AltModifier);
            QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
            QCOMPARE(QApplication::activePopupWidget()->objectName(), QString::fromLatin1(menu));
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
            ProgramFixture::key(Qt::Key_Escape);
        }
        const char* const needLayout[] = {"Print",     "ExportPdf",  "ExportSvg",     "ExportPng",
                                          "ExportCsv", "ExportJson", "ExportCutList", "Summary",
                                          "CutList",   "FirstSheet", "PreviousSheet", "NextSheet",
                                          "LastSheet"};
        for (const char* name : needLayout) {
            QVERIFY2(!p.entry(name)->isEnabled(), name);
        }
        for (const auto& [name, key] :
             {std::pair{"Open", "F2"}, std::pair{"Save", "F3"}, std::pair{"Process", "F4"},
              std::pair{"Print", "F5"}, std::pair{"Help", "F1"}, std::pair{"Exit", "F10"}}) {
            QVERIFY(p.entry(name)->text().endsWith(QStringLiteral("\t") + key));
            QVERIFY(p.entry(name)->shortcut().isEmpty());
        }
        QCOMPARE(p.entry("FewestSheets")->shortcut(), QKeySequence(Qt::Key_F6));
        QCOMPARE(p.entry("ImportPartsList")->shortcut(), QKeySequence(Qt::Key_F9));

        FillMixedList(p);
        ProgramFixture::key(Qt::Key_F4, Qt::ShiftModifier);
        QVERIFY(p.workspace->layout.processed());
        for (const char* name : needLayout) {
            QVERIFY2(p.entry(name)->isEnabled(), name);
        }
        QCOMPARE(p.window->status(),
                 QStringLiteral("PROCESS: %1 master plates").arg(p.workspace->layout.SheetCount));
        p.entry("Help")->trigger();
        QVERIFY(p.window->form().helpWindow()->isVisible());
    }

    // F6 places the list as the engine does, off the window's thread, and the
    // preview and status line show it; PRINT prints that layout.
    void fewestSheetsShowsTheEnginesLayout() {
        QVERIFY(p.start());
        FillMixedList(p);
        auto expected = std::make_unique<Workspace>();
        expected->plates = p.workspace->plates;
        expected->settings = p.workspace->settings;
        QCOMPARE(ProcessFewestSheets(*expected).status, ProcessStatus::Complete);
        auto classic = std::make_unique<Workspace>();
        *classic = *expected;
        Process(*classic);

        MessageBox::setAutoAnswer(MessageBox::Cancel);
        ProgramFixture::key(Qt::Key_F6);
        QVERIFY(p.window->fewestSheets().running());
        QVERIFY(!p.entry("FewestSheets")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!p.window->fewestSheets().running(), SearchTimeoutMs);
        QCOMPARE(p.workspace->layout, expected->layout);
        QCOMPARE(p.window->status(), QStringLiteral("Fewest sheets: %1 master plates; PROCESS: %2")
                                         .arg(expected->layout.SheetCount)
                                         .arg(classic->layout.SheetCount));
        QCOMPARE(p.window->form().preview()->shownSheet(), 1);
        QVERIFY(p.entry("FewestSheets")->isEnabled());

        MessageBox::setAutoAnswer(MessageBox::Ok);
        ProgramFixture::key(Qt::Key_F5);
        QCOMPARE(PdfPages(p.printedPdf), expected->layout.SheetCount);
    }

    // Esc stops the search: F6 is free again at once and the status line
    // says so. With no layout shown, what the search had found is offered,
    // and Cancel leaves the window as it was.
    void fewestSheetsCanBeStopped() {
        QVERIFY(p.start());
        LongSearchList(p);
        const int shownBefore = MessageBox::lastShown().count;
        ProgramFixture::key(Qt::Key_F6);
        QVERIFY(p.window->fewestSheets().running());
        p.child("Text2")->setFocus();
        MessageBox::setNextAnswer(MessageBox::Cancel);
        ProgramFixture::key(Qt::Key_Escape);
        QVERIFY(!p.window->fewestSheets().running());
        QVERIFY(p.entry("FewestSheets")->isEnabled());
        QVERIFY(!p.entry("StopSearch")->isEnabled());
        QCOMPARE(p.window->status(), QStringLiteral("Stopping the search..."));
        QTRY_VERIFY_WITH_TIMEOUT(!p.window->fewestSheets().stopping(), SearchTimeoutMs);
        QVERIFY(!p.workspace->layout.processed());
        QCOMPARE(MessageBox::lastShown().count, shownBefore + 1);
        QCOMPARE(p.window->status(),
                 QStringLiteral("Fewest sheets stopped; the layout shown is unchanged."));
        QCOMPARE(p.window->form().progressBar()->value(), 0);
    }

    // An empty list: the search ends at once and the status line says so,
    // rather than go on saying that it searches.
    void fewestSheetsOnAnEmptyList() {
        QVERIFY(p.start());
        ProgramFixture::key(Qt::Key_F6);
        QTRY_VERIFY_WITH_TIMEOUT(!p.window->fewestSheets().running(), SearchTimeoutMs);
        QCOMPARE(p.window->status(),
                 QStringLiteral("Fewest sheets: the plate list has no plates to place."));
        QVERIFY(!p.workspace->layout.processed());
    }

    // What PROCESS refuses, fewest sheets refuses with the same message.
    void fewestSheetsRefusesWhatProcessRefuses() {
        QVERIFY(p.start());
        p.setPlates({{1, 600, 400}, {1, 1600, 400}});
        ProgramFixture::key(Qt::Key_F6);
        QTRY_VERIFY_WITH_TIMEOUT(!p.window->fewestSheets().running(), SearchTimeoutMs);
        QCOMPARE(MessageBox::lastShown().text, QString::fromLatin1(TooBigMessage));
        QVERIFY(!p.workspace->layout.processed());
    }

    // First, previous, next and last master plate, from the keys and the menu.
    void pagesThroughTheMasterPlates() {
        QVERIFY(p.start());
        p.setPlates({{4, 1400, 900}});
        MessageBox::setAutoAnswer(MessageBox::Cancel);
        ProgramFixture::key(Qt::Key_F4);
        PreviewBox* preview = p.window->form().preview();
        QCOMPARE(preview->shownSheet(), 1);
        const Qt::KeyboardModifiers shift = Qt::ControlModifier | Qt::ShiftModifier;
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int shown;
        } steps[] = {{Qt::Key_PageDown, Qt::ControlModifier, 2},
                     {Qt::Key_PageDown, shift, 4},
                     {Qt::Key_PageDown, Qt::ControlModifier, 4},
                     {Qt::Key_PageUp, Qt::ControlModifier, 3},
                     {Qt::Key_PageUp, shift, 1},
                     {Qt::Key_PageUp, Qt::ControlModifier, 1}};
        for (const auto& step : steps) {
            ProgramFixture::key(step.key, step.modifiers);
            QCOMPARE(preview->shownSheet(), step.shown);
        }
        p.entry("LastSheet")->trigger();
        QCOMPARE(preview->shownSheet(), 4);
        p.entry("PreviousSheet")->trigger();
        QCOMPARE(preview->shownSheet(), 3);
    }

    // F9 reads a spreadsheet's list into the grid; the settings stay.
    void importsAPartsList() {
        QVERIFY(p.start());
        p.answerPath = p.path(QStringLiteral("Kitchen.csv"));
        WriteFile(p.answerPath, "Aantal;Lengte;Breedte;Omschrijving\r\n2;600;400;Deur\r\n"
                                "3;300;200;Plank\r\n");
        ProgramFixture::key(Qt::Key_F9);
        QCOMPARE(p.asked.last().kind, PathQuestion::ReadFile);
        auto* grid = p.child<PlateGrid>("MSFlexGrid1");
        const char* const cells[2][3] = {{"2", "600", "400"}, {"3", "300", "200"}};
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 3; ++column) {
                QCOMPARE(grid->cellText(row, column), QString::fromLatin1(cells[row][column]));
            }
        }
        QCOMPARE(grid->cellText(2, 1), QStringLiteral("0"));
        QCOMPARE(p.child<QLineEdit>("Text2")->text(), QStringLiteral("1500"));
        QCOMPARE(p.window->form().statusPath(), p.answerPath);
        p.answerPath.clear();
        ProgramFixture::key(Qt::Key_F9, Qt::ShiftModifier);
        QCOMPARE(grid->cellText(0, 0), QStringLiteral("2"));
    }

    // The header's words find the grain column, the list's decimal comma makes
    // 2.400 a thousands figure, and a part under 10 mm is named in the status
    // line until the next message.
    void importReadsTheListsWordsAndThousands() {
        QVERIFY(p.start());
        p.answerPath = p.path(QStringLiteral("Schrank.csv"));
        WriteFile(p.answerPath, "Bezeichnung;Anzahl;Länge;Breite;Faserrichtung\r\n"
                                "Rückwand;2;2.400;1.200;ja\r\nLeiste;4;720;8;nein\r\n");
        ProgramFixture::key(Qt::Key_F9);
        QCOMPARE(MessageBox::lastShown().count, 0);
        auto* grid = p.child<PlateGrid>("MSFlexGrid1");
        QCOMPARE(grid->cellText(0, 1), QStringLiteral("2400"));
        QCOMPARE(grid->cellText(0, 2), QStringLiteral("1200"));
        QCOMPARE(grid->cellText(1, 2), QStringLiteral("8"));
        QVERIFY(!p.workspace->labels.mayTurn(0));
        QVERIFY(p.workspace->labels.mayTurn(1));
        const QString status = p.window->statusBar()->currentMessage();
        QVERIFY2(status.startsWith(QStringLiteral("Parts list read: 2 parts, 6 pieces. Line 3: "
                                                  "'Leiste' is 720 x 8 mm, under 10 mm on a side; "
                                                  "check that its sizes are in mm.")),
                 qPrintable(status));
    }

    void refusedListLeavesTheGridAlone_data() {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("says");
        QTest::newRow("a row that cannot be read")
            << QByteArray("Quantity,Length,Width\n2,600,400\nx,300,200\n") << "Line 3";
        QTest::newRow("more pieces than a layout holds")
            << QByteArray("Quantity,Length,Width\n6000,100,100\n5000,200,100\n") << "Cannot use";
        QTest::newRow("no such file") << QByteArray() << "Cannot read";
    }

    void refusedListLeavesTheGridAlone() {
        QFETCH(QByteArray, list);
        QFETCH(QString, says);
        QVERIFY(p.start());
        FillMixedList(p);
        const PlateTable before = p.workspace->plates;
        p.answerPath = p.path(QStringLiteral("Refused.csv"));
        if (!list.isEmpty()) {
            WriteFile(p.answerPath, list);
        }
        ProgramFixture::key(Qt::Key_F9);
        QCOMPARE(MessageBox::lastShown().title, QStringLiteral("Korvan File Loading"));
        QVERIFY2(MessageBox::lastShown().text.contains(says),
                 qPrintable(MessageBox::lastShown().text));
        QVERIFY(MessageBox::lastShown().text.contains(p.answerPath));
        QCOMPARE(p.workspace->plates, before);
        QCOMPARE(p.child<PlateGrid>("MSFlexGrid1")->cellText(0, 1), QStringLiteral("700"));
    }

    // A list longer than the grid: the grid shows its first 101 parts and the
    // status line says so; PROCESS refuses, as its rows would leave the rest
    // uncut; F6 plans every piece of every part.
    void moreSizesThanTheGridHasRows() {
        QVERIFY(p.start());
        QByteArray sizes("Quantity,Length,Width\n");
        int pieces = 0;
        for (int size = 1; size <= 150; ++size) {
            sizes +=
                QByteArray::number(1 + size % 2) + "," + QByteArray::number(30 + size) + ",20\n";
            pieces += 1 + size % 2;
        }
        p.answerPath = p.path(QStringLiteral("Many.csv"));
        WriteFile(p.answerPath, sizes);
        ProgramFixture::key(Qt::Key_F9);
        QCOMPARE(p.window->statusBar()->currentMessage(),
                 QStringLiteral("Parts list read: 150 parts, %1 pieces. The grid shows the first "
                                "101 of them; Fewest sheets (F6) plans them all.")
                     .arg(pieces));
        auto* grid = p.child<PlateGrid>("MSFlexGrid1");
        QCOMPARE(grid->rowCount(), 101);
        QCOMPARE(grid->cellText(100, 1), QStringLiteral("131"));
        QCOMPARE(p.workspace->plates.rows(), PlateTable::Rows);

        const int shown = MessageBox::lastShown().count;
        ProgramFixture::key(Qt::Key_F4);
        QCOMPARE(MessageBox::lastShown().count, shown + 1);
        QVERIFY(MessageBox::lastShown().text.startsWith(
            QStringLiteral("The job has 150 parts, and the plate list shows the first 101.")));
        QVERIFY(!p.workspace->layout.processed());

        ProgramFixture::key(Qt::Key_F6);
        QTRY_VERIFY_WITH_TIMEOUT(!p.window->fewestSheets().running(), SearchTimeoutMs);
        const Layout& layout = p.workspace->layout;
        std::map<std::pair<int, int>, int> placed; // by sizes, either way round
        for (int row = 0; row < PieceTable::Rows && layout.pieces.at(row, PieceTable::XSize) != 0;
             ++row) {
            const int x = layout.pieces.at(row, PieceTable::XSize);
            const int y = layout.pieces.at(row, PieceTable::YSize);
            ++placed[{std::max(x, y), std::min(x, y)}];
        }
        QCOMPARE(static_cast<int>(placed.size()), 150);
        for (int size = 1; size <= 150; ++size) {
            QCOMPARE(placed[std::pair(30 + size, 20)], 1 + size % 2);
        }
        QVERIFY2(p.window->status().contains(QStringLiteral(" for all 150 parts of the job")),
                 qPrintable(p.window->status()));
    }

    // OPEN takes a parts list for one by its name or by its header line.
    void openImportsAPartsList_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("by its extension") << "List.TSV";
        QTest::newRow("by its header line") << "export-from-sheet";
    }

    void openImportsAPartsList() {
        QFETCH(QString, name);
        QVERIFY(p.start());
        WriteFile(p.path(name), "Quantity\tLength\tWidth\n4\t500\t250\n");
        ProgramFixture::key(Qt::Key_F2);
        Form2& open = p.window->openDialog();
        QVERIFY(open.isVisible());
        DoubleClick(open.file2(), FileItem(open.file2(), name));
        QVERIFY(!open.isVisible());
        QCOMPARE(p.workspace->plates.at(0, PlateTable::Quantity), 4);
        QCOMPARE(p.workspace->plates.at(0, PlateTable::YSize), 500);
        QCOMPARE(p.workspace->plates.at(0, PlateTable::XSize), 250);
        QCOMPARE(MessageBox::lastShown().count, 0);
    }

    // Ctrl+L writes the plate list as a parts list that F9 reads back.
    void savesThePlateListAsAPartsList() {
        QVERIFY(p.start());
        FillMixedList(p);
        const PlateTable typed = p.workspace->plates;
        p.answerPath = p.path(QStringLiteral("Saved.csv"));
        ProgramFixture::key(Qt::Key_L, Qt::ControlModifier);
        QVERIFY(ReadAll(p.answerPath).startsWith("Quantity,Length,Width\r\n7,700,450\r\n"));
        p.setPlates({{1, 1, 1}});
        ProgramFixture::key(Qt::Key_F9);
        QCOMPARE(p.workspace->plates, typed);

        // A place that cannot be written: said so, nothing written.
        p.answerPath = p.path(QStringLiteral("no such folder/Saved.csv"));
        ProgramFixture::key(Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(MessageBox::lastShown().title, QStringLiteral("Korvan File Saving"));
        QVERIFY(!QFile::exists(p.answerPath));
    }

    // The exports write the layout shown: here the fewest-sheets one.
    void exportsTheLayoutShown() {
        QVERIFY(p.start());
        FillMixedList(p);
        MessageBox::setAutoAnswer(MessageBox::Cancel);
        ProgramFixture::key(Qt::Key_F6);
        QTRY_VERIFY_WITH_TIMEOUT(!p.window->fewestSheets().running(), SearchTimeoutMs);
        const int sheets = p.workspace->layout.SheetCount;

        p.answerPath = p.path(QStringLiteral("Layout.pdf"));
        ProgramFixture::key(Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(PdfPages(p.answerPath), sheets);

        for (const char* kind : {"Svg", "Png"}) {
            p.answerPath = p.path(QString::fromLatin1(kind));
            p.entry(qPrintable(QStringLiteral("Export") + kind))->trigger();
            QCOMPARE(p.asked.last().kind, PathQuestion::Folder);
            QCOMPARE(QDir(p.answerPath).entryList(QDir::Files).size(), sheets);
        }
    }

    // F8 shows the command line's summary, F7 the cut list beside the master
    // plate with its cuts numbered; they and the CSV and JSON go to files.
    void reportsOfTheLayoutShown() {
        QVERIFY(p.start());
        FillMixedList(p);
        MessageBox::setAutoAnswer(MessageBox::Cancel);
        ProgramFixture::key(Qt::Key_F4);
        const Layout& layout = p.workspace->layout;
        QVERIFY(layout.SheetCount > 1);

        ProgramFixture::key(Qt::Key_F8);
        QVERIFY(p.window->summaryWindow()->isVisible());
        QCOMPARE(p.window->summaryWindow()->text()->toPlainText(),
                 QString::fromStdString(LayoutSummary(layout, 5)));

        p.entry("CutList")->trigger();
        CutListWindow* cuts = p.window->cutListWindow();
        QVERIFY(cuts->isVisible());
        // The list follows the master plate drawn.
        const std::vector<SheetPattern> patterns = SheetPatterns(layout);
        QCOMPARE(cuts->list()->toPlainText(),
                 QString::fromStdString(PatternCutList(layout, patterns.front(), 5)));
        const std::vector<SheetRows> sheets = layout.sheets();
        QCOMPARE(cuts->drawing()->cuts(), FindGuillotineCuts(layout, sheets.front(), 5)->cuts);
        cuts->sheet()->setValue(layout.SheetCount);
        QCOMPARE(cuts->drawing()->cuts(), FindGuillotineCuts(layout, sheets.back(), 5)->cuts);
        QCOMPARE(cuts->list()->toPlainText(),
                 QString::fromStdString(PatternCutList(layout, patterns.back(), 5)));
        p.answerPath = p.path(QStringLiteral("Cuts.txt"));
        QTest::mouseClick(cuts->findChild<QPushButton*>(QStringLiteral("Save")), Qt::LeftButton);
        QCOMPARE(ReadAll(p.answerPath), QByteArray::fromStdString(CutList(layout, 5)));

        // Without a printer the cut list goes to a PDF file, as PRINT's pages do.
        MessageBox::setAutoAnswer(MessageBox::Ok);
        QTest::mouseClick(cuts->findChild<QPushButton*>(QStringLiteral("Print")), Qt::LeftButton);
        QVERIFY(PdfPageText(p.printedPdf, 1).contains(QStringLiteral("Master plate 1:")));

        p.answerPath = p.path(QStringLiteral("Layout.csv"));
        p.entry("ExportCsv")->trigger();
        QCOMPARE(ReadAll(p.answerPath), QByteArray::fromStdString(LayoutCsv(layout)));

        // A new layout while the windows are open: they show it.
        p.setPlates({{1, 600, 400}});
        MessageBox::setAutoAnswer(MessageBox::Cancel);
        p.entry("Process")->trigger();
        QCOMPARE(p.window->summaryWindow()->text()->toPlainText(),
                 QString::fromStdString(LayoutSummary(layout, 5)));
        QCOMPARE(cuts->list()->toPlainText(),
                 QString::fromStdString(PatternCutList(layout, SheetPatterns(layout).front(), 5)));
        QCOMPARE(cuts->sheet()->maximum(), 1);
        MessageBox::setAutoAnswer(MessageBox::Ok);
        p.answerPath = p.path(QStringLiteral("Layout.json"));
        p.entry("ExportJson")->trigger();
        QCOMPARE(ReadAll(p.answerPath),
                 QByteArray::fromStdString(
                     LayoutJson(layout, {1500, 1000, 5, false},
                                {"Korvan", QCoreApplication::applicationVersion().toStdString()})));
        // A place that cannot be written: said so, nothing written.
        p.answerPath = p.path(QStringLiteral("no such folder/Layout.csv"));
        p.entry("ExportCsv")->trigger();
        QCOMPARE(MessageBox::lastShown().title, QStringLiteral("Korvan File Saving"));
        QVERIFY(!QFile::exists(p.answerPath));
    }

    // The keys window lists the form's keys and every key of the menus.
    void keysWindowListsEveryKey() {
        QVERIFY(p.start());
        ProgramFixture::key(Qt::Key_K, Qt::ControlModifier);
        KeysWindow* keys = p.window->keysWindow();
        QVERIFY(keys && keys->isVisible());
        QStringList listed;
        for (int row = 0; row < keys->list()->rowCount(); ++row) {
            listed << keys->list()->item(row, 0)->text();
        }
        QStringList expected{"F1", "F2", "F3", "F4", "F5", "F10"};
        for (QAction* action : p.window->findChildren<QAction*>()) {
            if (!action->shortcut().isEmpty()) {
                expected << action->shortcut()
                                .toString(QKeySequence::NativeText)
                                .replace(QStringLiteral("PgUp"), QStringLiteral("Page Up"))
                                .replace(QStringLiteral("PgDown"), QStringLiteral("Page Down"));
            }
        }
        for (const QString& key : expected) {
            QVERIFY2(listed.contains(key), qPrintable(key));
        }
        p.entry("About")->trigger();
        QVERIFY(p.window->aboutBox()->isVisible());
    }

    // The close box ends the program as the form's own did.
    void closeBoxEndsTheProgram() {
        QVERIFY(p.start());
        p.window->close();
        QCOMPARE(p.endings, 1);
    }
};

QTEST_MAIN(MenuTest)
#include "MenuTest.moc"
