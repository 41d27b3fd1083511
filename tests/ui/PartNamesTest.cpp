// Part names and grain of an imported parts list in the program's window:
// kept on the rows that still hold their parts and shown as the rows'
// tooltips, carried into PROCESS, fewest sheets and the reports as the
// command line carries them, saved back as a parts list, and never dropped by
// a layout file without the user being told.

#include "ProgramFixture.h"
#include "dialogs/DialogFixture.h"
#include "engine/classic/Process.h"
#include "engine/fewest/FewestSheets.h"
#include "files/PartsListFile.h"
#include "report/CutList.h"
#include "report/LayoutCsv.h"
#include "ui/commands/FewestSheetsCommand.h"
#include "ui/forms/FileList.h"
#include "ui/forms/Form2.h"
#include "ui/forms/Form3.h"
#include "ui/forms/HeadingLabel.h"
#include "ui/forms/PathJoin.h"
#include "ui/forms/PlateGrid.h"
#include "ui/job/SummaryWindow.h"
#include "ui/job/WindowJob.h"

#include <QCheckBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolTip>
#include <QtTest>

using namespace korvan;
using namespace korvan::ui;
using namespace korvan::ui::test;

namespace {

// As a spreadsheet saves it: units in the headers, an empty grain cell.
const QByteArray Cabinet = "Name;Qty;Length (mm);Width (mm);Grain\r\n"
                           "Side panel;2;720;560;yes\r\n"
                           "Shelf;4;300;560;\r\n"
                           "Back;1;1200;720;fixed\r\n";

const QString SideTip = QStringLiteral("Side panel\nGrain: never turned");
const QString BackTip = QStringLiteral("Back\nGrain: never turned");

PartsList Loaded(const QString& path) {
    auto read = LoadPartsListFile(ToFilesystemPath(path));
    if (const auto* refusal = std::get_if<UserMessage>(&read)) {
        qWarning("%s", refusal->text.c_str());
        return {};
    }
    return std::get<PartsList>(std::move(read));
}

} // namespace

class PartNamesTest : public QObject {
    Q_OBJECT

    ProgramFixture p;
    PlateGrid* grid = nullptr;
    QString cabinetPath;

    bool importCabinet() {
        if (!p.start()) {
            return false;
        }
        cabinetPath = p.path(QStringLiteral("Cabinet.csv"));
        WriteFile(cabinetPath, Cabinet);
        p.answerPath = cabinetPath;
        ProgramFixture::key(Qt::Key_F9);
        grid = p.child<PlateGrid>("MSFlexGrid1");
        return p.workspace->plates.at(2, PlateTable::YSize) == 1200;
    }

    // The row's tooltip, the same on each of its cells.
    QString tip(int row) const {
        const QString first = grid->item(row, 0)->toolTip();
        for (int column = 1; column < PlateTable::Columns; ++column) {
            if (grid->item(row, column)->toolTip() != first) {
                return QStringLiteral("(cells differ)");
            }
        }
        return first;
    }

    // Types a value into a cell as a user does: the grid, then the editor.
    void typeInto(int row, int column, const char* value) {
        grid->setFocus();
        grid->setCurrentCell(row, column);
        for (const char* c = value; *c != '\0'; ++c) {
            QTest::keyClick(QApplication::focusWidget(), *c);
        }
        ProgramFixture::key(Qt::Key_Return);
    }

    Layout cliLayout(bool fewest) const {
        const PartsList list = Loaded(cabinetPath);
        const PartLabels labels = LabelsOf(list);
        const PlateTable plates = list.plates();
        const Settings& settings = p.workspace->settings;
        const ProcessInput input{plates,
                                 settings.MasterHeight,
                                 settings.MasterWidth,
                                 settings.CutThickness,
                                 p.workspace->rotatable,
                                 &labels};
        Layout layout;
        if (fewest) {
            ProcessFewestSheets(input, layout, {});
        } else {
            Process(input, layout);
        }
        return layout;
    }

private slots:
    void cleanup() { p.stop(); }

    void rowsShowTheirPartsAsTooltips() {
        QVERIFY(importCabinet());
        QCOMPARE(tip(0), SideTip);
        QCOMPARE(tip(1), QStringLiteral("Shelf"));
        QCOMPARE(tip(2), BackTip);
        QCOMPARE(tip(3), QString());
        // The grid shows it where the mouse rests.
        const QPoint at = grid->visualItemRect(grid->item(1, 2)).center();
        QHelpEvent rest(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid->viewport(), &rest);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Shelf"));
        QToolTip::hideText();
    }

