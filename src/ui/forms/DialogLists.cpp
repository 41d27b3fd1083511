/*
 * Joins the three lists by signals, so that a chosen drive moves the folder list, and a changed
 * folder fills the file list and corrects the drive shown.
 */
#include "ui/forms/DialogLists.h"

#include "ui/forms/DriveList.h"
#include "ui/forms/FileList.h"
#include "ui/forms/FolderList.h"

#include <QDir>

namespace korvan::ui {

DialogLists::DialogLists(DriveList& drives, FolderList& folders, FileList& files)
    : drives_(drives), folders_(folders), files_(files) {
    QObject::connect(&drives_, &DriveList::driveChanged, &folders_, [this](const QString& root) {
        if (!folders_.setPath(root)) {
            // The drive box already shows the refused drive, so it is set back to that of the
            // folder still listed.
            drives_.showDriveOf(QDir::fromNativeSeparators(folders_.path()));
        }
    });
    QObject::connect(&folders_, &FolderList::pathChanged, &files_, [this](const QString& path) {
        const QString folder = QDir::fromNativeSeparators(path);
        files_.setPath(folder);
        // Sends no driveChanged, so the links cannot run in a circle.
        drives_.showDriveOf(folder);
    });
}

void DialogLists::start(const QString& folder) {
    drives_.refresh();
    folders_.showNearest(folder);
}

void DialogLists::refresh() {
    drives_.refresh();
    folders_.refresh();
}

} // namespace korvan::ui
