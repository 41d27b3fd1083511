#pragma once

#include <QString>

namespace korvan::ui {

class DriveList;
class FileList;
class FolderList;

// The drive, folder and file lists of one dialog, linked so that each follows
// the one before it: a drive opens its root folder, a folder lists its files.
// A drive or folder that cannot be read leaves all three on the last folder
// that could.
class DialogLists {
public:
    DialogLists(DriveList& drives, FolderList& folders, FileList& files);

    // Moves the lists to `folder` (the nearest readable folder above it when it
    // cannot be read), without a message.
    void start(const QString& folder);
    // Reads the drives, the folder and its files again, keeping the place.
    void refresh();

private:
    DriveList& drives_;
    FolderList& folders_;
    FileList& files_;
};

} // namespace korvan::ui
