#pragma once

#include "engine/Workspace.h"
#include "ui/forms/FolderList.h"
#include "ui/widgets/DialogHost.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QString>
#include <QTest>
#include <QWidget>
#include <memory>
#include <unistd.h>

namespace korvan::ui::test {

// A stand-in for the main window: what the dialogs hand back to it.
struct MainWindowStandIn {
    std::unique_ptr<Workspace> workspace = std::make_unique<Workspace>();
    QWidget window;
    QString statusPath;
    int workspaceShown = 0;

    DialogHost host() {
        return {*workspace, &window, [this] { ++workspaceShown; },
                [this](const QString& path) { statusPath = path; }};
    }
};

// Two plate rows, the settings and the rotation switch set.
inline void FillSample(Workspace& workspace) {
    workspace.plates.clear();
    const int rows[][3] = {{2, 600, 400}, {1, 300, 200}};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            workspace.plates.set(row, column, static_cast<std::int16_t>(rows[row][column]));
        }
    }
    workspace.settings.MasterHeight = "1500";
    workspace.settings.MasterWidth = "1000";
    workspace.settings.CutThickness = "5";
    workspace.rotatable = true;
}

inline bool RunningAsRoot() {
#ifdef _WIN32
    return false; // Windows has no root who may write anywhere
#else
    return ::geteuid() == 0;
#endif
}

inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QStringList Texts(const QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        texts.append(list->item(row)->text());
    }
    return texts;
}

inline QListWidgetItem* FileItem(QListWidget* list, const QString& name) {
    const auto found = list->findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

inline QListWidgetItem* FolderItem(QListWidget* list, const QString& folder) {
    const QString wanted = QDir::cleanPath(folder);
    for (int row = 0; row < list->count(); ++row) {
        if (FolderList::folderOf(list->item(row)) == wanted) {
            return list->item(row);
        }
    }
    return nullptr;
}

// A double-click on the entry as the system delivers it: press and release,
// then the double-click in place of the second press, and its release.
inline void DoubleClick(QListWidget* list, QListWidgetItem* item) {
    QVERIFY(item);
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QWidget* viewport = list->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
}

} // namespace korvan::ui::test
