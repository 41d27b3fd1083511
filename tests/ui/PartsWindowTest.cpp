// The Parts window as a user meets it beside the grid: cells pasted from a
// spreadsheet with and without their header row, a quantity changed in
// either window and seen in the other, undo and redo across both, and bad
// values refused without a change.

#include "ui/PartsWindow.h"

#include "ProgramFixture.h"
#include "files/JobFile.h"
#include "ui/PartsTableModel.h"
#include "ui/PartsTableView.h"
#include "ui/PathJoin.h"
#include "ui/PlateGrid.h"
#include "ui/WindowJob.h"

#include <QClipboard>
#include <QHeaderView>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>

using namespace korvan;
using namespace korvan::ui;
using namespace korvan::ui::test;

namespace {

// A cabinet's parts as a spreadsheet copies them, its header row first, with
// a column of the shop's own.
const QString Cabinet = QStringLiteral("Name\tQty\tLength (mm)\tWidth (mm)\tGrain\tSupplier\n"
                                       "Side panel\t2\t720\t560\tyes\tHout & Co\n"
                                       "Shelf\t4\t300\t560\t\t\n"
                                       "Door\t1\t700\t400\tyes\t\n");

} // namespace

class PartsWindowTest : public QObject {
    Q_OBJECT

    ProgramFixture p;
    PartsWindow* parts = nullptr;
    PartsTableView* table = nullptr;
    PlateGrid* grid = nullptr;

    WindowJob& job() const { return p.window->job(); }

    // The program with its Parts window open (Ctrl+T), the cabinet pasted in.
    bool openWithCabinet() {
        if (!p.start()) {
            return false;
        }
        grid = p.child<PlateGrid>("MSFlexGrid1");
        grid->setFocus();
        ProgramFixture::key(Qt::Key_T, Qt::ControlModifier);
        parts = p.window->findChild<PartsWindow*>(QStringLiteral("PartsWindow"));
        if (parts == nullptr || !parts->isVisible()) {
            return false;
        }
        table = parts->table();
        QApplication::clipboard()->setText(Cabinet);
        pressIn(table, Qt::Key_V, Qt::ControlModifier);
        return job().parts().size() == 3;
    }

    // A key pressed in a control of its window, once the window is active
    // (the offscreen platform activates it some events later): a window's
    // shortcuts run in that window only.
    static void pressIn(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        activate(widget);
        widget->setFocus();
        QTest::keyClick(widget, key, modifiers);
    }

