#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace korvan::ui {

// One mounted file system, as the system's mount table describes it.
struct MountEntry {
    QString mountPoint;
    QString fsType;
    QString device;
    QString rootInFs = QStringLiteral("/"); // the folder of the file system mounted there
};

// Whether people keep their files on this mount: other disks, removable media
// and network shares. Not the system's own file systems (boot, /usr, /var,
// kernel and memory file systems, snaps) nor folders a container or a bind
// mount puts into the tree.
bool IsUserMount(const MountEntry& mount);

// The mount points of the user mounts among `mounts`.
QStringList UserMountPoints(const QList<MountEntry>& mounts);

// The drive list's roots: the home folder, then the system's root, then the
// other mount points in name order, each once; a mount point that holds the
// home folder is left out, the home folder stands for it.
QStringList DriveRoots(const QStringList& mountPoints, const QString& home, const QString& root);

// Whether `path` is `folder` or lies inside it (both absolute, '/' separators).
bool IsAtOrBelow(const QString& path, const QString& folder);

// The entries of a mount table in the kernel's mountinfo form.
QList<MountEntry> ParseMountTable(const QByteArray& table);

// The kernel's mount table; nothing on systems without one.
std::optional<QList<MountEntry>> ReadMountTable();

// DriveRoots of this system for this user, each a readable folder.
QStringList MountedDrives();

} // namespace korvan::ui
