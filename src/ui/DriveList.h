#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>

namespace korvan::ui {

// The root folders of the mounted file systems (drives), the system's root
// first, then the others in name order.
QStringList MountedDrives();

// The drive list of the open and save dialogs: choosing a drive sends its root
// folder on to the folder list.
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

private:
    int indexOfRoot(const QString& root) const;
};

} // namespace korvan::ui
