// A parts list of two materials in the program's window, as a user meets
// it: imported, its boards typed into the Stock sheets window, planned with
// Fewest sheets (F6), and every master plate of one material only - checked
// against the parts list and the boards typed, not against what the layout
// says of itself - in the preview, the summary and the printed pages. A
// material without boards is refused by name, and PROCESS (F4), which knows
// no material, keeps its classic layout and says that it mixes them.

#include "ProgramFixture.h"
#include "dialogs/PrintFixture.h"
#include "engine/classic/Process.h"
#include "ui/FewestSheetsCommand.h"
#include "ui/PreviewBox.h"
#include "ui/StockWindow.h"
#include "ui/SummaryWindow.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <map>

using namespace korvan;
using namespace korvan::ui;
using namespace korvan::ui::test;

namespace {

struct PartRow {
    const char* name;
    int quantity;
    int length;
    int width;
    const char* material;
};

// The materials take turns in the list, so a plan that followed the rows
// would mix them. Every size belongs to one material only.
const PartRow Cabinet[] = {
    {"Side", 2, 720, 560, "Oak 19"},
    {"Back", 2, 700, 500, "HDF 3"},
    {"Shelf", 3, 560, 400, "Oak 19"},
    {"Panel", 1, 300, 250, "HDF 3"},
};

// Each board holds the other material's parts too, and is of a size of its own.
const StockRowTexts OakBoard{"oak board", "", "1500", "1000", "40", "Oak 19"};
const StockRowTexts HdfBoard{"hdf board", "", "1200", "800", "10", "HDF 3"};

QByteArray CabinetCsv() {
    QByteArray csv = "Name;Qty;Length (mm);Width (mm);Materiaal\r\n";
    for (const PartRow& part : Cabinet) {
        csv += QStringLiteral("%1;%2;%3;%4;%5\r\n")
                   .arg(QString::fromLatin1(part.name))
                   .arg(part.quantity)
                   .arg(part.length)
                   .arg(part.width)
                   .arg(QString::fromLatin1(part.material))
                   .toUtf8();
    }
    return csv;
}

// The material of the parts list's part of this size, turned or not.
QString MaterialOfPiece(int xSize, int ySize) {
    for (const PartRow& part : Cabinet) {
        if ((part.width == xSize && part.length == ySize) ||
            (part.width == ySize && part.length == xSize)) {
            return QString::fromLatin1(part.material);
        }
    }
    return QStringLiteral("(a piece of no part)");
}

// The material of the board typed with this size.
QString MaterialOfBoard(const Rect& sheet) {
    for (const StockRowTexts* board : {&OakBoard, &HdfBoard}) {
        if (std::stod(board->width) == sheet.xSize && std::stod(board->length) == sheet.ySize) {
            return QString::fromStdString(board->material);
        }
    }
    return QStringLiteral("(no board typed)");
}

// Each master plate's material, from its board and its pieces; a master
// plate whose pieces or board disagree, or a part whose pieces were not all
// placed, is a failure, said in `fault`.
struct Sheets {
    QStringList materials; // by master plate
    QString fault;
};
Sheets MaterialsOfSheets(const Layout& layout) {
    Sheets found;
    std::map<QString, int> pieces;
    const std::vector<SheetRows> sheets = layout.sheets();
    for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
        const QString board = MaterialOfBoard(layout.sheetArea(sheets[sheet]));
        found.materials << board;
        for (int row = sheets[sheet].firstRow;
             row < sheets[sheet].firstRow + sheets[sheet].pieceCount; ++row) {
            const QString piece = MaterialOfPiece(layout.pieces.at(row, PieceTable::XSize),
                                                  layout.pieces.at(row, PieceTable::YSize));
            ++pieces[piece];
            if (piece != board) {
                found.fault += QStringLiteral("master plate %1 (%2) holds a piece of %3; ")
                                   .arg(sheet + 1)
                                   .arg(board, piece);
            }
        }
    }
    std::map<QString, int> listed;
    for (const PartRow& part : Cabinet) {
        listed[QString::fromLatin1(part.material)] += part.quantity;
    }
    if (pieces != listed) {
        found.fault += QStringLiteral("the pieces placed are not the parts listed");
    }
    return found;
}

