#include "FolderList.h"

#include "MessageBox.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

namespace korvan::ui {

namespace {
constexpr int FolderRole = Qt::UserRole;
constexpr int DepthRole = Qt::UserRole + 1;

// Draws each entry indented by its depth below the root. The depth is not
// part of the entry's text, so typing a name's first letters finds it.
class IndentedEntries : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem indented(option);
        indented.rect.adjust(indent(option, index), 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(indent(option, index), 0);
    }

private:
    static int indent(const QStyleOptionViewItem& option, const QModelIndex& index) {
        return index.data(DepthRole).toInt() * 2 *
               option.fontMetrics.horizontalAdvance(QLatin1Char(' '));
    }
};

QString Absolute(const QString& folder) {
    return QDir::cleanPath(QDir(folder).absolutePath());
}

// A root folder, or one whose holder cannot be named (a network share's root).
bool IsRoot(const QString& folder) {
    return QDir(folder).isRoot() || QFileInfo(folder).absolutePath() == folder;
}

// The folder that holds `folder` (by name: it need not exist or be readable).
QString Parent(const QString& folder) {
    return QFileInfo(folder).absolutePath();
}

// The folders from the root down to `folder`, both included.
QStringList Ancestry(const QString& folder) {
    QStringList chain{folder};
    while (!IsRoot(chain.front())) {
        chain.prepend(Parent(chain.front()));
    }
    return chain;
}

QString EntryText(const QString& folder) {
    if (IsRoot(folder)) {
        return QDir::toNativeSeparators(folder);
    }
    return QFileInfo(folder).fileName();
}
} // namespace

bool CanListFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isReadable()) {
        return false;
    }
#ifdef Q_OS_UNIX
    // Listing needs the search right as well as the read right.
    if (!info.isExecutable()) {
        return false;
    }
#endif
    return true;
}

FolderList::FolderList(QWidget* parent) : EntryList(parent) {
    setItemDelegate(new IndentedEntries(this));
}

QString FolderList::path() const {
    return QDir::toNativeSeparators(current_);
}

QString FolderList::folderOf(const QListWidgetItem* item) {
    return item ? item->data(FolderRole).toString() : QString();
}

bool FolderList::setPath(const QString& folder) {
    const QString target = Absolute(folder);
    if (!CanListFolder(target)) {
        MessageBox::critical(window(), QStringLiteral("Error reading folder\nFolder %1")
                                           .arg(QDir::toNativeSeparators(target)));
        return false;
    }
    fill(target);
    return true;
}

void FolderList::showNearest(const QString& folder) {
    QString nearest = Absolute(folder);
    while (!CanListFolder(nearest) && !IsRoot(nearest)) {
        nearest = Parent(nearest);
    }
    fill(nearest);
}

void FolderList::refresh() {
    showNearest(current_.isEmpty() ? QDir::currentPath() : current_);
}

void FolderList::fill(const QString& folder) {
    clear();
    const QStringList chain = Ancestry(folder);
    for (int depth = 0; depth < chain.size(); ++depth) {
        addEntry(chain[depth], EntryText(chain[depth]), depth, true);
    }
    setCurrentRow(count() - 1);
    const auto subFolders = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                       QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& sub : subFolders) {
        addEntry(sub.absoluteFilePath(), sub.fileName(), static_cast<int>(chain.size()), false);
    }
    current_ = folder;
    emit pathChanged(path());
}

void FolderList::addEntry(const QString& folder, const QString& text, int depth, bool open) {
    auto* item = new QListWidgetItem(text, this);
    item->setData(FolderRole, folder);
    item->setData(DepthRole, depth);
    item->setIcon(style()->standardIcon(open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon));
}

void FolderList::choose(const QListWidgetItem* item) {
    if (item) {
        setPath(folderOf(item));
    }
}

} // namespace korvan::ui
