#pragma once

#include <QChar>
#include <QDir>
#include <QString>
#include <filesystem>
#include <string>

namespace korvan::ui {

// The full path of `name` in `folder`: one separator between the two unless the
// folder already ends with one, as a drive's root folder does. The name is
// taken exactly as typed: nothing is trimmed, checked or appended.
QString JoinPath(const QString& folder, const QString& name, QChar separator = QDir::separator());

// Paths in the dialogs are texts that keep the system's bytes: a byte of a
// name that is not valid UTF-8 (a name written on another system) is held as
// the code point U+DC80 + its value less 0x80, so that ToFilesystemPath gives
// the very same bytes back. UTF-8 names read as they are.
QString FromFilesystemPath(const std::filesystem::path& path);

// A path as the file routines take it, in the system's file name encoding.
std::filesystem::path ToFilesystemPath(const QString& path);

// The path as the layout file's name is kept (the settings, the printout's
// header): the system's bytes.
std::string PathBytes(const QString& path);

// A path or name for showing: each kept byte shows as the Windows-1252
// character of that byte, the code such names most often come from.
QString ReadablePath(const QString& path);

// The process's current folder, its bytes kept.
QString CurrentFolder();

} // namespace korvan::ui
