#include "app/Version.h"
#include "engine/Workspace.h"
#include "ui/DialogHost.h"
#include "ui/Form1.h"
#include "ui/Form2.h"
#include "ui/Form3.h"
#include "ui/Pictures.h"
#include "ui/PrintCommand.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

int main(int argc, char* argv[]) {
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("korvan %s\n", korvan::ProgramVersion);
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvan"));
    QApplication::setWindowIcon(korvan::ui::ProgramIcon());

    // The program's state for the whole run; the tables are too large for the stack.
    auto workspace = std::make_unique<korvan::Workspace>();
    korvan::ui::Form1 form(*workspace);

    // OPEN, SAVE and PRINT: the dialogs and the print window are made once and
    // hidden, not closed, between uses, so they keep their folder and name.
    const korvan::ui::DialogHost host{*workspace, &form, [&form] { form.showWorkspace(); },
                                      [&form](const QString& path) { form.setStatusPath(path); }};
    korvan::ui::Form2 openDialog(host);
    korvan::ui::Form3 saveDialog(host);
    korvan::ui::PrintCommand print(*workspace, &form);
    form.onOpen = [&openDialog] { openDialog.showDialog(); };
    form.onSave = [&saveDialog] { saveDialog.showDialog(); };
    form.onPrint = [&print] { print.run(); };

    // The settings file lives in the directory that is current at start-up.
    form.Form_Load(std::filesystem::current_path());
    form.show();
    return QApplication::exec();
}
