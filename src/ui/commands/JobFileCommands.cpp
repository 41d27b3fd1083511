/*
 * Saves the window's job and guards its unsaved changes. save() and saveAs() both end in saveTo(),
 * where the target is checked, the file written and the outcome told. Their result tells
 * mayReplaceJob() whether the job may go.
 */
#include "ui/commands/JobFileCommands.h"

#include "files/JobFile.h"
#include "ui/forms/PathJoin.h"
#include "ui/job/WindowJob.h"
#include "ui/widgets/MessageBox.h"

#include <QDir>
#include <QFileInfo>

namespace korvan::ui {

namespace {
const char* const JobFilter = "Job files (*.kvj);;All files (*)";
} // namespace

JobFileCommands::JobFileCommands(WindowJob& job, QWidget* parent) : job_(job), parent_(parent) {}

bool JobFileCommands::mayReplaceJob() {
    if (!job_.isModified()) {
        return true;
    }
    const QString which = job_.path().empty() ? QStringLiteral("The job in the window")
                                              : QStringLiteral("The job %1").arg(job_.name());
    const QString text =
        QStringLiteral("%1 has changes that are not saved.\r\n\r\n"
                       "Save keeps them in a job file; Discard drops them; Cancel goes back "
                       "to the job.")
            .arg(which);
    switch (MessageBox::saveQuestion(parent_, text)) {
    case MessageBox::Ok:
        // A save that fails, or whose file dialog is cancelled, gives false, so the unsaved job
        // stays in the window.
        return save();
    case MessageBox::All: // Discard
        return true;
    // Any other answer counts as Cancel.
    default:
        return false;
    }
}

bool JobFileCommands::save() {
    if (job_.path().empty()) {
        return saveAs();
    }
    return saveTo(FromFilesystemPath(job_.path()));
}

bool JobFileCommands::saveAs() {
    // The suggestion is used only for a job without a file, and only when the callback is set.
    const QString start =
        job_.path().empty() && suggestedPath ? suggestedPath() : FromFilesystemPath(job_.path());
    const QString path = askPath(parent_, {PathQuestion::WriteFile, QStringLiteral("Save job"),
                                           start, QString::fromLatin1(JobFilter)});
    // An empty path means the dialog was cancelled, and nothing is written.
    return !path.isEmpty() && saveTo(JobFilePath(path));
}

// Only asks: the job in the window is left as it is. The dialog starts in the folder of the job's
// file, or in the current folder without one.
QString JobFileCommands::askOpenPath() {
    const QString start = job_.path().empty() ? QDir::currentPath()
                                              : QFileInfo(FromFilesystemPath(job_.path())).path();
    return askPath(parent_, {PathQuestion::ReadFile, QStringLiteral("Open job"), start,
                             QString::fromLatin1(JobFilter)});
}

// The extension is added, not swapped: "desk.txt" becomes "desk.txt.kvj".
QString JobFileCommands::JobFilePath(const QString& path) {
    return IsJobFileName(PathBytes(path)) ? path : path + QString::fromLatin1(JobFileExtension);
}

bool JobFileCommands::saveTo(const QString& path) {
    const std::filesystem::path file = ToFilesystemPath(path);
    // Asked before anything is written, and for a plain save as well as for a new name.
    if (refuseTarget) {
        if (const auto refusal = refuseTarget(file)) {
            MessageBox::critical(parent_, *refusal);
            return false;
        }
    }
    if (const auto failure = job_.save(file)) {
        MessageBox::critical(parent_, *failure);
        return false;
    }
    if (showMessage) {
        showMessage(QStringLiteral("Job saved: %1").arg(ReadablePath(path)));
    }
    return true;
}

} // namespace korvan::ui
