#include "PathJoin.h"

#include <QFile>

namespace korvan::ui {

QString JoinPath(const QString& folder, const QString& name, QChar separator) {
    if (folder.endsWith(separator)) {
        return folder + name;
    }
    return folder + separator + name;
}

std::filesystem::path ToFilesystemPath(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

} // namespace korvan::ui
