/*
 * Carries a label printout from the choice of a format to the print preview. A run ends early when
 * the layout is not processed or is refused, when the format question is cancelled, or when the
 * answer names no format. The question and the preview go through hooks that callers can replace.
 * loadKept has to come before run for the kept format to be proposed and for a new choice to reach
 * the disk.
 */
#include "ui/commands/LabelsCommand.h"

#include "output/LabelFormat.h"
#include "output/PictureNames.h"
#include "output/PieceLabels.h"
#include "output/PrintPage.h"
#include "output_qt/PaintLabels.h"
#include "shared/FileAccess.h"
#include "ui/widgets/MessageBox.h"

#include <QInputDialog>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStringList>
#include <fstream>

namespace korvan::ui {

namespace {

QString AskFormat(QWidget* parent, const QString& current) {
    QStringList names;
    for (const char* name : LabelFormatNames)
        names << QString::fromLatin1(name);
    // A custom size such as 3x8x10 is not among the names, so it is added; indexOf would otherwise
    // give -1 and the box would not open on it.
    if (!names.contains(current))
        names << current;
    bool chosen = false;
    const QString answer = QInputDialog::getItem(
        parent, QStringLiteral("Print labels"),
        QStringLiteral("Label format (or COLUMNSxROWSxMARGIN, such as 3x8x10):"), names,
        static_cast<int>(names.indexOf(current)), true, &chosen);
    // A blank answer trims to an empty string, which run takes as a cancel.
    return chosen ? answer.trimmed() : QString();
}

void ShowPreview(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter*)>& paint) {
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print labels"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
    dialog.exec();
}

} // namespace

LabelsCommand::Hooks LabelsCommand::SystemHooks() {
    return {AskFormat, ShowPreview};
}

LabelsCommand::LabelsCommand(Workspace& workspace, QWidget* parent, Hooks hooks)
    : workspace_(workspace), parent_(parent), hooks_(std::move(hooks)),
      format_(QString::fromLatin1(DefaultLabelFormat)) {}

void LabelsCommand::loadKept(const std::filesystem::path& startDir) {
    keptFile_ = startDir / KeptFileName;
    std::ifstream file(keptFile_);
    std::string name;
    // A file that names no format is left as it is; the next choice replaces it.
    if (std::getline(file, name) && LabelFormatNamed(name))
        format_ = QString::fromStdString(name);
}

void LabelsCommand::keep(const QString& format) {
    // Set before the file is written, so that the choice holds for this session even when the
    // write fails or loadKept has given no path.
    format_ = format;
    if (keptFile_.empty())
        return;
    if (const auto problem = ReplaceFileSafely(keptFile_, format.toStdString() + "\n"))
        MessageBox::critical(parent_, QStringLiteral("Cannot keep the label format in %1: %2.")
                                          .arg(QString::fromStdString(PathText(keptFile_)),
                                               QString::fromStdString(*problem)));
}

void LabelsCommand::run() {
    const Layout& layout = workspace_.layout;
    if (!layout.processed())
        return;
    if (const auto refusal = CheckPrintable(layout)) {
        MessageBox::critical(parent_, *refusal);
        return;
    }
    const QString answer = hooks_.askFormat(parent_, format_);
    if (answer.isEmpty())
        return;
    // Looked up before keep, so that a mistyped name never replaces the kept one.
    const auto format = LabelFormatNamed(answer.toStdString());
    if (!format) {
        MessageBox::critical(parent_,
                             QStringLiteral("The label format \"%1\" is not known. "
                                            "Give one of %2.")
                                 .arg(answer, QString::fromStdString(LabelFormatChoices())));
        return;
    }
    // Kept before the preview opens, so the choice stays even if nothing is printed.
    keep(answer);
    const std::vector<PieceLabel> labels =
        PieceLabels(layout, PictureStem(workspace_.settings.DataFilePath));
    QPrinter printer(QPrinter::HighResolution);
    SetLabelPage(printer, *format);
    printer.setFullPage(true);
    // The function borrows the format and labels of this call, so a preview hook must finish with
    // it before returning, as ShowPreview does by blocking in exec.
    hooks_.preview(parent_, printer, [&](QPrinter* device) {
        // The dialog may ask for its pages more than once; each request gets a painter of its own,
        // which ends with the call.
        QPainter painter(device);
        PaintLabels(painter, *device, *format, labels);
    });
}

} // namespace korvan::ui
