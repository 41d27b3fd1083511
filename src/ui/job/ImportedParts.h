#pragma once

#include "files/Job.h"
#include "files/PartsListLosses.h"

#include <QObject>
#include <QString>
#include <filesystem>

class QWidget;

namespace korvan::ui {

// The parts list last imported: its file and what that holds beyond the
// job's parts, so that a list or layout file saved from the window can first
// say what it will lack.
class ImportedParts : public QObject {
    Q_OBJECT

public:
    explicit ImportedParts(QObject* parent);

    // A parts list was read from `source`, which holds `losses` beyond the
    // job's parts.
    void take(std::filesystem::path source = {}, PartsListLosses losses = {});
    // A layout or job file was opened: no parts list stands behind the job.
    void forget();

    // What SAVE does with a job that holds more than a layout file keeps.
    enum class LayoutSave { Layout, Job, Nothing };
    // Before a layout file is written from `job`: when the job holds what a
    // layout file has no place for, says what will be lost and offers Save
    // job instead.
    static LayoutSave confirmLayoutSave(QWidget* parent, const Job& job);
    // Before the plate list is saved as a parts list to `target`: says what
    // the imported list holds that the new one will not (columns Korvan does
    // not read, fractions of a mm); true to write anyway.
    bool confirmPartsListSave(QWidget* parent, const QString& target) const;

    // The file the plate list was imported from; empty when a layout or job
    // file was opened since.
    const std::filesystem::path& source() const { return source_; }

private:
    std::filesystem::path source_;
    PartsListLosses losses_;
};

} // namespace korvan::ui