    static void activate(QWidget* widget) {
        QWidget* window = widget->window();
        window->activateWindow();
        QVERIFY(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
    }

    QString cell(int row, PartField field) const {
        return table->model()->index(row, static_cast<int>(field)).data().toString();
    }

    // Types into a cell of the Parts window as a user does: the cell, the
    // keys, Enter (which the editor hands on once its own key has ended).
    void typeInParts(int row, PartField field, const char* text) {
        activate(table);
        table->setFocus();
        table->setCurrentIndex(table->model()->index(row, static_cast<int>(field)));
        for (const char* c = text; *c != '\0'; ++c) {
            QTest::keyClick(QApplication::focusWidget(), *c);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::qWait(0);
        QCoreApplication::processEvents();
    }

    void typeInGrid(int row, int column, const char* text) {
        activate(grid);
        grid->setFocus();
        grid->setCurrentCell(row, column);
        for (const char* c = text; *c != '\0'; ++c) {
            QTest::keyClick(QApplication::focusWidget(), *c);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    QString gridCell(int row, int column) const { return grid->cellText(row, column).trimmed(); }

private slots:
    void cleanup() { p.stop(); }

    // With the header row the columns go where it names them; without it the
    // values fill the columns from the current cell on, new rows as needed.
    void pastesCellsWithAndWithoutTheirHeader() {
        QVERIFY(openWithCabinet());
        QCOMPARE(cell(0, PartField::Name), QStringLiteral("Side panel"));
        QCOMPARE(cell(0, PartField::Grain), QStringLiteral("yes"));
        QCOMPARE(cell(1, PartField::Grain), QString());
        QCOMPARE(gridCell(1, 0), QStringLiteral("4"));
        QCOMPARE(gridCell(2, 1), QStringLiteral("700"));
        QVERIFY2(parts->note().contains(QStringLiteral("\"Supplier\"; it was left out")),
                 qPrintable(parts->note()));

        table->setCurrentIndex(table->model()->index(2, static_cast<int>(PartField::Quantity)));
        QApplication::clipboard()->setText(QStringLiteral("3\t710\r\n6\t500\t250\t\tMDF\r\n"));
        pressIn(table, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(job().parts().size(), std::size_t{4});
        const JobPart& door = job().parts()[2];
        QCOMPARE(door.name, std::string("Door"));
        QCOMPARE(door.quantity, 3);
        QCOMPARE(door.length, 710);
        QCOMPARE(door.width, 400); // its line was shorter than the block
        QCOMPARE(door.grain, Grain::Fixed);
        QCOMPARE(job().parts()[3].material, std::string("MDF"));
        QCOMPARE(gridCell(3, 0), QStringLiteral("6"));
        QCOMPARE(gridCell(3, 2), QStringLiteral("250"));
        // The pasted cells are chosen, so a copy gives them back.
        pressIn(table, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("3\t710\t400\tyes\t\r\n6\t500\t250\t\tMDF\r\n"));
    }

    // A parts list imported (F9) with names, grain and materials shows each
    // of them in the Parts window, and a grid edit keeps them.
    void importedListShowsEveryColumn() {
        QVERIFY(p.start());
        const QString list = p.path(QStringLiteral("kast.csv"));
        QVERIFY(WriteAll(list, "Name;Qty;Length (mm);Width (mm);Grain;Material\r\n"
                               "Side panel;2;720;560;yes;Oak\r\n"
                               "Back;1;700;1000;;HDF\r\n"));
        p.answerPath = list;
        ProgramFixture::key(Qt::Key_F9);
        grid = p.child<PlateGrid>("MSFlexGrid1");
        typeInGrid(1, 0, "3");
        ProgramFixture::key(Qt::Key_T, Qt::ControlModifier);
        parts = p.window->partsWindow();
        QVERIFY(parts != nullptr && parts->isVisible());
        table = parts->table();
        QCOMPARE(cell(0, PartField::Material), QStringLiteral("Oak"));
        QCOMPARE(cell(1, PartField::Name), QStringLiteral("Back"));
        QCOMPARE(cell(1, PartField::Quantity), QStringLiteral("3"));
        QCOMPARE(cell(1, PartField::Material), QStringLiteral("HDF"));
    }

    // A quantity changed in either window changes the same part in both,
    // keeping its name and grain; undo and redo from either go back and forth
    // over every edit.
    void editsInEitherWindowUndoInBoth() {
        QVERIFY(openWithCabinet());
        typeInParts(1, PartField::Quantity, "7");
        QCOMPARE(gridCell(1, 0), QStringLiteral("7"));
        QCOMPARE(table->currentIndex().row(), 2); // Enter went down a row

        typeInGrid(0, 0, "9");
        QCOMPARE(cell(0, PartField::Quantity), QStringLiteral("9"));
        QCOMPARE(job().parts()[0].name, std::string("Side panel"));
        QCOMPARE(job().parts()[0].grain, Grain::Fixed);

        pressIn(table, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(cell(0, PartField::Quantity), QStringLiteral("2"));
        QCOMPARE(gridCell(0, 0), QStringLiteral("2"));
        pressIn(table, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(gridCell(1, 0), QStringLiteral("4"));
        pressIn(table, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(gridCell(1, 0), QStringLiteral("7"));
        QCOMPARE(cell(1, PartField::Quantity), QStringLiteral("7"));
        // In the main window the same keys reach the same edits: the Parts
        // window's edit, then the paste, which was one edit of its own.
        pressIn(grid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(cell(1, PartField::Quantity), QStringLiteral("4"));
        pressIn(grid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(job().parts().size(), std::size_t{0});
        QCOMPARE(table->model()->rowCount(), 1);       // the new row alone
        QCOMPARE(gridCell(0, 0), QStringLiteral("0")); // the grid shows an empty row so
    }

    // Sorting, removing and adding rows are edits of the job's order, seen
    // in the grid and undone as one each.
    void sortsRemovesAndAddsRowsAsEdits() {
        QVERIFY(openWithCabinet());
        QTest::mouseClick(table->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(table->horizontalHeader()->sectionViewportPosition(
                                     static_cast<int>(PartField::Length)) +
                                     5,
                                 5));
        QCOMPARE(cell(0, PartField::Name), QStringLiteral("Shelf"));
        QCOMPARE(gridCell(0, 1), QStringLiteral("300"));
        QCOMPARE(gridCell(2, 1), QStringLiteral("720"));
        job().undoStack().undo();
        QCOMPARE(gridCell(0, 1), QStringLiteral("720"));

        table->setCurrentIndex(table->model()->index(0, 0));
        QTest::mouseClick(parts->findChild<QPushButton*>(QStringLiteral("RemoveRow")),
                          Qt::LeftButton);
        QCOMPARE(cell(0, PartField::Name), QStringLiteral("Shelf"));
        QCOMPARE(gridCell(2, 0), QStringLiteral("0"));

        QTest::mouseClick(parts->findChild<QPushButton*>(QStringLiteral("AddRow")), Qt::LeftButton);
        for (const char* value : {"Top", "1", "600", "560"}) {
            for (const char* c = value; *c != '\0'; ++c) {
                QTest::keyClick(QApplication::focusWidget(), *c);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(job().parts().size(), std::size_t{3});
        QCOMPARE(job().parts()[2].name, std::string("Top"));
        QCOMPARE(gridCell(2, 2), QStringLiteral("560"));
        job().undoStack().undo();
        QCOMPARE(job().parts().size(), std::size_t{2});
    }

    // A material and a band typed into a part become the job's, so that the
    // job file holds them and reads back.
    void typedMaterialsAndBandsAreSavedWithTheJob() {
        QVERIFY(openWithCabinet());
        typeInParts(0, PartField::Material, "Oak");
        typeInParts(0, PartField::EdgeL1, "PVC 2 mm");
        MessageBox::resetRecord();
        p.answerPath = p.path(QStringLiteral("kitchen.kvj"));
        pressIn(grid, Qt::Key_S, Qt::ControlModifier);
        QVERIFY2(MessageBox::lastShown().count == 0, qPrintable(MessageBox::lastShown().text));
        const auto read = OpenJobFile(ToFilesystemPath(p.answerPath));
        QVERIFY(std::holds_alternative<Job>(read));
        QCOMPARE(std::get<Job>(read).parts, job().parts());
        QCOMPARE(std::get<Job>(read).parts[0].edges.length1, std::string("PVC 2 mm"));
    }

    // A value that does not read, typed or pasted, is refused with the row
    // and the reason, and changes nothing: no part, no undo step.
    void badValuesAreRefused() {
        QVERIFY(openWithCabinet());
        const std::vector<JobPart> before = job().parts();
        const int steps = job().undoStack().count();
        const std::pair<PartField, const char*> typed[] = {
            {PartField::Quantity, "abc"},
            {PartField::Length, "0"},
            {PartField::Width, "32768"},
        };
        for (const auto& [field, text] : typed) {
            MessageBox::resetRecord();
            typeInParts(1, field, text);
            QTRY_COMPARE(MessageBox::lastShown().count, 1);
            QVERIFY2(MessageBox::lastShown().text.contains(
                         QStringLiteral("Row 2, %1: ").arg(PartFieldHeading(field))),
                     qPrintable(MessageBox::lastShown().text));
            QCOMPARE(job().parts(), before);
        }
        MessageBox::resetRecord();
        table->setCurrentIndex(table->model()->index(0, static_cast<int>(PartField::Quantity)));
        QApplication::clipboard()->setText(QStringLiteral("5\n-2\n"));
        pressIn(table, Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(MessageBox::lastShown().count, 1);
        QVERIFY2(MessageBox::lastShown().text.contains(QStringLiteral("Row 2: the quantity")),
                 qPrintable(MessageBox::lastShown().text));
        QCOMPARE(job().parts(), before);
        QCOMPARE(job().undoStack().count(), steps);
    }
};

QTEST_MAIN(PartsWindowTest)
#include "PartsWindowTest.moc"
