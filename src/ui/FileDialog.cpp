/*
 * Shows a modal dialog whose lists keep their place while it is merely hidden and start afresh at
 * CurrentFolder() after reject() has closed it. placeKept_ carries that from one showing to the
 * next.
 */
#include "FileDialog.h"

#include "DialogLists.h"
#include "PathJoin.h"

#include <QDir>
#include <QKeyEvent>

namespace korvan::ui {

FileDialog::FileDialog(DialogHost host) : QDialog(host.mainWindow), host_(std::move(host)) {
    setModal(true);
}

bool FileDialog::showWithLists(DialogLists& lists) {
    const bool afresh = !placeKept_;
    if (afresh) {
        lists.start(CurrentFolder());
        placeKept_ = true;
    } else {
        lists.refresh();
    }
    show();
    activateWindow();
    return afresh;
}

void FileDialog::reject() {
    QDialog::reject();
    placeKept_ = false;
    handBackFocus();
}

void FileDialog::keyPressEvent(QKeyEvent* event) {
    // QDialog would answer Escape with reject(), so the key is swallowed here.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FileDialog::handBackFocus() {
    if (host_.mainWindow) {
        host_.mainWindow->activateWindow();
    }
}

} // namespace korvan::ui
