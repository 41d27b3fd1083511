// The PRINT command and the print window, printing to PDF through the
// no-printer path so that the pages can be read back.
#include "BoxClicker.h"
#include "DialogFixture.h"
#include "PrintFixture.h"
#include "output/PrintPage.h"
#include "output/RecordingSurface.h"
#include "ui/commands/PrintCommand.h"
#include "ui/forms/Form6.h"
#include "ui/widgets/MessageBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace korvan;
using namespace korvan::ui;
using namespace korvan::ui::test;

class PrintTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nothingBeforeTheFirstProcess();
    void printsOnePagePerMasterPlate();
    void continuesALongPieceListOnFurtherPages();
    void printAllTheRestAsksNoMore();
    void cancelPrintsThePagesSoFar_data();
    void cancelPrintsThePagesSoFar();
    void noPrinterAndNoPdfPrintsNothing_data();
    void noPrinterAndNoPdfPrintsNothing();
    void refusesAMasterPlateOfSizeZero();
    void printWindowIsReusedAndKeepsTheLastPage();

private:
    // Every page goes to a PDF file in the temporary folder, as if the system had
    // no printer and the user chose to save the pages.
    PrintCommand::Hooks pdfHooks(const QString& pdf) {
        return {[this] {
                    ++printerAsked_;
                    return QString();
                },
                [pdf](QWidget*) { return pdf; }};
    }
    static QString listOf(const Layout& layout, int sheet);

    QTemporaryDir folder_;
    std::unique_ptr<MainWindowStandIn> main_;
    int printerAsked_ = 0;
};

void PrintTest::init() {
    QVERIFY(folder_.isValid());
    main_ = std::make_unique<MainWindowStandIn>();
    main_->workspace->settings.DataFilePath = "/home/user/Plans/Kitchen.kvn";
    printerAsked_ = 0;
    MessageBox::resetRecord();
    MessageBox::setAutoAnswer(MessageBox::Ok);
}

void PrintTest::cleanup() {
    MessageBox::setAutoAnswer(std::nullopt);
    main_.reset();
}

QString PrintTest::listOf(const Layout& layout, int sheet) {
    RecordingSurface surface;
    return QString::fromStdString(ComposePrintPage(layout, sheet, "", surface).pieceList);
}

void PrintTest::nothingBeforeTheFirstProcess() {
    PrintCommand print(*main_->workspace, &main_->window, pdfHooks(folder_.filePath("x.pdf")));
    print.run();
    QVERIFY(!print.form6());
    QCOMPARE(printerAsked_, 0);
    QCOMPARE(MessageBox::lastShown().count, 0);
    QVERIFY(!QFile::exists(folder_.filePath("x.pdf")));
}

void PrintTest::printsOnePagePerMasterPlate() {
    Layout& layout = main_->workspace->layout;
    FillThreeSheets(layout);
    const QString pdf = folder_.filePath("pages.pdf");
    PrintCommand print(*main_->workspace, &main_->window, pdfHooks(pdf));
    print.run();

    QCOMPARE(MessageBox::lastShown().text, PrintCommand::ReadyForNext);
    // The offer to save as PDF, then a pause before each further page.
    QCOMPARE(MessageBox::lastShown().count, 3);
    QCOMPARE(PdfPages(pdf), 3);
    for (int sheet = 1; sheet <= 3; ++sheet) {
        const QString text = PdfPageText(pdf, sheet);
        QVERIFY2(text.contains("/home/user/Plans/Kitchen.kvn"), qPrintable(text));
        for (const QString& line : listOf(layout, sheet).split("\r\n")) {
            QVERIFY2(text.contains(line.simplified()), qPrintable(line + " in: " + text));
        }
    }
    QVERIFY(PdfPageText(pdf, 1).contains("600 X 400"));

    // The window stays open with the last page.
    Form6* page = print.form6();
    QVERIFY(page && page->isVisible());
    QCOMPARE(page->windowTitle(), "Korvan Printform");
    QCOMPARE(page->text1()->text(), "/home/user/Plans/Kitchen.kvn");
    QCOMPARE(page->text2()->toPlainText(), listOf(layout, 3).replace("\r\n", "\n"));
}

