#include "engine/Workspace.h"
#include "ui/Form1.h"
#include "ui/Pictures.h"

#include <QApplication>
#include <filesystem>
#include <memory>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvan"));
    QApplication::setWindowIcon(korvan::ui::ProgramIcon());

    // The program's state for the whole run; the tables are too large for the stack.
    auto workspace = std::make_unique<korvan::Workspace>();
    korvan::ui::Form1 form(*workspace);
    // The settings file lives in the directory that is current at start-up.
    form.Form_Load(std::filesystem::current_path());
    form.show();
    return QApplication::exec();
}
