#include "ui/forms/UserMounts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>
#include <optional>

namespace korvan::ui {

namespace {

const QStringList NetworkTypes = {
    QStringLiteral("nfs"),           QStringLiteral("nfs4"),        QStringLiteral("cifs"),
    QStringLiteral("smb3"),          QStringLiteral("smbfs"),       QStringLiteral("fuse.sshfs"),
    QStringLiteral("davfs"),         QStringLiteral("fuse.davfs2"), QStringLiteral("fuse.rclone"),
    QStringLiteral("fuse.smbnetfs"), QStringLiteral("afs")};

// Disk images of packages and live systems, and copy-on-write layers.
const QStringList SystemTypes = {QStringLiteral("squashfs"), QStringLiteral("overlay")};

// Where removable media and shares are mounted for people.
const QStringList UserPlaces = {QStringLiteral("/media/"), QStringLiteral("/run/media/"),
                                QStringLiteral("/mnt/")};

// The system's own folders; a file system mounted on one of them or below it
// holds no user files.
const QStringList SystemPlaces = {
    QStringLiteral("/boot"), QStringLiteral("/efi"),  QStringLiteral("/usr"),
    QStringLiteral("/var"),  QStringLiteral("/opt"),  QStringLiteral("/tmp"),
    QStringLiteral("/run"),  QStringLiteral("/snap"), QStringLiteral("/proc"),
    QStringLiteral("/sys"),  QStringLiteral("/dev"),  QStringLiteral("/etc"),
    QStringLiteral("/srv"),  QStringLiteral("/lib"),  QStringLiteral("/nix")};

bool InUserPlace(const QString& mountPoint) {
    return std::any_of(UserPlaces.begin(), UserPlaces.end(),
                       [&](const QString& place) { return mountPoint.startsWith(place); });
}

bool InSystemPlace(const QString& mountPoint) {
    return std::any_of(SystemPlaces.begin(), SystemPlaces.end(),
                       [&](const QString& place) { return IsAtOrBelow(mountPoint, place); });
}

bool IsOctalDigit(char c) {
    return c >= '0' && c <= '7';
}

// The mount table writes a space, tab, line feed and backslash as \040 and the like.
QString Unescaped(const QByteArray& field) {
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        const bool escape = field[i] == '\\' && i + 3 < field.size() &&
                            IsOctalDigit(field[i + 1]) && IsOctalDigit(field[i + 2]) &&
                            IsOctalDigit(field[i + 3]);
        if (escape) {
            out.append(static_cast<char>(field.mid(i + 1, 3).toInt(nullptr, 8)));
            i += 3;
        } else {
            out.append(field[i]);
        }
    }
    return QFile::decodeName(out);
}

// /proc/self/mountinfo: "id parent major:minor root mount-point options
// [optional fields] - type source super-options".
std::optional<MountEntry> ParseMountInfoLine(const QByteArray& line) {
    const QList<QByteArray> fields = line.simplified().split(' ');
    const qsizetype dash = fields.indexOf("-");
    if (fields.size() < 5 || dash < 5 || dash + 2 >= fields.size()) {
        return std::nullopt;
    }
    return MountEntry{Unescaped(fields[4]), QString::fromLatin1(fields[dash + 1]),
                      Unescaped(fields[dash + 2]), Unescaped(fields[3])};
}

} // namespace

bool IsUserMount(const MountEntry& mount) {
    if (NetworkTypes.contains(mount.fsType)) {
        return true;
    }
    if (SystemTypes.contains(mount.fsType) || mount.mountPoint == QLatin1String("/")) {
        return false;
    }
    // A folder of another file system mounted into the tree (containers'
    // volumes, bind mounts); btrfs names its subvolumes so too.
    if (mount.rootInFs != QLatin1String("/") && mount.fsType != QLatin1String("btrfs")) {
        return false;
    }
    if (InUserPlace(mount.mountPoint)) {
        return mount.device.startsWith(QLatin1String("/dev/")) ||
               mount.fsType.startsWith(QLatin1String("fuse"));
    }
    return mount.device.startsWith(QLatin1String("/dev/")) && !InSystemPlace(mount.mountPoint);
}

QStringList UserMountPoints(const QList<MountEntry>& mounts) {
    QStringList points;
    for (const MountEntry& mount : mounts) {
        if (IsUserMount(mount)) {
            points.append(mount.mountPoint);
        }
    }
    return points;
}

QStringList DriveRoots(const QStringList& mountPoints, const QString& home, const QString& root) {
    QStringList others;
    for (const QString& point : mountPoints) {
        // The home folder's own file system is reached through the home folder.
        if (!IsAtOrBelow(home, point) && point != root && !others.contains(point)) {
            others.append(point);
        }
    }
    std::sort(others.begin(), others.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QStringList roots{home};
    if (root != home) {
        roots.append(root);
    }
    return roots + others;
}

bool IsAtOrBelow(const QString& path, const QString& folder) {
    return path == folder ||
           path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

QList<MountEntry> ParseMountTable(const QByteArray& table) {
    QList<MountEntry> mounts;
    for (const QByteArray& line : table.split('\n')) {
        if (const auto mount = ParseMountInfoLine(line)) {
            mounts.append(*mount);
        }
    }
    return mounts;
}

std::optional<QList<MountEntry>> ReadMountTable() {
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return ParseMountTable(table.readAll());
}

QStringList MountedDrives() {
    QStringList points;
    if (const auto table = ReadMountTable()) {
        points = UserMountPoints(*table);
    } else {
        // Without a mount table (Windows), every ready volume is a drive.
        for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
            if (volume.isValid() && volume.isReady()) {
                points.append(volume.rootPath());
            }
        }
    }
    QStringList roots = DriveRoots(points, QDir::homePath(), QDir::rootPath());
    // A mount point that is no readable folder (a file mounted into the tree,
    // a share that has gone) is no drive.
    roots.removeIf([](const QString& root) { return !QFileInfo(root).isDir(); });
    return roots;
}

} // namespace korvan::ui
