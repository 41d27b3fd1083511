#pragma once

#include "ui/forms/EntryList.h"

#include <QString>
#include <vector>

namespace korvan::ui {

// True when the folder exists and its entries can be listed.
bool CanListFolder(const QString& folder);

// One entry of a folder: its name with the system's bytes kept (see
// FromFilesystemPath).
struct ListedName {
    QString name;
};

// The files (or the sub-folders) of a folder, as the system lists them, links
// followed, hidden ones (a name starting with a dot) left out, sorted by
// their shown names regardless of case. Names that are not valid UTF-8 are
// listed too.
std::vector<ListedName> ListFolder(const QString& folder, bool folders);

// The folder list of the open and save dialogs: the folders from the root down
// to the current folder, then the current folder's sub-folders. A double-click
// or Enter on a folder opens it. A folder that cannot be read is refused with a
// message and the list stays where it was.
class FolderList : public EntryList {
    Q_OBJECT

public:
    explicit FolderList(QWidget* parent = nullptr);

    // The current folder, with the system's separators.
    QString path() const;
    // Opens `folder`; false (after telling the user) when it cannot be read.
    bool setPath(const QString& folder);
    // Opens `folder`, or the nearest folder above it that can be read, without
    // a message.
    void showNearest(const QString& folder);
    // Reads the current folder again (the process's current folder before the
    // first showing); when it has gone, the list moves up as showNearest does.
    void refresh();

    // The folder an entry stands for.
    static QString folderOf(const QListWidgetItem* item);

signals:
    void pathChanged(const QString& path);

private:
    void choose(const QListWidgetItem* item) override;
    void fill(const QString& folder);
    void addEntry(const QString& folder, const QString& text, int depth, bool open);

    QString current_; // absolute, with '/' separators; empty before the first showing
};

} // namespace korvan::ui
