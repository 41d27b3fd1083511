#pragma once

#include "engine/Workspace.h"

#include <QString>
#include <functional>

class QWidget;

namespace korvan::ui {

// What the open and save dialogs and the print command need of the program: the
// workspace they read and change, and the main window they hand the focus back
// to, with its two reactions to a file opened or saved.
struct DialogHost {
    Workspace& workspace;
    QWidget* mainWindow = nullptr;
    // The main window shows the workspace again after a layout file was loaded.
    std::function<void()> showWorkspace;
    // The main window's path label shows the current layout file.
    std::function<void(const QString&)> setStatusPath;
};

} // namespace korvan::ui
