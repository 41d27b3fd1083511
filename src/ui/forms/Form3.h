#pragma once

#include "shared/UserMessage.h"
#include "ui/forms/DialogLists.h"
#include "ui/widgets/FileDialog.h"

#include <filesystem>
#include <functional>
#include <optional>

class QLineEdit;

namespace korvan::ui {

class DriveList;
class FileList;
class FolderList;

// The save dialog "Opslaan": a drive list, a folder list, a file list and the
// name box. A double-click on a file saves over it; Enter in the name box saves
// under the typed name. The file list shows every file of the folder, but a
// layout file replaces only a layout file: never the parts list the plate list
// was imported from, nor any other file that is not a layout file.
class Form3 : public FileDialog {
    Q_OBJECT

public:
    static constexpr const char* DefaultName = "Data.kvn";

    explicit Form3(DialogHost host);

    // Shows the dialog, modal. The lists start at the process's current folder;
    // the lists and the name box keep their place from one showing to the next.
    void showDialog();

    DriveList* drive3() const { return Drive3; }
    FolderList* dir3() const { return Dir3; }
    FileList* file3() const { return File3; }
    QLineEdit* text3() const { return Text3; }

    // The parts list the plate list was imported from, if any.
    std::function<std::filesystem::path()> importedList;

private:
    void File3_DblClick(const QString& name);
    void Text3_Enter();
    void save(const QString& path);
    std::optional<UserMessage> refusal(const std::filesystem::path& file) const;

    DriveList* Drive3 = nullptr; // drive list: home, the root, other mounted disks
    FolderList* Dir3 = nullptr;  // folder list: the path down to the folder, its sub-folders
    FileList* File3 = nullptr;   // file list: a double-click saves over the file
    QLineEdit* Text3 = nullptr;  // file name box: Enter saves under the typed name
    DialogLists lists_;          // keeps the three lists in step
};

} // namespace korvan::ui
