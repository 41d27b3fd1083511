/*
 * Fills a combo box with the mounted root folders and reports a change of drive. Each entry shows
 * the root with the system's separators but keeps Qt's own form as data, and look-ups compare that
 * data. refresh() and showDriveOf() block the signals, so the changes they make are not sent on as
 * choices.
 */
#include "DriveList.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <algorithm>

namespace korvan::ui {

namespace {
constexpr int RootRole = Qt::UserRole;
}

QStringList MountedDrives() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Single files mounted into the tree (containers do this) are no drives.
        if (volume.isValid() && QFileInfo(volume.rootPath()).isDir() &&
            !roots.contains(volume.rootPath())) {
            roots.append(volume.rootPath());
        }
    }
    const QString systemRoot = QDir::rootPath();
    // With "/" as the system root, "/mnt/b", "/" and "/mnt/A" come out as "/", "/mnt/A", "/mnt/b".
    std::sort(roots.begin(), roots.end(), [&](const QString& a, const QString& b) {
        if ((a == systemRoot) != (b == systemRoot)) {
            return a == systemRoot;
        }
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return roots;
}

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
    refresh();
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        // An emptied list reports index -1, which names no drive.
        if (index >= 0) {
            emit driveChanged(drive());
        }
    });
}

QString DriveList::drive() const {
    return QDir::toNativeSeparators(currentData(RootRole).toString());
}

void DriveList::refresh() {
    const QSignalBlocker quiet(this);
    // Read before clear(), which drops the current entry and its data.
    const QString shown = currentData(RootRole).toString();
    clear();
    for (const QString& root : MountedDrives()) {
        addItem(QDir::toNativeSeparators(root), root);
    }
    // A root that is no longer mounted gives -1, which becomes the first entry.
    setCurrentIndex(std::max(0, indexOfRoot(shown)));
}

void DriveList::showDriveOf(const QString& folder) {
    const QSignalBlocker quiet(this);
    const int index = indexOfRoot(QStorageInfo(folder).rootPath());
    if (index >= 0) {
        setCurrentIndex(index);
    }
}

int DriveList::indexOfRoot(const QString& root) const {
    return findData(root, RootRole);
}

} // namespace korvan::ui
