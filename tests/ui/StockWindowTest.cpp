// The Stock sheets window as a user meets it: stock typed into its table or
// loaded from a stock list, kept beside the settings file between runs, and
// fewest sheets planning on it - from the preview to the printed page.

#include "ui/job/StockWindow.h"

#include "ProgramFixture.h"
#include "dialogs/PrintFixture.h"
#include "files/StockListFile.h"
#include "report/CutList.h"
#include "ui/commands/FewestSheetsCommand.h"
#include "ui/forms/PlateGrid.h"
#include "ui/forms/PreviewBox.h"
#include "ui/job/CutDrawing.h"
#include "ui/job/CutListWindow.h"

#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

using namespace korvan;
using namespace korvan::ui;
using namespace korvan::ui::test;

namespace {

// The offscreen platform activates a window some events later.
void Activate(QWidget* window) {
    window->activateWindow();
    if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000)) {
    }
}

void Click(QWidget* window, const char* button) {
    QTest::mouseClick(window->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
}

// One kind of stock typed into the table as a user would: Add row, then each
// value and Tab.
void TypeStock(StockWindow& stock, const StockRowTexts& row) {
    Click(&stock, "AddRow");
    for (const std::string* value :
         {&row.name, &row.quantity, &row.length, &row.width, &row.cost}) {
        for (char c : *value) {
            QTest::keyClick(QApplication::focusWidget(), c);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

// Plate rows typed into the grid with the keyboard alone.
void TypeParts(ProgramFixture& p, const char* keys) {
    auto* grid = p.child<PlateGrid>("MSFlexGrid1");
    grid->setFocus();
    grid->setCurrentCell(0, 0);
    for (const char* key = keys; *key != '\0'; ++key) {
        QTest::keyClick(QApplication::focusWidget(), *key);
    }
}

// The caption and the outline's width / height of the master plate in the preview.
struct Drawn {
    QString caption;
    double aspect = 0;
};
Drawn PreviewShows(const PreviewBox& preview) {
    Drawn drawn;
    std::vector<RecordingSurface::Call> lines;
    for (const RecordingSurface::Call& call : preview.drawing().calls()) {
        if (call.kind == RecordingSurface::Call::Print && drawn.caption.isEmpty()) {
            drawn.caption = QString::fromStdString(call.text);
        } else if (call.kind == RecordingSurface::Call::Line) {
            lines.push_back(call);
        }
    }
    // The outline: top edge, then right edge.
    if (lines.size() >= 2) {
        drawn.aspect = (lines[0].b.x - lines[0].a.x) / (lines[1].b.y - lines[1].a.y);
    }
    return drawn;
}

// Width / height of what is drawn left of the piece list on a printed page:
// the master plate's outline holds every piece.
double PrintedAspect(const QString& pdf, int page, const QString& folder) {
    const QString prefix = QDir(folder).filePath(QStringLiteral("page%1").arg(page));
    RunTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-f"),
             QString::number(page), QStringLiteral("-l"), QString::number(page),
             QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, prefix});
    const QImage image(prefix + QStringLiteral(".png"));
    if (image.isNull()) {
        return 0;
    }
    // Below the header box, left of the list column (which starts at 86.5% of
    // the page's width).
    QRect box;
    for (int y = image.height() / 12; y < image.height(); ++y) {
        for (int x = 0; x < image.width() * 85 / 100; ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                box = box.united(QRect(x, y, 1, 1));
            }
        }
    }
    return box.isValid() ? double(box.width()) / box.height() : 0;
}

const StockRowTexts Large{"large 2440", "", "2440", "1220", "30"};
const StockRowTexts Square{"square", "3", "1000", "1000", "8"};

} // namespace

class StockWindowTest : public QObject {
    Q_OBJECT

    ProgramFixture p;

    StockWindow& openStock() {
        p.entry("StockSheets")->trigger();
        StockWindow& stock = p.window->stockWindow();
        Activate(&stock);
        return stock;
    }

