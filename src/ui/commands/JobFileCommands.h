#pragma once

#include "shared/UserMessage.h"
#include "ui/widgets/PathQuestion.h"

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

class QWidget;

namespace korvan::ui {

class WindowJob;

// File > Save job and Save job as... and the question before a job with
// unsaved changes would be replaced or the program ends: save, discard or
// cancel. A job file's name always ends in .kvj, so a save never replaces a
// parts list or layout file of the same name.
class JobFileCommands {
public:
    JobFileCommands(WindowJob& job, QWidget* parent);

    // Asks for a path in the desktop's file dialog.
    std::function<QString(QWidget* parent, const PathQuestion& question)> askPath = AskPath;
    // Why a job file may not go to this path (it is the file the plate list
    // was read from); nothing when it may.
    std::function<std::optional<UserMessage>(const std::filesystem::path&)> refuseTarget;
    // Where the dialog starts when the job has no file yet.
    std::function<QString()> suggestedPath;
    // Tells the user what was saved.
    std::function<void(const QString&)> showMessage;

    // True when the job may be replaced: it has nothing unsaved, or the user
    // saved it or chose to discard the changes.
    bool mayReplaceJob();
    // Save job: to its file, or asked for one without. True once saved.
    bool save();
    // Save job as...: true once saved.
    bool saveAs();
    // Open job...: the path chosen, empty when cancelled.
    QString askOpenPath();

    // The name with .kvj added when it does not end so.
    static QString JobFilePath(const QString& path);

private:
    bool saveTo(const QString& path);

    WindowJob& job_;
    QWidget* parent_;
};

} // namespace korvan::ui