// A master plate with more pieces than the list column holds: the list goes
// on over further pages of the same master plate, without a pause between
// them, so every piece is on paper.
void PrintTest::continuesALongPieceListOnFurtherPages() {
    Layout& layout = main_->workspace->layout;
    constexpr int Pieces = 200;
    for (int row = 0; row < Pieces; ++row) {
        layout.pieces.set(row, PieceTable::XPosition, static_cast<std::int16_t>(row % 20 * 50));
        layout.pieces.set(row, PieceTable::YPosition, static_cast<std::int16_t>(row / 20 * 50));
        layout.pieces.set(row, PieceTable::XSize, 40);
        layout.pieces.set(row, PieceTable::YSize, 45);
    }
    layout.SheetCount = 1;
    layout.masterHeight = 1500;
    layout.masterWidth = 1000;
    main_->workspace->settings.DataFilePath = "/home/user/Plans/Long.kvn";
    const QString pdf = folder_.filePath("long.pdf");
    PrintCommand print(*main_->workspace, &main_->window, pdfHooks(pdf));
    print.run();

    QCOMPARE(MessageBox::lastShown().count, 1); // the offer to save as PDF only
    const int pages = PdfPages(pdf);
    QCOMPARE(pages, 3);
    QString text;
    for (int page = 1; page <= pages; ++page) {
        const QString pageText = PdfPageText(pdf, page);
        QCOMPARE(pageText.contains("continued"), page > 1);
        QVERIFY(pageText.contains("/home/user/Plans/Long.kvn"));
        text += pageText + "\n";
    }
    for (const QString& line : listOf(layout, 1).split("\r\n")) {
        const QRegularExpression whole("(^|\\s)" + QRegularExpression::escape(line.simplified()) +
                                       "(\\s|$)");
        QVERIFY2(text.contains(whole), qPrintable(line));
    }
}

// The pause's third button prints every remaining page without asking again.
void PrintTest::printAllTheRestAsksNoMore() {
    Layout& layout = main_->workspace->layout;
    FillThreeSheets(layout);
    const QString pdf = folder_.filePath("all.pdf");
    PrintCommand print(*main_->workspace, &main_->window, pdfHooks(pdf));
    MessageBox::setAutoAnswer(std::nullopt);
    BoxClicker clicker({QMessageBox::Ok, QMessageBox::YesToAll});
    print.run();

    QCOMPARE(clicker.texts(), QStringList({PrintCommand::NoPrinter, PrintCommand::ReadyForNext}));
    QCOMPARE(PdfPages(pdf), 3);
    QCOMPARE(print.form6()->text2()->toPlainText(), listOf(layout, 3).replace("\r\n", "\n"));
}

void PrintTest::cancelPrintsThePagesSoFar_data() {
    QTest::addColumn<int>("cancelBefore");
    QTest::newRow("before page 2") << 2;
    QTest::newRow("before page 3") << 3;
}

void PrintTest::cancelPrintsThePagesSoFar() {
    QFETCH(int, cancelBefore);
    Layout& layout = main_->workspace->layout;
    FillThreeSheets(layout);
    const QString pdf = folder_.filePath("cancelled.pdf");
    PrintCommand print(*main_->workspace, &main_->window, pdfHooks(pdf));
    // The real boxes, answered by clicking: OK to the PDF offer and to the
    // pauses before `cancelBefore`, then Cancel.
    MessageBox::setAutoAnswer(std::nullopt);
    QList<QMessageBox::StandardButton> answers(cancelBefore - 1, QMessageBox::Ok);
    answers.append(QMessageBox::Cancel);
    BoxClicker clicker(answers);
    print.run();

    QCOMPARE(clicker.texts().size(), cancelBefore);
    QCOMPARE(clicker.texts().last(), PrintCommand::ReadyForNext);
    QCOMPARE(PdfPages(pdf), cancelBefore - 1);
    const int last = cancelBefore - 1;
    QVERIFY(
        PdfPageText(pdf, last).contains(listOf(layout, last).split("\r\n").first().simplified()));
    QCOMPARE(print.form6()->text2()->toPlainText(), listOf(layout, last).replace("\r\n", "\n"));
}