    // A second run of the program on the same start-up folder.
    std::unique_ptr<MainWindow> restart(Workspace& workspace) {
        MainWindow::Hooks hooks;
        hooks.askPath = [this](QWidget*, const PathQuestion&) { return p.answerPath; };
        auto again = std::make_unique<MainWindow>(workspace, hooks);
        again->form().endProgram = [] {};
        again->Form_Load(p.dir->path().toStdString());
        return again;
    }

    QString keptFile() const { return p.path(QString::fromLatin1(StockFileName)); }

private slots:
    void cleanup() { p.stop(); }

    // Two sizes typed into the table, parts into the grid, fewest sheets from
    // the menu: each master plate is drawn and printed at its own size, and
    // the preview's caption names its stock.
    void twoSizeJobFromTypingToThePrintedPage() {
        QVERIFY(p.start());
        StockWindow& stock = openStock();
        QVERIFY(stock.isVisible());
        TypeStock(stock, Large);
        QVERIFY2(stock.note().contains(QStringLiteral("plans on this one kind of stock;")),
                 qPrintable(stock.note()));
        TypeStock(stock, Square);
        QVERIFY(stock.note().contains(QStringLiteral("these 2 kinds of stock")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

        // Two parts only the large board holds, one the square holds cheaper.
        Activate(p.window.get());
        TypeParts(p, "2\r2000\r1000\r1\r900\r900\r");
        QCOMPARE(p.workspace->plates.at(1, PlateTable::XSize), 900);

        MessageBox::setAutoAnswer(MessageBox::Cancel); // the preview stops at the first plate
        p.entry("FewestSheets")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!p.window->fewestSheets().running(), SearchTimeoutMs);
        const Layout& layout = p.workspace->layout;
        QCOMPARE(layout.SheetCount, 3);
        QCOMPARE(layout.stock.size(), std::size_t(3));
        // The planner puts the least covered master plate last.
        QCOMPARE(layout.stock[0].name, Square.name);
        QCOMPARE(layout.stock[1].name, Large.name);
        QCOMPARE(layout.stock[2].name, Large.name);
        QCOMPARE(p.window->status(),
                 QStringLiteral("Fewest sheets on stock: 3 master plates, cost 68.00"));

        PreviewBox& preview = *p.window->form().preview();
        Drawn first = PreviewShows(preview);
        QCOMPARE(first.caption, QStringLiteral("Plaat  1 van  3 - square 1000 x 1000 mm"));
        QVERIFY2(qAbs(first.aspect - 1.0) < 0.02, qPrintable(QString::number(first.aspect)));
        p.entry("LastSheet")->trigger();
        Drawn last = PreviewShows(preview);
        QCOMPARE(last.caption, QStringLiteral("Plaat  3 van  3 - large 2440 1220 x 2440 mm"));
        QVERIFY2(qAbs(last.aspect - 0.5) < 0.02, qPrintable(QString::number(last.aspect)));

        MessageBox::setAutoAnswer(MessageBox::Ok);
        ProgramFixture::key(Qt::Key_F5);
        QCOMPARE(PdfPages(p.printedPdf), 3);
        QVERIFY(PdfPageText(p.printedPdf, 1).contains(QStringLiteral("900 X 900")));
        QVERIFY(PdfPageText(p.printedPdf, 3).contains(QStringLiteral("1000 X 2000")));
        const double square = PrintedAspect(p.printedPdf, 1, p.dir->path());
        const double large = PrintedAspect(p.printedPdf, 3, p.dir->path());
        QVERIFY2(qAbs(large - 0.5) < 0.03, qPrintable(QString::number(large)));
        QVERIFY2(qAbs(square - 1.0) < 0.03, qPrintable(QString::number(square)));

        // The cut list window draws each master plate at its own size too, and
        // the exports name the stock.
        p.entry("CutList")->trigger();
        CutListWindow* cuts = p.window->cutListWindow();
        QCOMPARE(cuts->drawing()->sheetSize(), QSizeF(1000, 1000));
        cuts->sheet()->setValue(3);
        QCOMPARE(cuts->drawing()->sheetSize(), QSizeF(1220, 2440));
        p.answerPath = p.path(QStringLiteral("Layout.csv"));
        p.entry("ExportCsv")->trigger();
        const QByteArray csv = ReadAll(p.answerPath);
        QVERIFY2(csv.contains(",stock\n") && csv.contains("square"), csv.constData());
        p.answerPath = p.path(QStringLiteral("Cuts.txt"));
        p.entry("ExportCutList")->trigger();
        QCOMPARE(ReadAll(p.answerPath), QByteArray::fromStdString(CutList(layout, 5)));
        QVERIFY(ReadAll(p.answerPath).contains("of large 2440"));
    }

    // Stock that cannot hold the parts: the planner's message lists them and
    // the layout shown stays; a table with a wrong row starts no search.
    void stockThatCannotHoldThePartsLeavesTheLayout() {
        QVERIFY(p.start());
        p.setPlates({{1, 1400, 1000}, {1, 900, 900}});
        MessageBox::setAutoAnswer(MessageBox::Cancel);
        ProgramFixture::key(Qt::Key_F4);
        QVERIFY(p.workspace->layout.processed());
        const Layout before = p.workspace->layout;

        StockWindow& stock = openStock();
        TypeStock(stock, Square);
        MessageBox::setAutoAnswer(MessageBox::Ok);
        Click(&stock, "PlanOnStock");
        QTRY_VERIFY_WITH_TIMEOUT(!p.window->fewestSheets().running(), SearchTimeoutMs);
        QVERIFY2(MessageBox::lastShown().text.contains(QStringLiteral("1400 x 1000")),
                 qPrintable(MessageBox::lastShown().text));
        QVERIFY(p.workspace->layout == before);

        TypeStock(stock, {"no width", "", "500", "", ""});
        const int shown = MessageBox::lastShown().count;
        p.entry("FewestSheets")->trigger();
        QVERIFY(!p.window->fewestSheets().running());
        QCOMPARE(MessageBox::lastShown().count, shown + 1);
        QVERIFY2(
            MessageBox::lastShown().text.contains(QStringLiteral("Row 2: the width is missing.")),
            qPrintable(MessageBox::lastShown().text));
        QVERIFY(!p.window->status().contains(QStringLiteral("Searching")));
        QVERIFY(p.workspace->layout == before);
    }

    // A stock list file loads whole or not at all, and saves as typed.
    void loadsAndSavesStockLists() {
        QVERIFY(p.start());
        StockWindow& stock = openStock();
        TypeStock(stock, Square);
        const std::vector<StockRowTexts> typed = stock.rows();

        p.answerPath = p.path(QStringLiteral("bad.csv"));
        QVERIFY(WriteAll(p.answerPath, "name;length;width\nsheet;2440;1220\nrest;600\n"));
        Click(&stock, "LoadList");
        QVERIFY2(
            MessageBox::lastShown().text.contains(QStringLiteral("Line 3: the width is missing.")),
            qPrintable(MessageBox::lastShown().text));
        QVERIFY(MessageBox::lastShown().text.contains(QStringLiteral("bad.csv")));
        QCOMPARE(stock.rows(), typed);

        p.answerPath = p.path(QStringLiteral("good.csv"));
        QVERIFY(WriteAll(p.answerPath, "Naam;Lengte;Breedte;Aantal\nplaat;2440;1220;4\n"));
        Click(&stock, "LoadList");
        QCOMPARE(stock.rows(),
                 (std::vector<StockRowTexts>{{"plaat", "4", "2440", "1220", ""}, {}}));

        p.answerPath = p.path(QStringLiteral("saved.csv"));
        Click(&stock, "SaveList");
        QCOMPARE(ReadAll(p.answerPath), QByteArray("name,quantity,length,width,cost\r\n"
                                                   "plaat,4,2440,1220,\r\n"));
        stock.table()->setCurrentCell(0, 0);
        Click(&stock, "RemoveRow");
        QCOMPARE(stock.rows().size(), std::size_t(1));
        QVERIFY(stock.note().contains(QStringLiteral("No stock listed")));
    }

    // The list comes back at the next start from the stock file beside the
    // settings file; the settings file never holds it.
    void listIsKeptBetweenRuns() {
        QVERIFY(p.start());
        StockWindow& stock = openStock();
        TypeStock(stock, Large);
        TypeStock(stock, Square);
        QCOMPARE(ReadAll(keptFile()), QByteArray::fromStdString(StockListCsv({Large, Square})));
        p.window->form().Exit1_Click();
        QVERIFY(!ReadAll(p.path(QStringLiteral("Korvan.INI"))).contains("square"));

        auto workspace = std::make_unique<Workspace>();
        auto again = restart(*workspace);
        QCOMPARE(again->stockWindow().rows(), (std::vector<StockRowTexts>{Large, Square, {}}));
        // ... and the window says it is kept there again.
        QVERIFY2(!again->stockWindow().note().contains(QStringLiteral("not kept")),
                 qPrintable(again->stockWindow().note()));

        // Emptied, the list needs no file.
        again->stockWindow().table()->setCurrentCell(0, 0);
        again->stockWindow().table()->selectRow(0);
        again->stockWindow().removeRow_Click();
        again->stockWindow().table()->selectRow(0);
        again->stockWindow().removeRow_Click();
        QVERIFY(!QFile::exists(keptFile()));
    }

    // Another program changes the stock file while the window runs: the
    // window takes the change when it has nothing of its own to keep, and
    // asks before an edit would write over it - their list, the window's, or
    // neither. Their change is never dropped without a word.
    void stockFileChangedByAnotherProgram() {
        QVERIFY(p.start());
        StockWindow& stock = openStock();
        TypeStock(stock, Large);
        const QByteArray theirs = "naam;lengte;breedte\nplaat;3050;1530\n";
        const StockRowTexts plate{"plaat", "", "3050", "1530", ""};
        const int shown = MessageBox::lastShown().count;

        QVERIFY(WriteAll(keptFile(), theirs));
        QCOMPARE(&openStock(), &stock);
        QCOMPARE(stock.rows(), (std::vector<StockRowTexts>{plate, {}}));
        QCOMPARE(MessageBox::lastShown().count, shown);
        QVERIFY2(stock.note().contains(QStringLiteral("Another program changed the stock file")),
                 qPrintable(stock.note()));
        QCOMPARE(ReadAll(keptFile()), theirs);

        // OK: their list is shown, the file stays theirs.
        const QByteArray changed = "name,length,width\nplaat,3050,1530\nrest,800,600\n";
        QVERIFY(WriteAll(keptFile(), changed));
        MessageBox::setNextAnswer(MessageBox::Ok);
        TypeStock(stock, Square);
        QCOMPARE(MessageBox::lastShown().count, shown + 1);
        QVERIFY2(MessageBox::lastShown().text.contains(
                     QStringLiteral("Another program changed the stock file %1")
                         .arg(QDir::toNativeSeparators(keptFile()))),
                 qPrintable(MessageBox::lastShown().text));
        const StockRowTexts rest{"rest", "", "800", "600", ""};
        QTRY_COMPARE(stock.rows(), (std::vector<StockRowTexts>{plate, rest, {}}));
        QCOMPARE(ReadAll(keptFile()), changed);

        // Overwrite: the window's list replaces theirs.
        QVERIFY(WriteAll(keptFile(), theirs));
        MessageBox::setNextAnswer(MessageBox::All);
        TypeStock(stock, Square);
        QCOMPARE(MessageBox::lastShown().count, shown + 2);
        QCOMPARE(ReadAll(keptFile()),
                 QByteArray::fromStdString(StockListCsv({plate, rest, Square})));

        // Cancel: their file stays, and the window keeps nothing in it until
        // it is loaded again.
        QVERIFY(WriteAll(keptFile(), theirs));
        MessageBox::setNextAnswer(MessageBox::Cancel);
        TypeStock(stock, Large);
        TypeStock(stock, {"more", "", "500", "500", ""});
        QCOMPARE(ReadAll(keptFile()), theirs);
        QVERIFY2(stock.note().contains(QStringLiteral("not kept")), qPrintable(stock.note()));
        QCOMPARE(MessageBox::lastShown().count, shown + 3);
    }

    // A stock file that cannot be used at start-up is reported and left as it
    // is until the user loads it corrected.
    void badStockFileAtStartUpIsLeftAlone() {
        QVERIFY(p.start());
        const QByteArray bad = "name,length,width\nsheet,2440,1220\nsheet,600,400\n";
        QVERIFY(WriteAll(keptFile(), bad));
        auto workspace = std::make_unique<Workspace>();
        const int shown = MessageBox::lastShown().count;
        auto again = restart(*workspace);
        QCOMPARE(MessageBox::lastShown().count, shown + 1);
        const QString said = MessageBox::lastShown().text;
        QVERIFY2(
            said.contains(QStringLiteral("Line 3: the name \"sheet\" stands on an earlier row")),
            qPrintable(said));
        QVERIFY(said.contains(QStringLiteral("left as it is")));

        StockWindow& stock = again->stockWindow();
        stock.showWindow();
        QVERIFY(QTest::qWaitForWindowActive(&stock));
        TypeStock(stock, Square);
        QCOMPARE(ReadAll(keptFile()), bad);
        QVERIFY(stock.note().contains(QStringLiteral("not kept")));

        QVERIFY(WriteAll(keptFile(), "name,length,width\nsheet,2440,1220\n"));
        p.answerPath = keptFile();
        Click(&stock, "LoadList");
        QVERIFY(!stock.note().contains(QStringLiteral("not kept")));
        TypeStock(stock, Square);
        QCOMPARE(ReadAll(keptFile()), QByteArray::fromStdString(StockListCsv(
                                          {{"sheet", "", "2440", "1220", ""}, Square})));
    }

    // A rack loaded into the window, a job planned on it with F6 and taken
    // off it from the Layout menu: the boards cut come off (worked out from
    // the layout), the offcuts kept go on, named after the job, and the
    // stock file keeps the new rack. A second take is refused, as the plan
    // is older than the rack; Edit > Undo brings back the rack as it was.
    void takeTheJobFromTheRackAndPutItBack() {
        QVERIFY(p.start());
        StockWindow& stock = openStock();
        const QByteArray rack = "name,quantity,length,width,cost,kind\r\n"
                                "board,3,2440,1220,30,\r\n"
                                "rest,1,1000,1000,30,offcut\r\n";
        p.answerPath = p.path(QStringLiteral("rack.csv"));
        QVERIFY(WriteAll(p.answerPath, rack));
        Click(&stock, "LoadList");
        const std::vector<StockRowTexts> before = stock.rows();
        QCOMPARE(before.size(), std::size_t(3));

        // PROCESS's layout is on no stock: nothing to take.
        p.setPlates({{1, 900, 900}, {2, 2000, 1000}});
        MessageBox::setAutoAnswer(MessageBox::Cancel);
        ProgramFixture::key(Qt::Key_F4);
        MessageBox::setAutoAnswer(MessageBox::Ok);
        p.entry("TakeFromRack")->trigger();
        QVERIFY2(MessageBox::lastShown().text.contains(
                     QStringLiteral("There is no plan on the rack's stock")),
                 qPrintable(MessageBox::lastShown().text));
        QCOMPARE(stock.rows(), before);

        MessageBox::setAutoAnswer(MessageBox::Cancel); // the preview stops at the first plate
        p.entry("FewestSheets")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!p.window->fewestSheets().running(), SearchTimeoutMs);
        MessageBox::setAutoAnswer(MessageBox::Ok);
        const Layout& layout = p.workspace->layout;
        int boards = 0;
        int rests = 0;
        for (const SheetStock& sheet : layout.stock) {
            (sheet.name == "board" ? boards : rests) += 1;
        }
        // The small part goes on the offcut, which costs no more.
        QCOMPARE(rests, 1);
        QVERIFY(boards >= 1);

        p.entry("TakeFromRack")->trigger();
        QVERIFY2(p.window->status().startsWith(
                     QStringLiteral("Taken from the rack: %1 boards cut").arg(layout.SheetCount)),
                 qPrintable(p.window->status()));
        const std::vector<StockRowTexts> after = stock.rows();
        QCOMPARE(after.front(),
                 (StockRowTexts{"board", std::to_string(3 - boards), "2440", "1220", "30", ""}));
        QVERIFY(std::none_of(after.begin(), after.end(),
                             [](const StockRowTexts& row) { return row.name == "rest"; }));
        QVERIFY(after.size() > 2);
        QVERIFY2(after[1].name.starts_with("offcut ") &&
                     after[1].name.find(" from Korvan on ") != std::string::npos &&
                     after[1].kind == "offcut",
                 after[1].name.c_str());
        QCOMPARE(ReadAll(keptFile()), QByteArray::fromStdString(StockListCsv(after)));

        const int shown = MessageBox::lastShown().count;
        p.entry("TakeFromRack")->trigger();
        QCOMPARE(MessageBox::lastShown().count, shown + 1);
        QVERIFY(MessageBox::lastShown().text.contains(QStringLiteral("older than the rack")));
        QCOMPARE(stock.rows(), after);

        // Edit > Undo puts the job back, byte for byte, and Redo takes it again.
        QAction* undo = p.entry("Undo");
        QVERIFY2(undo->text().contains(QStringLiteral("Take the job from the rack")),
                 qPrintable(undo->text()));
        undo->trigger();
        QCOMPARE(stock.rows(), before);
        QCOMPARE(ReadAll(keptFile()), rack);
        QVERIFY2(p.window->status().startsWith(QStringLiteral("The job was put back on the rack")),
                 qPrintable(p.window->status()));
        p.entry("Redo")->trigger();
        QCOMPARE(stock.rows(), after);
        undo->trigger();
        QCOMPARE(stock.rows(), before);
        // The rack is as the plan found it: the job can be taken again.
        p.entry("TakeFromRack")->trigger();
        QCOMPARE(stock.rows(), after);

        // A rack changed after the take is not put back over that change:
        // the take leaves the undo stack, and the rack stays as it is.
        std::vector<StockRowTexts> changed = after;
        changed.front().quantity = "7";
        stock.replaceRows(changed);
        undo->trigger();
        QVERIFY2(MessageBox::lastShown().text.contains(
                     QStringLiteral("The rack changed after the job was taken from it")),
                 qPrintable(MessageBox::lastShown().text));
        QCOMPARE(stock.rows(), changed);
        QVERIFY(!undo->text().contains(QStringLiteral("rack")));

        // A job with a file names its offcuts after it.
        stock.replaceRows(before);
        p.answerPath = p.path(QStringLiteral("kitchen.kvj"));
        p.entry("SaveJobAs")->trigger();
        p.entry("TakeFromRack")->trigger();
        QVERIFY2(stock.rows()[1].name.find(" from kitchen.kvj on ") != std::string::npos,
                 stock.rows()[1].name.c_str());
    }
};

QTEST_MAIN(StockWindowTest)
#include "StockWindowTest.moc"
