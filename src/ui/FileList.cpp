/*
 * Lists the files of one folder and reports the one chosen by double-click or Enter through
 * fileChosen. Each entry shows a readable form of the name and keeps the listed name as data,
 * which is what fileName() and the signal give.
 */
#include "FileList.h"

#include "FolderList.h"
#include "PathJoin.h"

#include <QKeyEvent>
#include <algorithm>
#include <filesystem>
#include <system_error>

namespace korvan::ui {

namespace {
constexpr int NameRole = Qt::UserRole;
} // namespace

FileList::FileList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { choose(item); });
}

bool FileList::setPath(const QString& folder) {
    // Tested before clear(), so a refused folder leaves the entries and path_ as they were.
    if (!CanListFolder(folder)) {
        return false;
    }
    clear();
    for (const ListedName& file : ListFolder(folder, false)) {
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

void FileList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        choose(currentItem());
        // Accepted, so that the key does not travel on to the parent widget.
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

} // namespace korvan::ui