    // An edit in the grid changes the part of its row and keeps its name and
    // grain, which PROCESS then places; a sort moves each part with its row;
    // a row cleared away removes its part.
    void editingARowKeepsItsPart() {
        QVERIFY(importCabinet());
        typeInto(0, PlateTable::Quantity, "3");
        QCOMPARE(p.workspace->plates.at(0, PlateTable::Quantity), 3);
        QCOMPARE(tip(0), SideTip);
        QCOMPARE(p.workspace->labels.name(0), std::string("Side panel"));
        QVERIFY(!p.workspace->labels.mayTurn(0));
        QCOMPARE(tip(1), QStringLiteral("Shelf"));

        MessageBox::setAutoAnswer(MessageBox::Cancel);
        ProgramFixture::key(Qt::Key_F4);
        QVERIFY(p.workspace->layout.hasNames());
        const QString cuts = QString::fromStdString(CutList(p.workspace->layout, 5));
        QVERIFY2(cuts.contains(QStringLiteral("Side panel")), qPrintable(cuts));
        QVERIFY(cuts.contains(QStringLiteral("'Back'")));
        MessageBox::setAutoAnswer(MessageBox::Ok);

        typeInto(0, PlateTable::Quantity, "2");
        QCOMPARE(tip(0), SideTip);
        QTest::mouseClick(p.child<HeadingLabel>("Label4"), Qt::LeftButton);
        QCOMPARE(p.workspace->plates.at(0, PlateTable::Quantity), 4);
        QCOMPARE(tip(0), QStringLiteral("Shelf"));
        QCOMPARE(tip(1), SideTip);
        QCOMPARE(tip(2), BackTip);

        for (int column = 0; column < PlateTable::Columns; ++column) {
            typeInto(1, column, "0");
        }
        QCOMPARE(tip(1), QString());
        QCOMPARE(p.window->job().parts().size(), std::size_t(2));
        QCOMPARE(p.window->job().parts()[1].name, std::string("Back"));
    }

    // PROCESS and fewest sheets place the imported list as the command line
    // places the parts list: parts with grain never turn, and the reports
    // and exports name the parts.
    void layoutsCarryTheNames() {
        QVERIFY(importCabinet());
        QTest::mouseClick(p.child<QCheckBox>("Check1"), Qt::LeftButton);
        QVERIFY(p.workspace->rotatable);
        MessageBox::setAutoAnswer(MessageBox::Cancel);
        ProgramFixture::key(Qt::Key_F4);
        const Layout& layout = p.workspace->layout;
        QCOMPARE(layout, cliLayout(false));
        for (int row = 0; layout.pieces.at(row, PieceTable::XSize) != 0; ++row) {
            if (layout.pieceName(row) == "Side panel") {
                QCOMPARE(layout.pieces.at(row, PieceTable::YSize), 720);
            }
        }

        ProgramFixture::key(Qt::Key_F6);
        QTRY_VERIFY_WITH_TIMEOUT(!p.window->fewestSheets().running(), SearchTimeoutMs);
        QCOMPARE(layout, cliLayout(true));
        p.answerPath = p.path(QStringLiteral("Layout.csv"));
        p.entry("ExportCsv")->trigger();
        const QByteArray csv = ReadAll(p.answerPath);
        QCOMPARE(csv, QByteArray::fromStdString(LayoutCsv(layout)));
        QVERIFY(csv.contains("Side panel"));
    }

