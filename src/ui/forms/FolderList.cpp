/*
 * Shows a folder as a tree-like list: its ancestors from the root down, then its sub-folders one
 * level deeper. setPath and showNearest both turn their argument into a clean absolute path and
 * end in fill, which rebuilds the list, stores the path in current_ and emits pathChanged. They
 * differ on an unreadable folder: setPath refuses it, while showNearest climbs. Each entry carries
 * its full path and its depth as item data; choose reads the path and the delegate reads the
 * depth.
 */
#include "ui/forms/FolderList.h"

#include "ui/forms/PathJoin.h"
#include "ui/widgets/MessageBox.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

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
        // Only the left edge moves, so the base class draws the whole entry inside the narrowed
        // rectangle.
        indented.rect.adjust(indent(option, index), 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(indent(option, index), 0);
    }

private:
    static int indent(const QStyleOptionViewItem& option, const QModelIndex& index) {
        // Two space widths per level: at depth 3 with a 4-pixel space, the entry shifts 24 pixels.
        return index.data(DepthRole).toInt() * 2 *
               option.fontMetrics.horizontalAdvance(QLatin1Char(' '));
    }
};

QString Absolute(const QString& folder) {
    return QDir::cleanPath(QDir(folder).absolutePath());
}

// A root folder, or one whose holder cannot be named (a network share's root).
bool IsRoot(const QString& folder) {
    // The second test is what stops the climbing loops in Ancestry and showNearest when a folder
    // is its own parent.
    return QDir(folder).isRoot() || QFileInfo(folder).absolutePath() == folder;
}

// The folder that holds `folder` (by name: it need not exist or be readable).
QString Parent(const QString& folder) {
    return QFileInfo(folder).absolutePath();
}

// The folders from the root down to `folder`, both included.
QStringList Ancestry(const QString& folder) {
    // For "/usr/share" the chain grows from the front: "/usr/share", then "/usr", then "/".
    QStringList chain{folder};
    while (!IsRoot(chain.front())) {
        chain.prepend(Parent(chain.front()));
    }
    return chain;
}

QString EntryText(const QString& folder) {
    // A root has no file name, so its entry shows the whole path instead.
    if (IsRoot(folder)) {
        return QDir::toNativeSeparators(folder);
    }
    return ReadablePath(QFileInfo(folder).fileName());
}
} // namespace

std::vector<ListedName> ListFolder(const QString& folder, bool folders) {
    namespace fs = std::filesystem;
    std::vector<std::pair<QString, ListedName>> listed; // shown name, entry
    std::error_code error;
    // A folder that cannot be opened gives an empty result, and an error midway ends the loop with
    // the entries read so far; neither is reported to the caller.
    for (fs::directory_iterator entry(ToFilesystemPath(folder), error), end; !error && entry != end;
         entry.increment(error)) {
        const QString name = FromFilesystemPath(entry->path().filename());
        // Kept apart from the loop's error, so an entry whose status cannot be read, such as a
        // dangling link, is skipped without ending the listing.
        std::error_code statusError;
        const bool wanted =
            folders ? entry->is_directory(statusError) : entry->is_regular_file(statusError);
        if (wanted && !name.startsWith(QLatin1Char('.'))) {
            listed.push_back({ReadablePath(name), {name}});
        }
    }
    std::sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
    });
    std::vector<ListedName> names;
    names.reserve(listed.size());
    for (auto& [shown, entry] : listed) {
        names.push_back(std::move(entry));
    }
    return names;
}

bool CanListFolder(const QString& folder) {
#ifdef Q_OS_UNIX
    // By the system's bytes, so that a folder whose name is not UTF-8 is
    // found; listing needs the search right as well as the read right.
    std::error_code error;
    const auto path = ToFilesystemPath(folder);
    return std::filesystem::is_directory(path, error) && ::access(path.c_str(), R_OK | X_OK) == 0;
#else
    const QFileInfo info(folder);
    return info.isDir() && info.isReadable();
#endif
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
    // Checked before fill, because fill clears the list at once.
    if (!CanListFolder(target)) {
        MessageBox::critical(window(), QStringLiteral("Error reading folder\nFolder %1")
                                           .arg(ReadablePath(QDir::toNativeSeparators(target))));
        return false;
    }
    fill(target);
    return true;
}

void FolderList::showNearest(const QString& folder) {
    QString nearest = Absolute(folder);
    // The climb stops at a root even if that is unreadable; fill then shows it without
    // sub-folders.
    while (!CanListFolder(nearest) && !IsRoot(nearest)) {
        nearest = Parent(nearest);
    }
    fill(nearest);
}

void FolderList::refresh() {
    showNearest(current_.isEmpty() ? CurrentFolder() : current_);
}

void FolderList::fill(const QString& folder) {
    clear();
    const QStringList chain = Ancestry(folder);
    for (int depth = 0; depth < chain.size(); ++depth) {
        addEntry(chain[depth], EntryText(chain[depth]), depth, true);
    }
    // Must come before the sub-folders are added: at this point the last row is the opened folder
    // itself.
    setCurrentRow(count() - 1);
    for (const ListedName& sub : ListFolder(folder, true)) {
        addEntry(JoinPath(folder, sub.name, QLatin1Char('/')), ReadablePath(sub.name),
                 static_cast<int>(chain.size()), false);
    }
    // Set before the signal, since path() reads it.
    current_ = folder;
    emit pathChanged(path());
}

void FolderList::addEntry(const QString& folder, const QString& text, int depth, bool open) {
    // Passing the list as parent appends the item and gives the list ownership, so clear() deletes
    // it.
    auto* item = new QListWidgetItem(text, this);
    item->setData(FolderRole, folder);
    item->setData(DepthRole, depth);
    item->setIcon(style()->standardIcon(open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon));
}

void FolderList::choose(const QListWidgetItem* item) {
    if (item) {
        // folderOf returns the path by value, so it outlives the item, which fill deletes while
        // opening the folder.
        setPath(folderOf(item));
    }
}

} // namespace korvan::ui