void PrintTest::noPrinterAndNoPdfPrintsNothing_data() {
    QTest::addColumn<bool>("declined");    // else no file chosen
    QTest::addColumn<bool>("serviceDown"); // printers set up, the print service silent
    QTest::newRow("offer declined") << true << false;
    QTest::newRow("no file chosen") << false << false;
    QTest::newRow("service down, offer declined") << true << true;
    QTest::newRow("service down, no file chosen") << false << true;
}

void PrintTest::noPrinterAndNoPdfPrintsNothing() {
    QFETCH(bool, declined);
    QFETCH(bool, serviceDown);
    FillThreeSheets(main_->workspace->layout);
    int fileAsked = 0;
    PrintCommand::Hooks hooks{[] { return QString(); },
                              [&](QWidget*) {
                                  ++fileAsked;
                                  return QString();
                              },
                              [&] { return serviceDown; }};
    PrintCommand print(*main_->workspace, &main_->window, hooks);
    MessageBox::setNextAnswer(declined ? MessageBox::Cancel : MessageBox::Ok);
    print.run();
    QCOMPARE(MessageBox::lastShown().count, 1);
    QCOMPARE(MessageBox::lastShown().text,
             serviceDown ? PrintCommand::PrintServiceNotAnswering : PrintCommand::NoPrinter);
    QCOMPARE(fileAsked, declined ? 0 : 1);
    QVERIFY(!print.form6());
}

void PrintTest::refusesAMasterPlateOfSizeZero() {
    Layout& layout = main_->workspace->layout;
    FillThreeSheets(layout);
    layout.masterWidth = 0;
    const QString pdf = folder_.filePath("zero.pdf");
    PrintCommand print(*main_->workspace, &main_->window, pdfHooks(pdf));
    print.run();
    QCOMPARE(MessageBox::lastShown().count, 1);
    QVERIFY(MessageBox::lastShown().text != PrintCommand::NoPrinter);
    QCOMPARE(printerAsked_, 0);
    QVERIFY(!print.form6());
    QVERIFY(!QFile::exists(pdf));
}

void PrintTest::printWindowIsReusedAndKeepsTheLastPage() {
    Layout& layout = main_->workspace->layout;
    FillThreeSheets(layout);
    QString pdf = folder_.filePath("first.pdf");
    PrintCommand print(*main_->workspace, &main_->window,
                       {[] { return QString(); }, [&](QWidget*) { return pdf; }});
    print.run();
    Form6* page = print.form6();
    QVERIFY(page);
    page->close();

    // A one-piece layout and no layout file yet: one line, an empty header.
    layout.pieces.clear();
    layout.pieces.set(0, PieceTable::XSize, 600);
    layout.pieces.set(0, PieceTable::YSize, 400);
    layout.SheetCount = 1;
    main_->workspace->settings.DataFilePath.clear();
    pdf = folder_.filePath("second.pdf");
    print.run();
    QCOMPARE(print.form6(), page);
    QVERIFY(page->isVisible());
    QCOMPARE(page->text1()->text(), "");
    QCOMPARE(page->text2()->toPlainText(), " 0 -  600 400");
    QCOMPARE(PdfPages(pdf), 1);
    QVERIFY(PdfPageText(pdf, 1).contains("0 - 600 400"));
    QVERIFY(PdfPageText(pdf, 1).contains("600 X 400"));
}

QTEST_MAIN(PrintTest)
#include "PrintTest.moc"
