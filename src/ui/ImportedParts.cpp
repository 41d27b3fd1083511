#include "ImportedParts.h"

#include "MessageBox.h"
#include "PathJoin.h"
#include "PlateGrid.h"
#include "plates/PartLabels.h"
#include "report/PieceBands.h"

#include <algorithm>

namespace korvan::ui {

namespace {

bool AnyName(const PartLabels& labels) {
    return std::any_of(labels.names.begin(), labels.names.end(),
                       [](const std::string& name) { return !name.empty(); });
}

bool AnyGrain(const PartLabels& labels) {
    return std::find(labels.grain.begin(), labels.grain.end(), Grain::Fixed) != labels.grain.end();
}

} // namespace

ImportedParts::ImportedParts(Workspace& workspace, PlateGrid& grid, QObject* parent)
    : QObject(parent), workspace_(workspace), grid_(grid) {
    // Every value shown in the grid is the plate list's: a changed text is a
    // changed plate row. A changed tooltip is not.
    connect(grid_.model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole)) {
                    follow();
                }
            });
}

void ImportedParts::take(PartsList list, std::filesystem::path source, PartsListLosses losses) {
    list_ = std::move(list);
    source_ = std::move(source);
    losses_ = std::move(losses);
    follow();
}

void ImportedParts::forget() {
    list_ = {};
    source_.clear();
    losses_ = {};
    follow();
}

void ImportedParts::follow() {
    workspace_.labels = KeptLabels(list_, workspace_.plates);
    for (int row = 0; row < grid_.rowCount(); ++row) {
        const QString tip = rowTip(row);
        for (int column = 0; column < grid_.columnCount(); ++column) {
            grid_.item(row, column)->setToolTip(tip);
        }
    }
}

QString ImportedParts::rowTip(int row) const {
    const PartLabels& labels = workspace_.labels;
    QStringList lines;
    if (!labels.name(row).empty()) {
        lines << QString::fromStdString(labels.name(row));
    }
    if (!labels.mayTurn(row)) {
        lines << QStringLiteral("Grain: never turned");
    }
    if (const std::string edges = EdgesText(labels.banding.edgesOf(row)); !edges.empty()) {
        lines << QStringLiteral("Edges: ") + QString::fromStdString(edges);
    }
    return lines.join(QLatin1Char('\n'));
}

bool ImportedParts::confirmLayoutSave(QWidget* parent) const {
    QStringList held;
    if (AnyName(workspace_.labels)) {
        held << QStringLiteral("part names");
    }
    if (AnyGrain(workspace_.labels)) {
        held << QStringLiteral("grain");
    }
    if (!workspace_.labels.banding.empty()) {
        held << QStringLiteral("edge bands");
    }
    if (held.isEmpty()) {
        return true;
    }
    const QString last = held.takeLast();
    const QString what =
        held.isEmpty() ? last : held.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
    const QString text =
        QStringLiteral("The plate list holds the %1 of a parts list.\r\n"
                       "A layout file keeps quantities and sizes only, so they will not be in "
                       "that file.\r\n\r\n"
                       "OK saves the layout file without them; Cancel stops, so that you can "
                       "keep them with File, Save as parts list.")
            .arg(what);
    return MessageBox::question(parent, text) == MessageBox::Ok;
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
    const QString text =
        QStringLiteral("The parts list %1 holds what the plate list has no place for: %2.\r\n"
                       "The new parts list %3 will not have it; %1 stays as it is.\r\n\r\n"
                       "OK saves the new list without it; Cancel stops.")
            .arg(ReadablePath(FromFilesystemPath(source_)), lost.join(QStringLiteral(", and ")),
                 ReadablePath(target));
    return MessageBox::question(parent, text) == MessageBox::Ok;
}

} // namespace korvan::ui
