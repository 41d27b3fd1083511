// The plate grid: typing into cells through the hidden editor, moving with
// Enter, arrows and clicks, and sorting by the column headings.

#include "WindowFixture.h"
#include "ui/forms/HeadingLabel.h"
#include "ui/forms/PlateGrid.h"

#include <QLineEdit>
#include <QtTest>

using korvan::ui::MessageBox;
using korvan::ui::PlateGrid;
using korvan::ui::test::WindowFixture;

using Values = QList<int>;
using Rows = QList<Values>; // quantity, Y size, X size per row

namespace {
const QString InvalidChar = QStringLiteral("Invalid char entry !!");
const QString InvalidEntry = QStringLiteral("Invalid entry !!\r\nNumber to big or a letter.");
} // namespace

class GridEditorTest : public QObject {
    Q_OBJECT

    WindowFixture w;
    PlateGrid* grid = nullptr;

    bool startInGrid(int row, int column) {
        if (!w.start()) {
            return false;
        }
        grid = w.child<PlateGrid>("MSFlexGrid1");
        grid->setFocus();
        grid->setCurrentCell(row, column);
        return QApplication::focusWidget() == grid;
    }
    int cell(int row, int column) const { return w.workspace->plates.at(row, column); }

private slots:
    void cleanup() { w.stop(); }

