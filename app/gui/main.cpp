#include "app/Version.h"
#include "engine/Workspace.h"
#include "ui/MainWindow.h"
#include "ui/forms/Form1.h"
#include "ui/forms/Form2.h"
#include "ui/forms/Pictures.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace {

// The settings file lives in the directory that is current at start-up. On
// Windows, where that is often the program's own folder under Program Files,
// it lives in the user's application data folder instead, as Windows
// programs keep their settings (%APPDATA%\Korvan), and in the current folder
// only when that folder cannot be made.
std::filesystem::path SettingsFolder() {
#ifdef _WIN32
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!folder.isEmpty() && QDir().mkpath(folder)) {
        return std::filesystem::path(QDir::toNativeSeparators(folder).toStdWString());
    }
#endif
    return std::filesystem::current_path();
}

} // namespace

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

    window.Form_Load(SettingsFolder());
    window.show();
    // A file given on the command line (a double-click on a layout file or a
    // parts list) is opened as OPEN opens it.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 2) {
        window.openDialog().openFile(arguments.at(1));
    }
    return QApplication::exec();
}
