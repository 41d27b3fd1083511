// The window holds the job: a parts list imported with names and grain,
// edited in the grid, saved as a job file and opened again in a new window
// comes back whole, with its stock, style, print options and plan; unsaved
// changes are asked about before they are lost; a broken job file changes
// nothing.

#include "ProgramFixture.h"
#include "dialogs/DialogFixture.h"
#include "engine/classic/Process.h"
#include "files/JobFile.h"
#include "files/JobMapping.h"
#include "report/LayoutCsv.h"
#include "ui/commands/FewestSheetsCommand.h"
#include "ui/forms/FileList.h"
#include "ui/forms/Form2.h"
#include "ui/forms/PlateGrid.h"
#include "ui/job/CutStyleWindow.h"
#include "ui/job/StockWindow.h"
#include "ui/job/WindowJob.h"

#include <QCheckBox>
#include <QtTest>
#include <map>
#include <utility>

using namespace korvan;
using namespace korvan::ui;
using namespace korvan::ui::test;

namespace {

const QByteArray Cabinet = "Name;Qty;Length (mm);Width (mm);Grain\r\n"
                           "Side panel;2;720;560;yes\r\n"
                           "Shelf;4;300;560;\r\n"
                           "Door;8;700;395;yes\r\n";

const StockList Boards = {{"Oak 2440", 6, 2440, 1220, 48.5}};
const CutStyle TwoStages{2, FirstCut::AlongHeight, 10};

// Pieces of parts with grain placed across the grain: their length along the
// master plate's width.
int TurnedGrainPieces(const Layout& layout, const std::vector<JobPart>& parts) {
    int turned = 0;
    for (int row = 0; layout.pieces.at(row, PieceTable::XSize) != 0; ++row) {
        const std::string& name = layout.pieceName(row);
        for (const JobPart& part : parts) {
            if (part.name == name && part.grain == Grain::Fixed &&
                layout.pieces.at(row, PieceTable::YSize) != part.length) {
                ++turned;
            }
        }
    }
    return turned;
}

// A job whose sizes are those after edge banding: the door loses 2 mm on
// every side, the shelf 2 mm off its length and 0.8 mm (rounded up to
// nothing) off its width, the back has no bands.
Job FinishedSizesJob() {
    Job job;
    job.settings.MasterHeight = "2440";
    job.settings.MasterWidth = "1220";
    job.settings.CutThickness = "4";
    job.settings.rotatable = true;
    job.settings.finishedSizes = true;
    job.bands = {{"Oak 2", 2.0, 40, 1.2}, {"White 0.8", 0.8, 30, 0.45}};
    job.parts = {{"Door", 4, 716, 446, Grain::Fixed, "", {"Oak 2", "Oak 2", "Oak 2", "Oak 2"}, ""},
                 {"Shelf", 3, 540, 562, Grain::Free, "", {"White 0.8", "", "Oak 2", ""}, ""},
                 {"Back", 1, 700, 580, Grain::Free, "", {}, ""}};
    return job;
}

// Whether every piece of the layout lies at its part's size to cut, upright
// for the door with grain.
bool PlacedAtCutSizes(const Layout& layout) {
    const std::map<std::string, std::pair<int, int>> cut = {
        {"Door", {712, 442}}, {"Shelf", {538, 562}}, {"Back", {700, 580}}};
    int pieces = 0;
    for (int row = 0; layout.pieces.at(row, PieceTable::XSize) != 0; ++row, ++pieces) {
        const auto [length, width] = cut.at(layout.pieceName(row));
        const int y = layout.pieces.at(row, PieceTable::YSize);
        const int x = layout.pieces.at(row, PieceTable::XSize);
        const bool upright = y == length && x == width;
        const bool turned = y == width && x == length && layout.pieceName(row) != "Door";
        if (!upright && !turned) {
            qWarning("%s placed %d x %d", layout.pieceName(row).c_str(), x, y);
            return false;
        }
    }
    return pieces == 8;
}

} // namespace

class JobWindowTest : public QObject {
    Q_OBJECT

    ProgramFixture p;
    QTemporaryDir jobs; // outlives the program's folder, as a user's files do

    WindowJob& job() const { return p.window->job(); }
    PlateGrid* grid() const { return p.child<PlateGrid>("MSFlexGrid1"); }

    bool importCabinet() {
        if (!p.start()) {
            return false;
        }
        const QString list = p.path(QStringLiteral("Cabinet.csv"));
        WriteFile(list, Cabinet);
        p.answerPath = list;
        ProgramFixture::key(Qt::Key_F9);
        return job().parts().size() == 3;
    }

