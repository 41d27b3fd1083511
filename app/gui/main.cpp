#include "app/Version.h"
#include "engine/Workspace.h"
#include "ui/Form1.h"
#include "ui/MainWindow.h"
#include "ui/Pictures.h"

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
    QApplication::setApplicationVersion(QString::fromLatin1(korvan::ProgramVersion));
    QApplication::setWindowIcon(korvan::ui::ProgramIcon());

    // The program's state for the whole run; the tables are too large for the stack.
    auto workspace = std::make_unique<korvan::Workspace>();
    // The main form below its menus, with the open and save dialogs and the
    // print window, made once and hidden, not closed, between uses, so they
    // keep their folder and name.
    korvan::ui::MainWindow window(*workspace);

    // The settings file lives in the directory that is current at start-up.
    window.Form_Load(std::filesystem::current_path());
    window.show();
    return QApplication::exec();
}
