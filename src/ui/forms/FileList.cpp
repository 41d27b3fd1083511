/*
 * Lists one folder's files under readable names while keeping the exact name in each item, which
 * is what fileName and fileChosen give out.
 */
#include "ui/forms/FileList.h"

#include "ui/forms/FolderList.h"
#include "ui/forms/PathJoin.h"

namespace korvan::ui {

namespace {
// The name with the system's own bytes; the item's text is its readable form.
constexpr int NameRole = Qt::UserRole;
} // namespace

FileList::FileList(QWidget* parent) : EntryList(parent) {}

bool FileList::setPath(const QString& folder) {
    // Checked before clear, so that a refused folder leaves both the entries and path_ untouched.
    if (!CanListFolder(folder)) {
        return false;
    }
    clear();
    for (const ListedName& file : ListFolder(folder, false)) {
        // Given the list as parent, the item adds itself and belongs to the list, whose clear
        // deletes it.
        auto* item = new QListWidgetItem(ReadablePath(file.name), this);
        item->setData(NameRole, file.name);
    }
    path_ = folder;
    return true;
}

QString FileList::fileName() const {
    const QListWidgetItem* item = currentItem();
    return item ? item->data(NameRole).toString() : QString();
}

void FileList::choose(const QListWidgetItem* item) {
    if (item) {
        emit fileChosen(item->data(NameRole).toString());
    }
}

} // namespace korvan::ui
