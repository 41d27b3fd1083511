// Prints a three-sheet layout on the system's default printer through the real
// windows: the layout is saved with the save dialog, loaded with the open
// dialog, processed, and printed with PRINT, answering the pauses by clicking
// OK. Writes what the pages must hold to a file, for the calling script.
//
//   print_e2e_run PRINTER FOLDER EXPECTED
#include "BoxClicker.h"
#include "DialogFixture.h"
#include "engine/classic/Process.h"
#include "output/PrintPage.h"
#include "output/RecordingSurface.h"
#include "ui/commands/PrintCommand.h"
#include "ui/forms/FileList.h"
#include "ui/forms/Form2.h"
#include "ui/forms/Form3.h"
#include "ui/forms/Form6.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QTest>
#include <cstdio>

using namespace korvan;
using namespace korvan::ui;
using namespace korvan::ui::test;

namespace {
int Fail(const QString& why) {
    std::fprintf(stderr, "print_e2e_run: %s\n", qPrintable(why));
    return 1;
}

void FillPlates(Workspace& workspace) {
    workspace.plates.clear();
    const int rows[][3] = {{3, 1000, 900}, {3, 400, 900}};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            workspace.plates.set(row, column, static_cast<std::int16_t>(rows[row][column]));
        }
    }
    workspace.settings.MasterHeight = "1500";
    workspace.settings.MasterWidth = "1000";
    workspace.settings.CutThickness = "5";
    workspace.rotatable = false;
}

// One line per text the printed pages must hold: the header, then each line of
// each sheet's piece list after its sheet's number and a tab.
bool WriteExpected(const QString& file, const Workspace& workspace) {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text)) {
        return false;
    }
    out.write(QByteArray::fromStdString(workspace.settings.DataFilePath) + "\n");
    for (int sheet = 1; sheet <= workspace.layout.SheetCount; ++sheet) {
        RecordingSurface surface;
        const auto texts = ComposePrintPage(workspace.layout, sheet, "", surface);
        for (const auto& line : QByteArray::fromStdString(texts.pieceList).split('\n')) {
            out.write(QByteArray::number(sheet) + '\t' + line.trimmed() + '\n');
        }
    }
    return true;
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 4) {
        return Fail("usage: print_e2e_run PRINTER FOLDER EXPECTED");
    }
    const QString printer = QString::fromLocal8Bit(argv[1]);
    if (QPrinterInfo::defaultPrinterName() != printer) {
        return Fail(QStringLiteral("the default printer is \"%1\", not \"%2\"")
                        .arg(QPrinterInfo::defaultPrinterName(), printer));
    }
    if (!QDir::setCurrent(QString::fromLocal8Bit(argv[2]))) {
        return Fail("cannot enter the work folder");
    }

    MainWindowStandIn main;
    main.window.show();
    Workspace& workspace = *main.workspace;
    FillPlates(workspace);

    Form3 save(main.host());
    save.showDialog();
    save.text3()->setText("Three fine sheets.kvn");
    QTest::keyClick(save.text3(), Qt::Key_Return);
    workspace.plates.clear();

    Form2 open(main.host());
    open.showDialog();
    QListWidgetItem* saved = FileItem(open.file2(), "Three fine sheets.kvn");
    if (!saved) {
        return Fail("the save dialog did not save the layout file");
    }
    DoubleClick(open.file2(), saved);
    if (workspace.plates.at(1, PlateTable::YSize) != 400 || main.statusPath.isEmpty()) {
        return Fail("the layout file did not load back");
    }

    const ProcessResult result = Process(workspace);
    if (result.status != ProcessStatus::Complete || workspace.layout.SheetCount != 3) {
        return Fail(QStringLiteral("PROCESS gave %1 master plates, not 3")
                        .arg(workspace.layout.SheetCount));
    }
    if (!WriteExpected(QString::fromLocal8Bit(argv[3]), workspace)) {
        return Fail("cannot write the expected texts");
    }

    PrintCommand::Hooks hooks = PrintCommand::SystemHooks();
    hooks.askPdfPath = [](QWidget*) { return QString(); };
    PrintCommand print(workspace, &main.window, hooks);
    BoxClicker clicker;
    print.run();
    const QStringList pauses{PrintCommand::ReadyForNext, PrintCommand::ReadyForNext};
    if (clicker.texts() != pauses) {
        return Fail("the boxes shown were: " + clicker.texts().join(" | "));
    }
    if (!print.form6() || !print.form6()->isVisible()) {
        return Fail("the print window is not open");
    }
    std::printf("printed 3 pages of %s\n", workspace.settings.DataFilePath.c_str());
    return 0;
}
