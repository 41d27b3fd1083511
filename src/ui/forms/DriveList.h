#pragma once

#include "ui/forms/UserMounts.h"

#include <QComboBox>
#include <QString>
#include <QStringList>

namespace korvan::ui {

// The drive list of the open and save dialogs: the home folder, the root and
// the disks, removable media and shares people use (see MountedDrives).
// Choosing a drive sends its root folder on to the folder list.
class DriveList : public QComboBox {
    Q_OBJECT

public:
    explicit DriveList(QWidget* parent = nullptr);

    // The root folder of the chosen drive, with the system's separators.
    QString drive() const;
    // Shows the drive that holds `folder`, without sending a change.
    void showDriveOf(const QString& folder);
    // Reads the mounted drives again.
    void refresh();

signals:
    void driveChanged(const QString& root);
};

} // namespace korvan::ui
