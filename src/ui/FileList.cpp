#include "FileList.h"

#include "FolderList.h"

#include <QDir>

namespace korvan::ui {

FileList::FileList(QWidget* parent) : EntryList(parent) {}

bool FileList::setPath(const QString& folder) {
    if (!CanListFolder(folder)) {
        return false;
    }
    clear();
    addItems(QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
    path_ = folder;
    return true;
}

QString FileList::fileName() const {
    const QListWidgetItem* item = currentItem();
    return item ? item->text() : QString();
}

void FileList::choose(const QListWidgetItem* item) {
    if (item) {
        emit fileChosen(item->text());
    }
}

} // namespace korvan::ui
