/*
 * Shows the dialog with its lists and tracks one flag across showings: showWithLists sets it,
 * reject clears it, and it decides whether the lists start over or are only read again.
 */
#include "ui/widgets/FileDialog.h"

#include "ui/forms/DialogLists.h"
#include "ui/forms/PathJoin.h"
#include "ui/forms/Twips.h"

#include <QDir>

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
    // Hiding the dialog any other way leaves the flag set, so the lists stay where they were.
    placeKept_ = false;
    handBackFocus();
}

void FileDialog::placeInTwips(int left, int top, int width, int height) {
    const QRect place = TwipsRect(left, top, width, height, *this);
    setFixedSize(place.size());
    move(place.topLeft());
}

void FileDialog::handBackFocus() {
    if (host_.mainWindow) {
        host_.mainWindow->activateWindow();
    }
}

} // namespace korvan::ui
