/*
 * Maps each kind of question to one of Qt's static file dialogs, which block until the user has
 * chosen or cancelled.
 */
#include "ui/widgets/PathQuestion.h"

#include <QFileDialog>

namespace korvan::ui {

QString AskPath(QWidget* parent, const PathQuestion& question) {
    switch (question.kind) {
    case PathQuestion::ReadFile:
        return QFileDialog::getOpenFileName(parent, question.title, question.suggested,
                                            question.filter);
    case PathQuestion::WriteFile:
        return QFileDialog::getSaveFileName(parent, question.title, question.suggested,
                                            question.filter);
    case PathQuestion::Folder:
        return QFileDialog::getExistingDirectory(parent, question.title, question.suggested);
    }
    // Reached only when kind holds none of the three values; callers see the same empty path as
    // after a cancel.
    return {};
}

} // namespace korvan::ui
