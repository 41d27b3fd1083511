#pragma once

#include "DialogHost.h"
#include "DialogLists.h"

#include <QDialog>

namespace korvan::ui {

class DriveList;
class FileList;
class FolderList;

// The open dialog "Openen": a drive list, a folder list and a file list; a
// double-click on a file loads it as the layout file.
class Form2 : public QDialog {
    Q_OBJECT

public:
    explicit Form2(DialogHost host);

    // Shows the dialog, modal. The lists start at the process's current folder
    // and keep their place from one showing to the next.
    void showDialog();

    DriveList* drive2() const { return Drive2; }
    FolderList* dir2() const { return Dir2; }
    FileList* file2() const { return File2; }

public slots:
    // The close box: nothing is loaded, the next showing starts afresh.
    void reject() override;

protected:
    // Escape does not close the dialog: only the close box does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void File2_DblClick(const QString& name);
    void handBackFocus();

    DialogHost host_;
    DriveList* Drive2 = nullptr;
    FolderList* Dir2 = nullptr;
    FileList* File2 = nullptr;
    DialogLists lists_;
    bool placeKept_ = false;
};

} // namespace korvan::ui
