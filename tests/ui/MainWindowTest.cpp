// The main window: start-up, the commands and their function keys, the
// settings fields, EXIT and the close box.

#include "WindowFixture.h"
#include "ui/forms/Form7.h"
#include "ui/forms/PlateGrid.h"
#include "ui/forms/Twips.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using korvan::ui::test::WindowFixture;

namespace {

// Counts the presses of one key that reach a widget.
class KeySpy : public QObject {
public:
    KeySpy(QWidget* target, int key) : key_(key) { target->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == key_) {
            ++count;
        }
        return false;
    }

private:
    int key_;
};

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    WindowFixture w;
    int opens = 0, saves = 0, prints = 0;

    void hookCommands() {
        opens = saves = prints = 0;
        w.form->onOpen = [this] { ++opens; };
        w.form->onSave = [this] { ++saves; };
        w.form->onPrint = [this] { ++prints; };
    }

private slots:
    void cleanup() { w.stop(); }

    void firstStartShowsDefaultsAndAnEmptyGrid() {
        QVERIFY(w.start());
        QCOMPARE(w.child<QLineEdit>("Text2")->text(), QStringLiteral("1500"));
        QCOMPARE(w.child<QLineEdit>("Text3")->text(), QStringLiteral("1000"));
        QCOMPARE(w.child<QLineEdit>("Text4")->text(), QStringLiteral("5"));
        QCOMPARE(w.form->statusPath(), QString());
        auto* grid = w.child<korvan::ui::PlateGrid>("MSFlexGrid1");
        QCOMPARE(grid->rowCount(), 101);
        QCOMPARE(grid->columnCount(), 3);
        for (int row = 0; row < 101; ++row) {
            for (int column = 0; column < 3; ++column) {
                QCOMPARE(grid->cellText(row, column), QStringLiteral("0"));
            }
        }
        QCOMPARE(QApplication::focusWidget(), w.child("Text2"));
        QCOMPARE(w.form->windowTitle(), QStringLiteral("Korvan 1.2"));
        QVERIFY(!w.child<QCheckBox>("Check1")->isChecked());
        QCOMPARE(w.form->size(), QSize(korvan::ui::TwipsToPixelsX(11340, *w.form),
                                       korvan::ui::TwipsToPixelsY(7050, *w.form)));
        QCOMPARE(w.form->minimumSize(), w.form->maximumSize());
        QVERIFY(!(w.form->windowFlags() & Qt::WindowMinMaxButtonsHint));
        // The cell editor lies wholly behind the grid.
        auto* editor = w.child("Text1");
        QVERIFY(grid->geometry().contains(editor->geometry()));
        QVERIFY(w.form->childAt(editor->geometry().center()) != editor);
    }

    void restartKeepsSettingsButNotThePathLabel() {
        QVERIFY(w.writeSettingsFile("\"2440\"\r\n\"1220, wide\"\r\n\"3\"\r\n\"x\"\r\n"
                                    "\"/data/Job.kvn\"\r\n"));
        QVERIFY(w.start());
        QCOMPARE(w.child<QLineEdit>("Text2")->text(), QStringLiteral("2440"));
        QCOMPARE(w.child<QLineEdit>("Text3")->text(), QStringLiteral("1220, wide"));
        QCOMPARE(w.child<QLineEdit>("Text4")->text(), QStringLiteral("3"));
        QCOMPARE(w.form->statusPath(), QString());
        QCOMPARE(w.workspace->settings.DataFilePath, std::string("/data/Job.kvn"));
    }

    void tabOrderFollowsTheControls() {
        QVERIFY(w.start());
        const char* order[] = {"Text2",       "Open1", "Save1",  "Picture1", "process1",
                               "Print1",      "Text3", "Text4",  "Text1",    "Help1",
                               "MSFlexGrid1", "Exit1", "Check1", "Text2"};
        for (const char* name : order) {
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
            WindowFixture::key(Qt::Key_Tab);
        }
    }

    // Every function key runs its command wherever the focus is, with any
    // modifiers, and the focused control still receives the key.
    void functionKeys_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        const char* places[] = {"Text2", "MSFlexGrid1", "Text1", "Picture1", "Check1", "Open1"};
        const Qt::Key keys[] = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3,
                                Qt::Key_F4, Qt::Key_F5, Qt::Key_F10};
        const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ShiftModifier,
                                                   Qt::ControlModifier, Qt::AltModifier,
                                                   Qt::ShiftModifier | Qt::ControlModifier};
        int n = 0;
        for (const char* place : places) {
            for (Qt::Key key : keys) {
                const auto modifier = modifiers[n++ % std::size(modifiers)];
                QTest::addRow("%s F%d mod%x", place, key - Qt::Key_F1 + 1, int(modifier))
                    << QString::fromLatin1(place) << int(key) << int(modifier);
            }
        }
    }
    void functionKeys() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QVERIFY(w.start());
        hookCommands();
        w.workspace->plates.set(0, 0, 1);
        w.workspace->plates.set(0, 1, 400);
        w.workspace->plates.set(0, 2, 300);
        auto* target = w.form->findChild<QWidget*>(focus);
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);
        KeySpy spy(target, key);

        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        QCOMPARE(spy.count, 1);
        const bool help = w.form->helpWindow() && w.form->helpWindow()->isVisible();
        QCOMPARE(help, key == Qt::Key_F1);
        QCOMPARE(opens, key == Qt::Key_F2 ? 1 : 0);
        QCOMPARE(saves, key == Qt::Key_F3 ? 1 : 0);
        QCOMPARE(w.workspace->layout.processed(), key == Qt::Key_F4);
        QCOMPARE(prints, key == Qt::Key_F5 ? 1 : 0);
        QCOMPARE(w.endings, key == Qt::Key_F10 ? 1 : 0);
        QCOMPARE(QFile::exists(w.settingsPath()), key == Qt::Key_F10);
    }

    void buttonsRunTheirCommands() {
        QVERIFY(w.start());
        hookCommands();
        QTest::mouseClick(w.child("Open1"), Qt::LeftButton);
        QTest::mouseClick(w.child("Save1"), Qt::LeftButton);
        QTest::mouseClick(w.child("Print1"), Qt::LeftButton);
        QCOMPARE(opens, 1);
        QCOMPARE(saves, 1);
        QCOMPARE(prints, 1);
        QTest::mouseClick(w.child("Help1"), Qt::LeftButton);
        QVERIFY(w.form->helpWindow()->isVisible());
        QTest::mouseClick(w.child("Exit1"), Qt::LeftButton);
        QCOMPARE(w.endings, 1);
    }

    void exitWritesTheFiveLines_data() {
        QTest::addColumn<QByteArray>("typedHeight");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("nothing changed") << QByteArray()
                                         << QByteArray("\"1500\"\r\n\"1000\"\r\n\"5\"\r\n"
                                                       "\"\"\r\n\"\"\r\n");
        QTest::newRow("typed with letters, no Enter")
            << QByteArray("2440mm")
            << QByteArray("\"2440mm\"\r\n\"1000\"\r\n\"5\"\r\n"
                          "\"\"\r\n\"\"\r\n");
        QTest::newRow("with a comma") << QByteArray("12,5")
                                      << QByteArray("\"12,5\"\r\n\"1000\"\r\n\"5\"\r\n"
                                                    "\"\"\r\n\"\"\r\n");
    }
    void exitWritesTheFiveLines() {
        QFETCH(QByteArray, typedHeight);
        QFETCH(QByteArray, file);
        QVERIFY(w.start());
        if (!typedHeight.isEmpty()) {
            w.child<QLineEdit>("Text2")->selectAll();
            WindowFixture::type(typedHeight.constData());
        }
        WindowFixture::key(Qt::Key_F10);
        QCOMPARE(w.endings, 1);
        QCOMPARE(w.settingsFile(), file);

        // The next start shows what was saved.
        QVERIFY(w.start());
        const QString expected =
            typedHeight.isEmpty() ? QStringLiteral("1500") : QString::fromLatin1(typedHeight);
        QCOMPARE(w.child<QLineEdit>("Text2")->text(), expected);
    }

    // Whatever a field holds is saved: a text of any length, characters
    // outside Windows-1252 (the file is then UTF-8); a double quote is left
    // out, with one message, and every other value is saved all the same.
    void exitSavesEverySettingsText_data() {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        const QByteArray rest = "\"5\"\r\n\"\"\r\n\"\"\r\n";
        QTest::newRow("40000 characters")
            << QString(40000, QLatin1Char('7'))
            << "\"1500\"\r\n\"" + QByteArray(40000, '7') + "\"\r\n" + rest << QString();
        QTest::newRow("Cyrillic") << QStringLiteral("\u0416")
                                  << "\xEF\xBB\xBF\"1500\"\r\n\"\xD0\x96\"\r\n" + rest << QString();
        QTest::newRow("a double quote")
            << QStringLiteral("10\"00") << "\"1500\"\r\n\"1000\"\r\n" + rest
            << QStringLiteral("Width was saved without the double quotes: the settings file "
                              "cannot carry them.");
    }
    void exitSavesEverySettingsText() {
        QFETCH(QString, width);
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        QVERIFY(w.start());
        w.child<QLineEdit>("Text3")->setText(width);
        QCOMPARE(w.child<QLineEdit>("Text3")->text().size(), width.size());
        WindowFixture::key(Qt::Key_F10);
        QCOMPARE(w.endings, 1);
        QCOMPARE(w.settingsFile(), file);
        QCOMPARE(korvan::ui::MessageBox::lastShown().count, message.isEmpty() ? 0 : 1);
        QCOMPARE(korvan::ui::MessageBox::lastShown().text, message);
    }

    void exitWritesWhereTheProgramStarted() {
        QVERIFY(w.start());
        QTemporaryDir elsewhere;
        const QString before = QDir::currentPath();
        QDir::setCurrent(elsewhere.path());
        WindowFixture::key(Qt::Key_F10);
        QDir::setCurrent(before);
        QVERIFY(QFile::exists(w.settingsPath()));
        QVERIFY(!QFile::exists(elsewhere.filePath(QStringLiteral("Korvan.INI"))));
    }

    void exitReportsSettingsThatCannotBeWritten() {
        QVERIFY(w.start());
        QVERIFY(w.startDir().remove());
        WindowFixture::key(Qt::Key_F10);
        QCOMPARE(korvan::ui::MessageBox::lastShown().count, 1);
        QCOMPARE(korvan::ui::MessageBox::lastShown().title, QStringLiteral("Korvan"));
        QCOMPARE(w.endings, 1);
    }

    void closeBoxEndsWithoutSaving() {
        QVERIFY(w.start());
        WindowFixture::key(Qt::Key_F1);
        QVERIFY(w.form->helpWindow()->isVisible());
        w.form->close();
        QCOMPARE(w.endings, 1);
        QVERIFY(!QFile::exists(w.settingsPath()));
    }

    // Enter stores the field and moves along Text2, Text3, Text4, Text2,
    // selecting the next field's text from where its caret stands.
    void enterInSettingsFields_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("selected");
        QTest::newRow("Text2 to Text3") << "Text2"
                                        << "Text3" << 0 << "1000";
        QTest::newRow("Text3 to Text4") << "Text3"
                                        << "Text4" << 0 << "5";
        QTest::newRow("Text4 to Text2") << "Text4"
                                        << "Text2" << 0 << "1500";
        QTest::newRow("caret inside") << "Text2"
                                      << "Text3" << 2 << "00";
        QTest::newRow("caret at end") << "Text4"
                                      << "Text2" << 4 << "";
    }
    void enterInSettingsFields() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, caret);
        QFETCH(QString, selected);
        QVERIFY(w.start());
        auto* next = w.form->findChild<QLineEdit*>(to);
        next->setCursorPosition(caret);
        auto* field = w.form->findChild<QLineEdit*>(from);
        field->setFocus();
        field->setText(QStringLiteral("77"));
        WindowFixture::key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), next);
        QCOMPARE(next->selectedText(), selected);
        const auto& s = w.workspace->settings;
        const std::string stored = from == "Text2"   ? s.MasterHeight
                                   : from == "Text3" ? s.MasterWidth
                                                     : s.CutThickness;
        QCOMPARE(stored, std::string("77"));
    }

    void rotatableFollowsTheCheckBox() {
        QVERIFY(w.start());
        auto* check = w.child<QCheckBox>("Check1");
        QTest::mouseClick(check, Qt::LeftButton, {}, check->rect().center());
        QVERIFY(w.workspace->rotatable);
        w.workspace->rotatable = false;
        w.form->showWorkspace();
        QVERIFY(!check->isChecked());
    }

    void showWorkspaceRedrawsFieldsAndGrid() {
        QVERIFY(w.start());
        w.workspace->settings.MasterWidth = "2070";
        w.workspace->plates.set(100, 2, -12);
        w.workspace->rotatable = true;
        w.form->showWorkspace();
        QCOMPARE(w.child<QLineEdit>("Text3")->text(), QStringLiteral("2070"));
        QCOMPARE(w.child<korvan::ui::PlateGrid>("MSFlexGrid1")->cellText(100, 2),
                 QStringLiteral("-12"));
        QVERIFY(w.child<QCheckBox>("Check1")->isChecked());
        w.form->setStatusPath(QStringLiteral("/tmp/a.kvn"));
        QCOMPARE(w.child<QLabel>("Label7")->text(), QStringLiteral("/tmp/a.kvn"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