    void typeInto(int row, int column, const char* value) {
        grid()->setFocus();
        grid()->setCurrentCell(row, column);
        for (const char* c = value; *c != '\0'; ++c) {
            QTest::keyClick(QApplication::focusWidget(), *c);
        }
        ProgramFixture::key(Qt::Key_Return);
    }

    bool planFewestSheets() {
        ProgramFixture::key(Qt::Key_F6);
        return QTest::qWaitFor([&] { return !p.window->fewestSheets().running(); },
                               SearchTimeoutMs) &&
               p.workspace->layout.processed();
    }

private slots:
    void cleanup() { p.stop(); }

    // Saved, the program ended and started afresh in another folder (so no
    // file kept beside the settings supplies anything), the job opens with
    // everything it had; F6 plans it again to the very same layout, and no
    // piece with grain is ever turned.
    void jobComesBackWhole() {
        QVERIFY(importCabinet());
        QTest::mouseClick(p.child<QCheckBox>("Check1"), Qt::LeftButton);
        p.window->stockWindow().setStockList(Boards);
        p.window->cutStyleWindow().setStyle(TwoStages);
        p.entry("PrintCutLists")->trigger();
        typeInto(2, PlateTable::Quantity, "7");
        QCOMPARE(job().parts()[2].name, std::string("Door"));
        QCOMPARE(job().parts()[2].quantity, 7);
        QVERIFY(planFewestSheets());
        const Layout planned = p.workspace->layout;
        QCOMPARE(TurnedGrainPieces(planned, job().parts()), 0);
        QVERIFY2(p.window->status().contains(QStringLiteral("no piece with grain was turned")),
                 qPrintable(p.window->status()));

        p.answerPath = jobs.filePath(QStringLiteral("kitchen")); // .kvj is added
        ProgramFixture::key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        const QString file = jobs.filePath(QStringLiteral("kitchen.kvj"));
        QVERIFY(QFile::exists(file));
        QVERIFY(!p.window->isWindowModified());
        QCOMPARE(p.window->windowTitle(), QStringLiteral("Korvan 1.2 - kitchen.kvj[*]"));
        const std::vector<JobPart> parts = job().parts();

        QVERIFY(p.start());
        p.answerPath = file;
        ProgramFixture::key(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(job().parts(), parts);
        QCOMPARE(grid()->item(2, 0)->text(), QStringLiteral("7"));
        QCOMPARE(grid()->item(0, 1)->toolTip(), QStringLiteral("Side panel\nGrain: never turned"));
        // Rows with grain are tinted, the others keep the grid's look.
        QVERIFY(grid()->item(0, 0)->background() != QBrush());
        QCOMPARE(grid()->item(1, 0)->background(), QBrush());
        QVERIFY(p.workspace->rotatable);
        QCOMPARE(std::get<StockList>(p.window->stockWindow().stockList()), Boards);
        QCOMPARE(p.window->cutStyleWindow().style(), TwoStages);
        QVERIFY(p.entry("PrintCutLists")->isChecked());
        QVERIFY(!p.entry("PrintPatternsOnce")->isChecked());
        QCOMPARE(p.workspace->layout, planned);
        QVERIFY2(p.window->status().contains(QStringLiteral("Its last plan is shown")) &&
                     !p.window->status().contains(QStringLiteral("changed since")),
                 qPrintable(p.window->status()));
        QVERIFY(!p.window->isWindowModified());

        QVERIFY(planFewestSheets());
        QCOMPARE(p.workspace->layout, planned);
        QCOMPARE(LayoutCsv(p.workspace->layout), LayoutCsv(planned));
        QVERIFY(!p.window->isWindowModified());

        // A changed quantity: the plan shown is no longer the job's.
        typeInto(1, PlateTable::Quantity, "5");
        QVERIFY(p.window->isWindowModified());
        p.entry("SaveJob")->trigger();
        QVERIFY(!p.window->isWindowModified());
        p.answerPath = file;
        ProgramFixture::key(Qt::Key_O, Qt::ControlModifier);
        QVERIFY2(p.window->status().contains(QStringLiteral("The parts changed since it was made")),
                 qPrintable(p.window->status()));
    }

    // A job of finished sizes keeps them in the grid and is planned at its
    // sizes to cut, by PROCESS as on the command line and by fewest sheets;
    // its saved plan then matches its parts. A row its bands leave nothing
    // of is refused before anything is planned.
    void finishedSizesArePlannedAtCutSizes() {
        const Job finished = FinishedSizesJob();
        const QString file = jobs.filePath(QStringLiteral("finished.kvj"));
        QVERIFY(!SaveJobFile(file.toStdString(), finished));
        QVERIFY(p.start());
        p.answerPath = file;
        ProgramFixture::key(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(grid()->item(0, 1)->text(), QStringLiteral("716"));

        ProgramFixture::key(Qt::Key_F4);
        QVERIFY(PlacedAtCutSizes(p.workspace->layout));
        const EngineJob cli = std::get<EngineJob>(EngineJobOf(finished));
        Layout planned;
        const ProcessInput input{cli.data.plates,       cli.data.MasterHeight, cli.data.MasterWidth,
                                 cli.data.CutThickness, cli.data.rotatable,    &cli.labels};
        QCOMPARE(Process(input, planned).status, ProcessStatus::Complete);
        QCOMPARE(p.workspace->layout.pieces, planned.pieces);
        QCOMPARE(LayoutCsv(p.workspace->layout), LayoutCsv(planned));

        QVERIFY(planFewestSheets());
        QVERIFY(PlacedAtCutSizes(p.workspace->layout));
        QVERIFY2(p.window->status().contains(QStringLiteral("no piece with grain was turned")),
                 qPrintable(p.window->status()));
        p.entry("SaveJob")->trigger();
        ProgramFixture::key(Qt::Key_O, Qt::ControlModifier);
        QVERIFY2(p.window->status().contains(QStringLiteral("Its last plan is shown")) &&
                     !p.window->status().contains(QStringLiteral("changed since")),
                 qPrintable(p.window->status()));

        const Layout shown = p.workspace->layout;
        typeInto(0, PlateTable::XSize, "4");
        MessageBox::resetRecord();
        ProgramFixture::key(Qt::Key_F4);
        QCOMPARE(MessageBox::lastShown().count, 1);
        QVERIFY2(MessageBox::lastShown().text.contains(QStringLiteral("Row 1 of the plate list")),
                 qPrintable(MessageBox::lastShown().text));
        QCOMPARE(p.workspace->layout, shown);
    }

    // Layout > Finished sizes shows whether the job's sizes are finished
    // sizes and changes it: unchecked, the grid's sizes are cut as they are.
    // A parts list imported next starts without, as on the command line.
    void finishedSizesFollowTheMenu() {
        const QString file = jobs.filePath(QStringLiteral("menu.kvj"));
        QVERIFY(!SaveJobFile(file.toStdString(), FinishedSizesJob()));
        QVERIFY(p.start());
        p.answerPath = file;
        ProgramFixture::key(Qt::Key_O, Qt::ControlModifier);
        QAction* finished = p.entry("FinishedSizes");
        QVERIFY(finished->isChecked());

        finished->trigger();
        QVERIFY(!job().finishedSizes());
        QVERIFY(p.window->isWindowModified());
        ProgramFixture::key(Qt::Key_F4);
        const Layout& layout = p.workspace->layout;
        QCOMPARE(layout.pieceName(0), std::string("Door"));
        QCOMPARE(layout.pieces.at(0, PieceTable::YSize), 716);
        QCOMPARE(layout.pieces.at(0, PieceTable::XSize), 446);
        finished->trigger();
        ProgramFixture::key(Qt::Key_F4);
        QVERIFY(PlacedAtCutSizes(p.workspace->layout));

        p.entry("SaveJob")->trigger();
        const QString list = p.path(QStringLiteral("Cabinet.csv"));
        WriteFile(list, Cabinet);
        p.answerPath = list;
        ProgramFixture::key(Qt::Key_F9);
        QCOMPARE(job().parts().size(), std::size_t(3));
        QVERIFY(!finished->isChecked());
        QVERIFY(!job().job().settings.finishedSizes);
    }

    // Each cell's typing is one edit: undone and redone whole, the part
    // keeping its name throughout.
    void gridEditsUndoWhole() {
        QVERIFY(importCabinet());
        typeInto(1, PlateTable::XSize, "480");
        QCOMPARE(job().parts()[1].width, 480);
        p.entry("Undo")->trigger();
        QCOMPARE(job().parts()[1].width, 560);
        QCOMPARE(grid()->item(1, 2)->text(), QStringLiteral("560"));
        QVERIFY(!p.window->isWindowModified());
        p.entry("Redo")->trigger();
        QCOMPARE(job().parts()[1].width, 480);
        QCOMPARE(p.workspace->plates.at(1, PlateTable::XSize), 480);
        QCOMPARE(job().parts()[1].name, std::string("Shelf"));

        // A row typed into an empty one is a part without a name; undone, it
        // is gone again.
        typeInto(3, PlateTable::Quantity, "1");
        QCOMPARE(job().parts().size(), std::size_t(4));
        QCOMPARE(job().parts()[3].name, std::string());
        p.entry("Undo")->trigger();
        QCOMPARE(job().parts().size(), std::size_t(3));
    }

    // F10, the close box and opening another job ask first when the job has
    // unsaved changes: Cancel keeps everything, Save writes the job file
    // first, Discard goes on.
    void unsavedChangesAreAskedFor() {
        QVERIFY(importCabinet());
        QCOMPARE(MessageBox::lastShown().count, 0);
        ProgramFixture::key(Qt::Key_F10);
        QCOMPARE(p.endings, 1); // nothing to lose: no question

        typeInto(0, PlateTable::Quantity, "3");
        QVERIFY(p.window->isWindowModified());
        MessageBox::resetRecord();
        MessageBox::setNextAnswer(MessageBox::Cancel);
        ProgramFixture::key(Qt::Key_F10);
        QCOMPARE(p.endings, 1);
        QCOMPARE(MessageBox::lastShown().count, 1);
        QVERIFY(MessageBox::lastShown().text.contains(QStringLiteral("not saved")));
        MessageBox::setNextAnswer(MessageBox::Cancel);
        p.window->close();
        QCOMPARE(p.endings, 1);
        const int asked = static_cast<int>(p.asked.size());
        MessageBox::setNextAnswer(MessageBox::Cancel);
        ProgramFixture::key(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(static_cast<int>(p.asked.size()), asked); // no dialog after Cancel

        const QString file = jobs.filePath(QStringLiteral("first.kvj"));
        p.answerPath = file;
        MessageBox::setNextAnswer(MessageBox::Ok); // Save
        ProgramFixture::key(Qt::Key_F10);
        QCOMPARE(p.endings, 2);
        QVERIFY(QFile::exists(file));

        typeInto(0, PlateTable::Quantity, "9");
        MessageBox::setNextAnswer(MessageBox::All); // Discard
        ProgramFixture::key(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(p.workspace->plates.at(0, PlateTable::Quantity), 3);
        QVERIFY(!p.window->isWindowModified());
    }

    // A job file that does not read changes nothing and says where it is
    // wrong; OPEN (F2) opens a good one from its file list.
    void brokenJobChangesNothing() {
        QVERIFY(importCabinet());
        const QString good = p.path(QStringLiteral("good.kvj"));
        p.answerPath = good;
        p.entry("SaveJobAs")->trigger();
        QByteArray text = ReadAll(good);
        const qsizetype at = text.indexOf("\"length\": 300");
        QVERIFY(at > 0);
        WriteFile(p.path(QStringLiteral("broken.kvj")), text.replace(at, 13, "\"length\": -5"));
        typeInto(0, PlateTable::Quantity, "5");
        p.entry("SaveJob")->trigger();
        const std::vector<JobPart> parts = job().parts();
        const PlateTable plates = p.workspace->plates;

        MessageBox::resetRecord();
        p.answerPath = p.path(QStringLiteral("broken.kvj"));
        ProgramFixture::key(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(MessageBox::lastShown().title, QStringLiteral("Korvan File Loading"));
        QVERIFY2(MessageBox::lastShown().text.contains(QStringLiteral("parts[1].length is -5")),
                 qPrintable(MessageBox::lastShown().text));
        QCOMPARE(job().parts(), parts);
        QCOMPARE(p.workspace->plates, plates);
        QCOMPARE(job().name(), QStringLiteral("good.kvj"));

        // The same file, as it was before the change, through OPEN.
        WriteFile(p.path(QStringLiteral("broken.kvj")), ReadAll(good));
        ProgramFixture::key(Qt::Key_F2);
        Form2& open = p.window->openDialog();
        QVERIFY(open.isVisible());
        DoubleClick(open.file2(), FileItem(open.file2(), QStringLiteral("broken.kvj")));
        QVERIFY(!open.isVisible());
        QCOMPARE(job().name(), QStringLiteral("broken.kvj"));
        QCOMPARE(job().parts(), parts);
    }
};

QTEST_MAIN(JobWindowTest)
#include "JobWindowTest.moc"
