#pragma once

#include "ui/forms/DialogLists.h"
#include "ui/widgets/FileDialog.h"

#include <functional>

namespace korvan::ui {

class DriveList;
class FileList;
class FolderList;

// The open dialog "Openen": a drive list, a folder list and a file list; a
// double-click on a file loads it as the layout file.
class Form2 : public FileDialog {
    Q_OBJECT

public:
    explicit Form2(DialogHost host);

    // Shows the dialog, modal. The lists start at the process's current folder
    // and keep their place from one showing to the next.
    void showDialog();

    // Opens the file as a double-click in the file list does: a job file is
    // opened as the job, a parts list imported, any other file loaded as a
    // layout file; a failure is shown.
    void openFile(const QString& path);

    // OPEN of a parts list imports it into the plate list instead; without
    // this, every file is read as a layout file.
    std::function<void(const QString& path)> importPartsList;
    // OPEN of a job file opens it as the window's job; without this, it is
    // read as a layout file.
    std::function<void(const QString& path)> openJob;
    // Asked before a layout file replaces the window's job: false leaves the
    // job and the dialog as they are.
    std::function<bool()> mayReplaceJob;

    DriveList* drive2() const { return Drive2; }
    FolderList* dir2() const { return Dir2; }
    FileList* file2() const { return File2; }

private:
    void File2_DblClick(const QString& name);

    DriveList* Drive2 = nullptr; // drive list: home, the root, other mounted disks
    FolderList* Dir2 = nullptr;  // folder list: the path down to the folder, its sub-folders
    FileList* File2 = nullptr;   // file list: a double-click opens the file
    DialogLists lists_;          // keeps the three lists in step
};

} // namespace korvan::ui
