#pragma once

#include <QChar>
#include <QDir>
#include <QString>
#include <filesystem>

namespace korvan::ui {

// The full path of `name` in `folder`: one separator between the two unless the
// folder already ends with one, as a drive's root folder does. The name is
// taken exactly as typed: nothing is trimmed, checked or appended.
QString JoinPath(const QString& folder, const QString& name, QChar separator = QDir::separator());

// A path as the file routines take it, in the system's file name encoding.
std::filesystem::path ToFilesystemPath(const QString& path);

} // namespace korvan::ui
