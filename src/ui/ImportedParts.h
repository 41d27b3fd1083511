#pragma once

#include "engine/Workspace.h"
#include "files/PartsListLosses.h"
#include "plates/Parts.h"

#include <QObject>
#include <QString>
#include <filesystem>

class QWidget;

namespace korvan::ui {

class PlateGrid;

// The parts list last imported, as far as the grid still holds it: the
// workspace's names and grain follow every change of the plate list (a row
// edited away loses its part's name and grain, a sorted row keeps them), and
// each row of a named part or one with grain shows them as its tooltip. It
// also knows the list's file and what that holds beyond the plate list.
class ImportedParts : public QObject {
    Q_OBJECT

public:
    ImportedParts(Workspace& workspace, PlateGrid& grid, QObject* parent);

    // A parts list was read into the plate list from `source`, which holds
    // `losses` beyond it.
    void take(PartsList list, std::filesystem::path source = {}, PartsListLosses losses = {});
    // A layout file was read into the plate list: it names no part.
    void forget();

    // Before a layout file is written from a plate list that names parts or
    // has grain: says that the file will not keep them; true to write anyway.
    bool confirmLayoutSave(QWidget* parent) const;
    // Before the plate list is saved as a parts list to `target`: says what
    // the imported list holds that the new one will not (columns Korvan does
    // not read, fractions of a mm); true to write anyway.
    bool confirmPartsListSave(QWidget* parent, const QString& target) const;

    // The file the plate list was imported from; empty when a layout file
    // was opened since.
    const std::filesystem::path& source() const { return source_; }

    // The tooltip of a plate row: its part's name and grain, empty when it
    // has neither.
    QString rowTip(int row) const;

private:
    void follow();

    Workspace& workspace_;
    PlateGrid& grid_;
    PartsList list_;
    std::filesystem::path source_;
    PartsListLosses losses_;
};

} // namespace korvan::ui
