// OPEN, SAVE and PRINT from the main window, wired as the program wires them:
// a new user saves a plate list with F3, changes it, opens the saved file with
// F2 and gets it back, processes it with F4 and prints every sheet with F5.
#include "DialogFixture.h"
#include "PrintFixture.h"
#include "ui/commands/PrintCommand.h"
#include "ui/forms/FileList.h"
#include "ui/forms/Form1.h"
#include "ui/forms/Form2.h"
#include "ui/forms/Form3.h"
#include "ui/forms/Form6.h"
#include "ui/widgets/MessageBox.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace korvan;
using namespace korvan::ui;
using namespace korvan::ui::test;

class FileCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void savesChangesOpensAndPrints();
};

namespace {
void Press(Form1& form, Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == &form ? focus : &form, key);
}
} // namespace

void FileCommandsTest::savesChangesOpensAndPrints() {
    QTemporaryDir folder;
    QVERIFY(QDir::setCurrent(folder.path()));
    const QString top = QDir::currentPath();
    MessageBox::setAutoAnswer(MessageBox::Ok);

    auto workspace = std::make_unique<Workspace>();
    Form1 form(*workspace);
    form.endProgram = [] {};
    form.Form_Load(top.toStdString());
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    const DialogHost host{*workspace, &form, [&form] { form.showWorkspace(); },
                          [&form](const QString& path) { form.setStatusPath(path); }};
    auto* openDialog = new Form2(host);
    auto* saveDialog = new Form3(host);
    const QString pdf = QDir(top).filePath("pages.pdf");
    PrintCommand print(*workspace, &form,
                       {[] { return QString(); }, [pdf](QWidget*) { return pdf; }});
    form.onOpen = [openDialog] { openDialog->showDialog(); };
    form.onSave = [saveDialog] { saveDialog->showDialog(); };
    form.onPrint = [&print] { print.run(); };

    FillSample(*workspace);
    form.showWorkspace();
    const PlateTable typed = workspace->plates;

    Press(form, Qt::Key_F3);
    QVERIFY(saveDialog->isVisible());
    QTest::keyClick(saveDialog->text3(), Qt::Key_Return);
    const QString saved = QDir::toNativeSeparators(QDir(top).filePath("Data.kvn"));
    QVERIFY(QFile::exists(saved));
    QCOMPARE(form.statusPath(), saved);

    workspace->plates.clear();
    workspace->settings.MasterHeight = "2440";
    form.showWorkspace();

    Press(form, Qt::Key_F2);
    QVERIFY(openDialog->isVisible());
    DoubleClick(openDialog->file2(), FileItem(openDialog->file2(), "Data.kvn"));
    QVERIFY(!openDialog->isVisible());
    QCOMPARE(workspace->plates, typed);
    QCOMPARE(form.findChild<QLineEdit*>("Text2")->text(), "1500");
    QCOMPARE(form.statusPath(), saved);
    QCOMPARE(QString::fromStdString(workspace->settings.DataFilePath), saved);

    Press(form, Qt::Key_F4);
    QVERIFY(workspace->layout.processed());
    Press(form, Qt::Key_F5);
    QCOMPARE(PdfPages(pdf), workspace->layout.SheetCount);
    QVERIFY(PdfPageText(pdf, 1).contains(saved));
    QVERIFY(print.form6() && print.form6()->isVisible());
    MessageBox::setAutoAnswer(std::nullopt);
}

QTEST_MAIN(FileCommandsTest)
#include "FileCommandsTest.moc"
