/*
 * Builds the questions asked before a save that would drop something, and turns the button pressed
 * into what the caller does next. take and forget set the source path and its losses together, so
 * the two describe the same import. The check before a parts list is written reads that pair,
 * while the one before a layout file is static and goes by the job alone. Both only return an
 * answer, and with nothing to lose they give the go-ahead without a message.
 */
#include "ui/job/ImportedParts.h"

#include "files/JobLosses.h"
#include "ui/forms/PathJoin.h"
#include "ui/widgets/MessageBox.h"

#include <algorithm>

namespace korvan::ui {

namespace {

// "part names", "part names and grain", "part names, grain and stock".
QString Listed(const std::vector<std::string>& words) {
    QStringList items;
    for (const std::string& word : words) {
        items << QString::fromStdString(word);
    }
    // The vector must hold at least one word, because takeLast needs an item to take;
    // confirmLayoutSave returns before the call when nothing is lost. With the last word taken
    // off, the rest are joined by commas: a, b, c becomes "a, b and c".
    const QString last = items.takeLast();
    return items.isEmpty() ? last
                           : items.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

} // namespace

ImportedParts::ImportedParts(QObject* parent) : QObject(parent) {}

void ImportedParts::take(std::filesystem::path source, PartsListLosses losses) {
    source_ = std::move(source);
    losses_ = std::move(losses);
}

void ImportedParts::forget() {
    source_.clear();
    losses_ = {};
}

ImportedParts::LayoutSave ImportedParts::confirmLayoutSave(QWidget* parent, const Job& job) {
    const std::vector<std::string> lost = LayoutFileLosses(job);
    if (lost.empty()) {
        return LayoutSave::Layout;
    }
    const QString text =
        QStringLiteral("The job holds %1 beyond the plate list.\r\n"
                       "A layout file keeps quantities and sizes only, so they will not be in "
                       "that file.\r\n\r\n"
                       "OK saves the layout file without them; Save job keeps everything in a "
                       "job file instead; Cancel stops.")
            .arg(Listed(lost));
    switch (MessageBox::questionWithAll(parent, text, QStringLiteral("Save &job"))) {
    case MessageBox::Ok:
        return LayoutSave::Layout;
    case MessageBox::All:
        return LayoutSave::Job;
    // Cancel lands here, so a layout or job file is chosen only by its own button.
    default:
        return LayoutSave::Nothing;
    }
}

bool ImportedParts::confirmPartsListSave(QWidget* parent, const QString& target) const {
    if (source_.empty() || losses_.empty()) {
        return true;
    }
    QStringList lost;
    if (!losses_.columns.empty()) {
        QStringList words;
        for (const std::string& column : losses_.columns) {
            words << QStringLiteral("\"%1\"").arg(QString::fromStdString(column));
        }
        lost << (words.size() == 1 ? QStringLiteral("the column %1")
                                   : QStringLiteral("the columns %1"))
                    .arg(words.join(QStringLiteral(", ")));
    }
    if (losses_.roundedSizes > 0) {
        lost << (losses_.roundedSizes == 1
                     ? QStringLiteral("1 size with a fraction of a mm, rounded to whole mm")
                     : QStringLiteral("%1 sizes with fractions of a mm, rounded to whole mm")
                           .arg(losses_.roundedSizes));
    }
    // One arg call fills all places in a single pass, so a path or column name that itself
    // contains %1 or %2 is shown unchanged. The source path fills both places marked %1.
    const QString text =
        QStringLiteral("The parts list %1 holds what the plate list has no place for: %2.\r\n"
                       "The new parts list %3 will not have it; %1 stays as it is.\r\n\r\n"
                       "OK saves the new list without it; Cancel stops.")
            .arg(ReadablePath(FromFilesystemPath(source_)), lost.join(QStringLiteral(", and ")),
                 ReadablePath(target));
    return MessageBox::question(parent, text) == MessageBox::Ok;
}

} // namespace korvan::ui