// The first text drawn in the preview: the caption of the master plate shown.
QString PreviewCaption(const PreviewBox& preview) {
    for (const RecordingSurface::Call& call : preview.drawing().calls()) {
        if (call.kind == RecordingSurface::Call::Print) {
            return QString::fromStdString(call.text);
        }
    }
    return {};
}

// How often the list changes from one material to another.
int Changes(const QStringList& materials) {
    int changes = 0;
    for (int k = 1; k < materials.size(); ++k) {
        changes += materials[k] != materials[k - 1] ? 1 : 0;
    }
    return changes;
}

} // namespace

class MaterialsWindowTest : public QObject {
    Q_OBJECT

    ProgramFixture p;

    // The cabinet imported with F9, and `boards` typed into the Stock sheets
    // window, row by row, each value and Tab.
    bool importWithStock(std::initializer_list<const StockRowTexts*> boards) {
        if (!p.start()) {
            return false;
        }
        p.answerPath = p.path(QStringLiteral("Cabinet.csv"));
        if (!WriteAll(p.answerPath, CabinetCsv())) {
            return false;
        }
        ProgramFixture::key(Qt::Key_F9);
        p.entry("StockSheets")->trigger();
        StockWindow& stock = p.window->stockWindow();
        stock.activateWindow();
        if (!QTest::qWaitFor([&stock] { return QApplication::activeWindow() == &stock; })) {
            return false;
        }
        for (const StockRowTexts* board : boards) {
            QTest::mouseClick(stock.findChild<QPushButton*>(QStringLiteral("AddRow")),
                              Qt::LeftButton);
            for (const std::string* value : {&board->name, &board->quantity, &board->length,
                                             &board->width, &board->cost, &board->material}) {
                for (char c : *value) {
                    QTest::keyClick(QApplication::focusWidget(), c);
                }
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
        }
        QTest::mouseClick(stock.findChild<QPushButton*>(QStringLiteral("Close")), Qt::LeftButton);
        p.window->activateWindow();
        return QTest::qWaitFor([this] { return QApplication::activeWindow() == p.window.get(); }) &&
               p.workspace->plates.at(3, PlateTable::YSize) == 300;
    }

    void fewestSheets() {
        ProgramFixture::key(Qt::Key_F6);
        QTRY_VERIFY_WITH_TIMEOUT(!p.window->fewestSheets().running(), SearchTimeoutMs);
    }

private slots:
    void cleanup() { p.stop(); }

    // F6 on both materials' boards: no master plate holds another material's
    // part, and the preview, the summary and the pages say which is which.
    void eachMaterialOnItsOwnBoards() {
        QVERIFY(importWithStock({&OakBoard, &HdfBoard}));
        MessageBox::setAutoAnswer(MessageBox::Cancel); // the preview stops at the first plate
        fewestSheets();
        const Layout& layout = p.workspace->layout;
        const Sheets sheets = MaterialsOfSheets(layout);
        QVERIFY2(sheets.fault.isEmpty(), qPrintable(sheets.fault));
        QCOMPARE(sheets.materials.size(), layout.SheetCount);
        QCOMPARE(Changes(sheets.materials), 1);

        PreviewBox& preview = *p.window->form().preview();
        for (int sheet = 1; sheet <= layout.SheetCount; ++sheet) {
            p.window->showSheet(sheet);
            const QString caption = PreviewCaption(preview);
            QVERIFY2(caption.contains(QStringLiteral(" - %1 - ").arg(sheets.materials[sheet - 1])),
                     qPrintable(caption));
        }

        // Each material's figures, the sheets counted and their boards' cost.
        p.entry("Summary")->trigger();
        QPlainTextEdit* shown = p.window->summaryWindow()->text();
        const QString summary = shown->toPlainText();
        // The longest lines, a material's, are shown whole.
        for (const QString& line : summary.split(QLatin1Char('\n'))) {
            QVERIFY2(shown->fontMetrics().horizontalAdvance(line) < shown->viewport()->width(),
                     qPrintable(line));
        }
        const int oak = static_cast<int>(sheets.materials.count(QStringLiteral("Oak 19")));
        const int hdf = static_cast<int>(sheets.materials.count(QStringLiteral("HDF 3")));
        QVERIFY(
            summary.contains(QStringLiteral("Materials (sheets, area, waste, cost, cut length)")));
        for (const QString& line :
             {QStringLiteral("  Oak 19: %1 sheet%2, ").arg(oak).arg(oak == 1 ? "" : "s"),
              QStringLiteral(", cost %1.00, cuts ").arg(40 * oak),
              QStringLiteral("  HDF 3: %1 sheet%2, ").arg(hdf).arg(hdf == 1 ? "" : "s"),
              QStringLiteral(", cost %1.00, cuts ").arg(10 * hdf)}) {
            QVERIFY2(summary.contains(line), qPrintable(line + QStringLiteral("\n") + summary));
        }

        // PRINT: a page per master plate, in the layout's order, each naming
        // its material and listing only that material's pieces.
        MessageBox::setAutoAnswer(MessageBox::Ok);
        ProgramFixture::key(Qt::Key_F5);
        QCOMPARE(PdfPages(p.printedPdf), layout.SheetCount);
        QStringList printed;
        for (int page = 1; page <= layout.SheetCount; ++page) {
            const QString text = PdfPageText(p.printedPdf, page);
            printed << (text.contains(QStringLiteral(" - Oak 19 - "))  ? QStringLiteral("Oak 19")
                        : text.contains(QStringLiteral(" - HDF 3 - ")) ? QStringLiteral("HDF 3")
                                                                       : text);
            for (const PartRow& part : Cabinet) {
                const bool listed =
                    text.contains(QStringLiteral("%1 X %2").arg(part.width).arg(part.length)) ||
                    text.contains(QStringLiteral("%1 X %2").arg(part.length).arg(part.width));
                QVERIFY2(!listed || printed.back() == part.material, qPrintable(text));
            }
        }
        QCOMPARE(printed, sheets.materials);

        // Saved as a job and opened again, the plan is still the job's.
        const auto planned = std::make_unique<Layout>(layout);
        p.answerPath = p.path(QStringLiteral("Cabinet.kvj"));
        p.entry("SaveJobAs")->trigger();
        p.window->openJob(p.answerPath);
        QVERIFY2(
            p.window->status().endsWith(QStringLiteral("Its last plan is shown: %1 master plates.")
                                            .arg(planned->SheetCount)),
            qPrintable(p.window->status()));
        QCOMPARE(p.workspace->layout.materials, planned->materials);
    }

    // A material without boards: the message names it, and the layout shown
    // (PROCESS's, which mixes materials and says so) stays as it was.
    void materialWithoutStockIsRefusedByName() {
        QVERIFY(importWithStock({&OakBoard}));
        MessageBox::setAutoAnswer(MessageBox::Cancel);
        ProgramFixture::key(Qt::Key_F4);
        QCOMPARE(p.window->status(),
                 QStringLiteral("PROCESS: 2 master plates. Materials not kept apart: PROCESS "
                                "knows none; Fewest sheets (F6) plans each on its own boards"));
        // The classic layout of the plate list, as if it named no material.
        auto classic = std::make_unique<Layout>();
        QCOMPARE(Process({p.workspace->plates, "1500", "1000", "5", false}, *classic).status,
                 ProcessStatus::Complete);
        QCOMPARE(p.workspace->layout.pieces, classic->pieces);
        QCOMPARE(p.workspace->layout.SheetCount, classic->SheetCount);
        const auto shown = std::make_unique<Layout>(p.workspace->layout);

        MessageBox::setAutoAnswer(MessageBox::Ok);
        const int messages = MessageBox::lastShown().count;
        fewestSheets();
        QCOMPARE(MessageBox::lastShown().count, messages + 1);
        QVERIFY2(MessageBox::lastShown().text.startsWith(
                     QStringLiteral("The material \"HDF 3\" has no stock")),
                 qPrintable(MessageBox::lastShown().text));
        QCOMPARE(p.workspace->layout, *shown);
        QCOMPARE(p.window->status(),
                 QStringLiteral("Fewest sheets placed nothing; the layout shown is unchanged."));
    }
};

QTEST_MAIN(MaterialsWindowTest)
#include "MaterialsWindowTest.moc"
