// The help window: its texts to the byte, its pictures, and how it is shown,
// dismissed and shown again.

#include "WindowFixture.h"
#include "ui/forms/Form7.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>

using korvan::ui::Form7;
using korvan::ui::test::WindowFixture;

namespace {

const QByteArray Register = "TALMERO Brindlecraft\r\nKorvan 1.2\r\n";

const QByteArray Help =
    "TALMERO can't be hold responsible for any damage, to people or material\r\n"
    "by the use of this program!\r\n"
    "\r\n"
    "USE:\r\n"
    "           Inputs in table - Click cel whith mouse, type value, enter and type value\r\n"
    "           for next cel\r\n"
    "           Sorting of collumns by clicking on the blue labels.\r\n"
    "FUNCTIES:\r\n"
    "           OPEN           - Open values from disc.\r\n"
    "           SAVE           - Save active values to disc.\r\n"
    "           PROCESS   - Starts calculations for positions.\r\n"
    "           PRINT         - Print the processed result on the standard printer.\r\n"
    "           HELP           - This screen.\r\n"
    "           EXIT            - Stops the program.\r\n"
    "SETTINGS:\r\n"
    "           Height of plate in mm    - Height of the master plate.\r\n"
    "           Width of plate in mm     - Width of the master plate.\r\n"
    "           Cutting thickness          - Thickness of the cutting blade.\r\n"
    "           Plates rotatable             - Plates can be rotated. (non textured) \r\n";

// A text box's lines as the program's text has them, ended by CR LF.
QByteArray withCrLf(const QString& boxText) {
    return QString(boxText).replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toLatin1();
}

} // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

    WindowFixture w;

    Form7* showHelp() {
        WindowFixture::key(Qt::Key_F1);
        Form7* help = w.form->helpWindow();
        return help && QTest::qWaitForWindowActive(help) ? help : nullptr;
    }

private slots:
    void cleanup() { w.stop(); }

    void textsAndPictures() {
        QCOMPARE(Register.size(), 34);
        QCOMPARE(Help.size(), 934);
        QVERIFY(w.start());
        Form7* help = showHelp();
        QVERIFY(help);
        QCOMPARE(help->windowTitle(), QStringLiteral("Korvan HELP"));
        QVERIFY(!help->isModal());
        QCOMPARE(withCrLf(help->Register->toPlainText()), Register);
        QCOMPARE(withCrLf(help->help->toPlainText()), Help);
        QVERIFY(help->help->isReadOnly());
        QVERIFY(help->help->verticalScrollBar()->isVisible());
        QCOMPARE(help->help->verticalScrollBar()->value(), 0);
        QVERIFY(help->OK->isDefault());
        QCOMPARE(help->Image1->pixmap().size(), QSize(428, 136));
        QCOMPARE(w.child<QLabel>("Image1")->pixmap().size(), QSize(32, 32));
        QCOMPARE(w.form->windowIcon().availableSizes().value(0), QSize(32, 32));
    }

    void helpBoxRefusesTyping() {
        QVERIFY(w.start());
        Form7* help = showHelp();
        QVERIFY(help);
        help->help->setFocus();
        QTest::keyClicks(help->help, QStringLiteral("abc"));
        QTest::keyClick(help->help, Qt::Key_Delete);
        QCOMPARE(withCrLf(help->help->toPlainText()), Help);
    }

    // OK, or Enter wherever the focus is in the help window, hides it and
    // hands the focus back to the main window.
    void dismiss_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("click");
        QTest::newRow("click OK") << "OK" << true;
        QTest::newRow("Enter on OK") << "OK" << false;
        QTest::newRow("Enter in the help box") << "help" << false;
        QTest::newRow("Enter in the name box") << "Register" << false;
    }
    void dismiss() {
        QFETCH(QString, focus);
        QFETCH(bool, click);
        QVERIFY(w.start());
        auto* grid = w.child("MSFlexGrid1");
        grid->setFocus();
        Form7* help = showHelp();
        QVERIFY(help);
        auto* target = help->findChild<QWidget*>(focus);
        target->setFocus();
        if (click) {
            QTest::mouseClick(target, Qt::LeftButton);
        } else {
            QTest::keyClick(target, Qt::Key_Return);
        }
        QVERIFY(!help->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
        QCOMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(withCrLf(help->Register->toPlainText()), Register);
    }

    // Shown again after OK the texts stay as they were (what was typed into
    // the name box too); after the close box they are set afresh.
    void showingAgain() {
        QVERIFY(w.start());
        Form7* help = showHelp();
        QVERIFY(help);
        help->Register->setFocus();
        QTest::keyClick(help->Register, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(help->Register, QStringLiteral("typed"));
        const QString typed = help->Register->toPlainText();
        QVERIFY(typed.endsWith(QStringLiteral("typed")));
        QTest::mouseClick(help->OK, Qt::LeftButton);

        QCOMPARE(showHelp(), help);
        QCOMPARE(help->Register->toPlainText(), typed);

        help->close();
        QVERIFY(!help->isVisible());
        QCOMPARE(showHelp(), help);
        QCOMPARE(withCrLf(help->Register->toPlainText()), Register);
    }

    void mainWindowStaysUsable() {
        QVERIFY(w.start());
        QVERIFY(showHelp());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        w.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
        w.child("MSFlexGrid1")->setFocus();
        WindowFixture::type("7");
        QCOMPARE(w.workspace->plates.at(0, 0), 7);
    }
};

QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