    // Keys typed into the grid and on into the editor: the cell after each
    // key, what was said, and where the focus ends.
    void typing_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<Values>("cellAfterEachKey");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focusAtEnd");
        QTest::newRow("0 then 5") << 9 << QByteArray("05") << Values{0, 5} << ""
                                  << "Text1";
        QTest::newRow("3 then 2767")
            << 0 << QByteArray("32767") << Values{3, 32, 327, 3276, 32767} << ""
            << "Text1";
        QTest::newRow("4 then 0000 is too big")
            << 0 << QByteArray("40000") << Values{4, 40, 400, 4000, 0} << InvalidEntry
            << "MSFlexGrid1";
        QTest::newRow("1, 5, x stores 0 not 15")
            << 0 << QByteArray("15x") << Values{1, 15, 0} << InvalidEntry << "MSFlexGrid1";
        QTest::newRow("Backspace in the editor")
            << 0 << QByteArray("12\b") << Values{1, 12, 1} << ""
            << "Text1";
        QTest::newRow("Backspace in the grid")
            << 77 << QByteArray("\b") << Values{0} << InvalidChar << "MSFlexGrid1";
        QTest::newRow("letter in the grid")
            << 77 << QByteArray("a") << Values{0} << InvalidChar << "MSFlexGrid1";
        QTest::newRow("minus in the grid")
            << 77 << QByteArray("-") << Values{0} << InvalidChar << "MSFlexGrid1";
        QTest::newRow("Esc in the grid")
            << 77 << QByteArray("\x1b") << Values{0} << InvalidChar << "MSFlexGrid1";
        QTest::newRow("blank in the editor") << 0 << QByteArray("1 ") << Values{1, 1} << ""
                                             << "Text1";
        QTest::newRow("digit after a refused key starts afresh")
            << 0 << QByteArray("x7") << Values{0, 7} << InvalidChar << "Text1";
    }
    void typing() {
        QFETCH(int, before);
        QFETCH(QByteArray, keys);
        QFETCH(Values, cellAfterEachKey);
        QFETCH(QString, message);
        QFETCH(QString, focusAtEnd);
        QVERIFY(startInGrid(4, 1));
        w.workspace->plates.set(4, 1, static_cast<std::int16_t>(before));
        const int beeps = korvan::ui::BeepCount();

        for (int i = 0; i < keys.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), keys[i]);
            QCOMPARE(cell(4, 1), cellAfterEachKey[i]);
            QCOMPARE(grid->cellText(4, 1), QString::number(cellAfterEachKey[i]));
        }

        const bool said = !message.isEmpty();
        QCOMPARE(MessageBox::lastShown().count, said ? 1 : 0);
        if (said) {
            QCOMPARE(MessageBox::lastShown().text, message);
            QCOMPARE(MessageBox::lastShown().title, QStringLiteral("Korvan"));
        }
        QCOMPARE(korvan::ui::BeepCount() - beeps, said ? 1 : 0);
        QCOMPARE(QApplication::focusWidget()->objectName(), focusAtEnd);
        QCOMPARE(grid->currentRow(), 4);
        QCOMPARE(grid->currentColumn(), 1);
        // Nothing else in the table changed.
        for (int row = 0; row < 101; ++row) {
            for (int column = 0; column < 3; ++column) {
                if (row != 4 || column != 1) {
                    QCOMPARE(cell(row, column), 0);
                }
            }
        }
    }

    // Numbers are read with the decimal separator of the user's locale.
    void usersDecimalSeparator_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<int>("stored");
        QTest::newRow("point") << "C" << QByteArray("3.5") << 4;
        QTest::newRow("comma") << "de_DE" << QByteArray("3,5") << 4;
        QTest::newRow("comma, half to even") << "de_DE" << QByteArray("2,5") << 2;
    }
    void usersDecimalSeparator() {
        QFETCH(QString, locale);
        QFETCH(QByteArray, keys);
        QFETCH(int, stored);
        QLocale::setDefault(QLocale(locale));
        QVERIFY(startInGrid(0, 0));
        WindowFixture::type(keys.constData());
        QLocale::setDefault(QLocale::c());
        QCOMPARE(cell(0, 0), stored);
        QCOMPARE(MessageBox::lastShown().count, 0);
    }

    void enterMovesOn_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("nextRow");
        QTest::addColumn<int>("nextColumn");
        QTest::newRow("row 0 column 0") << 0 << 0 << 0 << 1;
        QTest::newRow("row 7 column 2") << 7 << 2 << 8 << 0;
        QTest::newRow("row 100 column 2") << 100 << 2 << 100 << 0;
        QTest::newRow("row 100 column 0") << 100 << 0 << 100 << 1;
    }
    void enterMovesOn() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, nextRow);
        QFETCH(int, nextColumn);
        QVERIFY(startInGrid(row, column));
        WindowFixture::type("42");
        WindowFixture::key(Qt::Key_Return);
        QCOMPARE(cell(row, column), 42);
        QCOMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(grid->currentRow(), nextRow);
        QCOMPARE(grid->currentColumn(), nextColumn);
        QVERIFY(grid->viewport()->rect().intersects(
            grid->visualRect(grid->model()->index(nextRow, nextColumn))));
        QCOMPARE(MessageBox::lastShown().count, 0);
    }

    // A whole plate row typed with the keyboard alone.
    void typingARowWithEnter() {
        QVERIFY(startInGrid(0, 0));
        WindowFixture::type("3\r800\r500\r2\r");
        QCOMPARE(cell(0, 0), 3);
        QCOMPARE(cell(0, 1), 800);
        QCOMPARE(cell(0, 2), 500);
        QCOMPARE(cell(1, 0), 2);
        QCOMPARE(grid->currentRow(), 1);
        QCOMPARE(grid->currentColumn(), 1);
    }

    void clickingAnotherCellKeepsTheValue() {
        QVERIFY(startInGrid(0, 0));
        WindowFixture::type("12");
        const QRect target = grid->visualRect(grid->model()->index(3, 2));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, target.center());
        QCOMPARE(cell(0, 0), 12);
        QCOMPARE(grid->currentRow(), 3);
        QCOMPARE(grid->currentColumn(), 2);
        QCOMPARE(QApplication::focusWidget(), grid);
        WindowFixture::type("5");
        QCOMPARE(cell(3, 2), 5);
        QCOMPARE(cell(0, 0), 12);
    }

    void arrowsMoveAndScroll() {
        QVERIFY(startInGrid(0, 0));
        for (int i = 0; i < 60; ++i) {
            WindowFixture::key(Qt::Key_Down);
        }
        WindowFixture::key(Qt::Key_Right);
        QCOMPARE(grid->currentRow(), 60);
        QCOMPARE(grid->currentColumn(), 1);
        QVERIFY(grid->viewport()->rect().contains(
            grid->visualRect(grid->model()->index(60, 1)).center()));
        QCOMPARE(MessageBox::lastShown().count, 0);
        QCOMPARE(cell(60, 1), 0);
    }

    // Reaching the editor by Tab, with no digit typed into the grid: Enter
    // has nothing to store and is refused like a bad keystroke.
    void enterInTheEditorWithNothingTyped() {
        QVERIFY(startInGrid(2, 2));
        w.workspace->plates.set(2, 2, 31);
        WindowFixture::type("x"); // leaves no pending digit
        w.child("Text1")->setFocus();
        MessageBox::resetRecord();
        WindowFixture::key(Qt::Key_Return);
        QCOMPARE(MessageBox::lastShown().count, 1);
        QCOMPARE(MessageBox::lastShown().text, InvalidEntry);
        QCOMPARE(cell(2, 2), 0);
        QCOMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(grid->currentRow(), 2);
    }

    void headingsSort_data() {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<Rows>("sorted");
        QTest::newRow("quantity, sizes move along")
            << "Label4" << Rows{{5, 100, 10}, {10, 200, 20}, {7, 300, 30}}
            << Rows{{10, 200, 20}, {7, 300, 30}, {5, 100, 10}};
        QTest::newRow("equal Y sizes keep their order")
            << "Label5" << Rows{{1, 300, 1}, {2, 500, 2}, {3, 500, 3}, {4, 700, 4}}
            << Rows{{4, 700, 4}, {2, 500, 2}, {3, 500, 3}, {1, 300, 1}};
        QTest::newRow("X size") << "Label6" << Rows{{1, 1, 100}, {1, 2, 300}, {1, 3, 200}}
                                << Rows{{1, 2, 300}, {1, 3, 200}, {1, 1, 100}};
        QTest::newRow("row 1 without quantity: nothing moves")
            << "Label4" << Rows{{1, 1, 1}, {0, 9, 9}, {5, 5, 5}}
            << Rows{{1, 1, 1}, {0, 9, 9}, {5, 5, 5}};
        QTest::newRow("rows after the stop row stay")
            << "Label4" << Rows{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {0, 0, 0}, {4, 0, 0}, {5, 0, 0}}
            << Rows{{3, 0, 0}, {2, 0, 0}, {1, 0, 0}, {0, 0, 0}, {4, 0, 0}, {5, 0, 0}};
        QTest::newRow("row 0 without quantity sinks")
            << "Label4" << Rows{{0, 1, 1}, {2, 2, 2}, {7, 3, 3}, {4, 4, 4}}
            << Rows{{7, 3, 3}, {4, 4, 4}, {2, 2, 2}, {0, 1, 1}};
    }
    void headingsSort() {
        QFETCH(QString, heading);
        QFETCH(Rows, rows);
        QFETCH(Rows, sorted);
        QVERIFY(w.start());
        grid = w.child<PlateGrid>("MSFlexGrid1");
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < 3; ++c) {
                w.workspace->plates.set(r, c, static_cast<std::int16_t>(rows[r][c]));
            }
        }
        auto* label = w.form->findChild<korvan::ui::HeadingLabel*>(heading);
        for (int click = 0; click < 2; ++click) { // a second click changes nothing
            QTest::mouseClick(label, Qt::LeftButton);
            for (int r = 0; r < sorted.size(); ++r) {
                for (int c = 0; c < 3; ++c) {
                    QCOMPARE(cell(r, c), sorted[r][c]);
                    QCOMPARE(grid->cellText(r, c), QString::number(sorted[r][c]));
                }
            }
        }
    }

    void headingsShowTheHighlightColours() {
        QVERIFY(w.start());
        for (const char* name : {"Label4", "Label5", "Label6"}) {
            auto* label = w.form->findChild<korvan::ui::HeadingLabel*>(QString::fromLatin1(name));
            const QImage picture = label->grab().toImage();
            QCOMPARE(picture.pixelColor(1, 1), label->palette().color(QPalette::Highlight));
            QCOMPARE(label->palette().color(QPalette::Highlight),
                     QApplication::palette().color(QPalette::Highlight));
        }
    }
};

QTEST_MAIN(GridEditorTest)
#include "GridEditorTest.moc"
