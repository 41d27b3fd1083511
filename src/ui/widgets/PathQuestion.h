#pragma once

#include <QString>

class QWidget;

namespace korvan::ui {

// A question for a path, asked in the desktop's standard file dialog, where a
// path can also be typed: a file to read, a file to write or a folder.
struct PathQuestion {
    enum Kind { ReadFile, WriteFile, Folder };
    Kind kind = ReadFile;
    QString title;
    QString suggested; // the folder or file the dialog starts at
    QString filter;    // "Parts lists (*.csv *.tsv *.txt)"; unused for a folder
};

// The path the user chose; empty when the dialog was cancelled.
QString AskPath(QWidget* parent, const PathQuestion& question);

} // namespace korvan::ui
