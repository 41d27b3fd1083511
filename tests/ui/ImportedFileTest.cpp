// What the window makes from an imported parts list never replaces that
// list: SAVE's layout file, the exports and Save as parts list propose names
// beside it, refuse it when it is chosen all the same, and Save as parts list
// says first what the new list will lack.

#include "ProgramFixture.h"
#include "dialogs/DialogFixture.h"
#include "report/LayoutCsv.h"
#include "ui/forms/FileList.h"
#include "ui/forms/Form3.h"

#include <QLineEdit>
#include <QtTest>

using namespace korvan;
using namespace korvan::ui;
using namespace korvan::ui::test;

namespace {

// A kitchen as a spreadsheet saves it: a column Korvan does not read and a
// half millimetre.
const QByteArray Kitchen = "Aantal;Lengte;Breedte;Materiaal\r\n"
                           "2;720;560,5;eik\r\n"
                           "4;300;560;eik\r\n";

} // namespace

class ImportedFileTest : public QObject {
    Q_OBJECT

    ProgramFixture p;
    QString kitchen;

    bool importKitchen() {
        if (!p.start()) {
            return false;
        }
        kitchen = p.path(QStringLiteral("keuken.csv"));
        WriteFile(kitchen, Kitchen);
        p.answerPath = kitchen;
        ProgramFixture::key(Qt::Key_F9);
        return p.workspace->plates.at(0, PlateTable::XSize) == 560;
    }

    // The message of the last box, and that the imported list is as it was.
    bool refusedAndKept(const char* said) {
        const QString text = MessageBox::lastShown().text;
        if (!text.contains(QString::fromLatin1(said)) || ReadFile(kitchen) != Kitchen) {
            qWarning("%s", qPrintable(text));
            return false;
        }
        return true;
    }

private slots:
    void cleanup() { p.stop(); }

    // SAVE (F3) lists the spreadsheet among the files, but saves no layout
    // file over it, chosen or typed.
    void saveKeepsTheSpreadsheet() {
        QVERIFY(importKitchen());
        auto* save = p.window->findChild<Form3*>();
        ProgramFixture::key(Qt::Key_F3);
        QVERIFY(save->isVisible());
        DoubleClick(save->file3(), FileItem(save->file3(), QStringLiteral("keuken.csv")));
        QVERIFY(refusedAndKept("It is not a layout file: it is the parts list the plate list was "
                               "imported from."));
        ProgramFixture::key(Qt::Key_F3);
        save->text3()->setText(QStringLiteral("./keuken.csv"));
        QTest::keyClick(save->text3(), Qt::Key_Return);
        QVERIFY(refusedAndKept("imported from"));
        QVERIFY(!save->isVisible());
    }

    // Export > CSV proposes a name beside the list, and refuses the list
    // itself after the file dialog's own question; so after SAVE made a
    // layout file of the same name.
    void exportsProposeAndKeepTheSpreadsheet() {
        QVERIFY(importKitchen());
        MessageBox::setAutoAnswer(MessageBox::Cancel);
        ProgramFixture::key(Qt::Key_F4);
        QVERIFY(p.workspace->layout.processed());
        MessageBox::setAutoAnswer(MessageBox::Ok);

        p.answerPath.clear();
        p.entry("ExportCsv")->trigger();
        QCOMPARE(p.asked.last().suggested, p.path(QStringLiteral("keuken-2.csv")));
        p.answerPath = kitchen;
        const int shown = MessageBox::lastShown().count;
        p.entry("ExportCsv")->trigger();
        QCOMPARE(MessageBox::lastShown().count, shown + 1);
        QVERIFY(refusedAndKept("It is the parts list the plate list was imported from; the "
                               "layout's CSV would replace it."));
        p.entry("ExportPdf")->trigger();
        QVERIFY(refusedAndKept("the PDF would replace it"));

        auto* save = p.window->findChild<Form3*>();
        ProgramFixture::key(Qt::Key_F3);
        save->text3()->setText(QStringLiteral("keuken.kvn"));
        QTest::keyClick(save->text3(), Qt::Key_Return);
        QVERIFY(QFile::exists(p.path(QStringLiteral("keuken.kvn"))));
        p.answerPath.clear();
        p.entry("ExportCsv")->trigger();
        QCOMPARE(p.asked.last().suggested, p.path(QStringLiteral("keuken-2.csv")));
        p.answerPath = p.path(QStringLiteral("keuken.kvn"));
        p.entry("ExportJson")->trigger();
        QVERIFY(refusedAndKept("It is the current layout file; the layout's JSON would replace"));
        p.answerPath = p.path(QStringLiteral("layout.csv"));
        p.entry("ExportCsv")->trigger();
        QCOMPARE(ReadFile(p.answerPath), QByteArray::fromStdString(LayoutCsv(p.workspace->layout)));
    }

    // Save as parts list proposes a new name, never the list's, refuses the
    // list, and says what the new list will lack before it writes it.
    void savedPartsListIsNewAndSaysWhatItLacks() {
        QVERIFY(importKitchen());
        WriteFile(p.path(QStringLiteral("keuken-2.csv")), "taken");
        p.answerPath.clear();
        p.entry("SavePartsList")->trigger();
        QCOMPARE(p.asked.last().suggested, p.path(QStringLiteral("keuken-3.csv")));

        p.answerPath = kitchen;
        p.entry("SavePartsList")->trigger();
        QVERIFY(refusedAndKept("It is the parts list the plate list was imported from; a parts "
                               "list written from the plate list would replace it."));

        const QString saved = p.path(QStringLiteral("keuken-3.csv"));
        p.answerPath = saved;
        MessageBox::setNextAnswer(MessageBox::Cancel);
        p.entry("SavePartsList")->trigger();
        QCOMPARE(MessageBox::lastShown().text,
                 QStringLiteral("The parts list %1 holds what the plate list has no place for: "
                                "1 size with a fraction of a mm, "
                                "rounded to whole mm.\r\nThe new parts list %2 will not have it; "
                                "%1 stays as it is.\r\n\r\nOK saves the new list without it; "
                                "Cancel stops.")
                     .arg(kitchen, saved));
        QVERIFY(!QFile::exists(saved));
        p.entry("SavePartsList")->trigger();
        QVERIFY(ReadFile(saved).startsWith("Quantity,Length,Width"));
        QCOMPARE(ReadFile(kitchen), Kitchen);
    }
};

QTEST_MAIN(ImportedFileTest)
#include "ImportedFileTest.moc"
