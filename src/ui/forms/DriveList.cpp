#include "ui/forms/DriveList.h"

#include <QDir>
#include <QSignalBlocker>

namespace korvan::ui {

namespace {
constexpr int RootRole = Qt::UserRole;
} // namespace

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
    refresh();
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) {
            emit driveChanged(drive());
        }
    });
}

QString DriveList::drive() const {
    return QDir::toNativeSeparators(currentData(RootRole).toString());
}

void DriveList::refresh() {
    const QSignalBlocker quiet(this);
    const QString shown = currentData(RootRole).toString();
    clear();
    for (const QString& root : MountedDrives()) {
        addItem(QDir::toNativeSeparators(root), root);
    }
    setCurrentIndex(std::max(0, findData(shown, RootRole)));
}

// The drive whose root is the longest start of the folder's path: a folder in
// the home folder shows the home folder, one on another disk that disk.
void DriveList::showDriveOf(const QString& folder) {
    const QSignalBlocker quiet(this);
    int best = -1;
    qsizetype bestLength = -1;
    for (int index = 0; index < count(); ++index) {
        const QString root = itemData(index, RootRole).toString();
        if (IsAtOrBelow(folder, root) && root.size() > bestLength) {
            best = index;
            bestLength = root.size();
        }
    }
    if (best >= 0) {
        setCurrentIndex(best);
    }
}

} // namespace korvan::ui
