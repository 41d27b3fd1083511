#pragma once

#include "ui/forms/EntryList.h"

#include <QString>

namespace korvan::ui {

// The file list of the open and save dialogs: every file of one folder,
// whatever its extension. A double-click or Enter on a file chooses it.
class FileList : public EntryList {
    Q_OBJECT

public:
    explicit FileList(QWidget* parent = nullptr);

    // Lists the files of `folder`; false, leaving the list as it was, when the
    // folder cannot be read.
    bool setPath(const QString& folder);
    QString path() const { return path_; }
    // The name of the chosen file, without its folder, its bytes kept (see
    // FromFilesystemPath); empty when none is. The list shows it readably.
    QString fileName() const;

signals:
    void fileChosen(const QString& name);

private:
    void choose(const QListWidgetItem* item) override;

    QString path_;
};

} // namespace korvan::ui
