#include "FileList.h"

#include "FolderList.h"

#include <QDir>
#include <QKeyEvent>

namespace korvan::ui {

FileList::FileList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { choose(item); });
}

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

void FileList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        choose(currentItem());
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

} // namespace korvan::ui