    // A list with edge columns: each row's tooltip names its bands, the
    // summary gives the band totals as the command line does without a band
    // list (no overlength, no cost), and SAVE warns before dropping them.
    void bandedListShowsItsEdgesAndTotals() {
        QVERIFY(p.start());
        const QString path = p.path(QStringLiteral("Banded.csv"));
        WriteFile(path, "Name;Qty;Length;Width;Edge L1;Edge W1\r\n"
                        "Side panel;2;720;560;Oak;x\r\n"
                        "Shelf;3;560;400;;x\r\n");
        p.answerPath = path;
        ProgramFixture::key(Qt::Key_F9);
        grid = p.child<PlateGrid>("MSFlexGrid1");
        QCOMPARE(tip(0), QStringLiteral("Side panel\nEdges: L1 Oak, W1 default"));
        MessageBox::setAutoAnswer(MessageBox::Cancel);
        ProgramFixture::key(Qt::Key_F4);
        MessageBox::setAutoAnswer(MessageBox::Ok);
        ProgramFixture::key(Qt::Key_F8);
        auto* summary = p.window->summaryWindow();
        QVERIFY(summary != nullptr && summary->isVisible());
        const QString text = summary->text()->toPlainText();
        QVERIFY2(text.contains(QStringLiteral("Edge bands (edges, length with overlength, "
                                              "cost):\n  Oak: 2 edges, 1.440 m, cost 0.00\n"
                                              "  default: 5 edges, 2.320 m, cost 0.00\n")),
                 qPrintable(text));
        summary->close();

        // A layout file would lose the bands: SAVE says so first.
        MessageBox::resetRecord();
        MessageBox::setNextAnswer(MessageBox::Cancel);
        ProgramFixture::key(Qt::Key_F3);
        QVERIFY2(MessageBox::lastShown().text.contains(QStringLiteral("part names and edge bands")),
                 qPrintable(MessageBox::lastShown().text));
    }

    // Save as parts list writes the names and grain, and the reader gives
    // the very same list back; an edited row keeps its name.
    void savesThePartsListBack() {
        QVERIFY(importCabinet());
        const QString saved = p.path(QStringLiteral("Saved.csv"));
        p.answerPath = saved;
        ProgramFixture::key(Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(Loaded(saved), Loaded(cabinetPath));
        QVERIFY(!Loaded(saved).parts.empty());

        typeInto(1, PlateTable::Quantity, "5");
        p.answerPath = saved;
        p.entry("SavePartsList")->trigger();
        PartsList edited = Loaded(cabinetPath);
        edited.parts[1] = {"Shelf", Grain::Free, 5, 300, 560};
        QCOMPARE(Loaded(saved), edited);

        p.answerPath = saved;
        MessageBox::setNextAnswer(MessageBox::All); // the job's changes are discarded
        ProgramFixture::key(Qt::Key_F9);
        QCOMPARE(tip(0), SideTip);
        QCOMPARE(tip(1), QStringLiteral("Shelf"));
        QCOMPARE(tip(2), BackTip);
    }

    // SAVE of a named list asks first: Cancel writes nothing, OK writes the
    // layout file. A layout file read back names no part, and SAVE then asks
    // nothing.
    void layoutFileSaveSaysWhatIsLost() {
        QVERIFY(importCabinet());
        const QString layoutFile = p.path(QString::fromLatin1(Form3::DefaultName));
        auto* save = p.window->findChild<Form3*>();
        QVERIFY(save != nullptr);

        MessageBox::resetRecord();
        MessageBox::setNextAnswer(MessageBox::Cancel);
        ProgramFixture::key(Qt::Key_F3);
        QCOMPARE(MessageBox::lastShown().count, 1);
        QVERIFY2(MessageBox::lastShown().text.contains(QStringLiteral("part names and grain")),
                 qPrintable(MessageBox::lastShown().text));
        QVERIFY(!save->isVisible());
        QVERIFY(!QFile::exists(layoutFile));

        ProgramFixture::key(Qt::Key_F3);
        QCOMPARE(MessageBox::lastShown().count, 2);
        QVERIFY(save->isVisible());
        QTest::keyClick(save->text3(), Qt::Key_Return);
        QVERIFY(QFile::exists(layoutFile));

        ProgramFixture::key(Qt::Key_F2);
        Form2& open = p.window->openDialog();
        QVERIFY(open.isVisible());
        DoubleClick(open.file2(), FileItem(open.file2(), QString::fromLatin1(Form3::DefaultName)));
        QVERIFY(!open.isVisible());
        QCOMPARE(p.workspace->plates.at(0, PlateTable::YSize), 720);
        QVERIFY(p.workspace->labels.empty());
        QCOMPARE(tip(0), QString());
        MessageBox::resetRecord();
        ProgramFixture::key(Qt::Key_F3);
        QCOMPARE(MessageBox::lastShown().count, 0);
        QVERIFY(save->isVisible());
        save->hide();
    }
};

QTEST_MAIN(PartNamesTest)
#include "PartNamesTest.moc"
