#pragma once

#include <QTableWidget>

namespace korvan::ui {

// The plate grid: 101 rows of three cells without headings. It never edits a
// cell by itself; every character key typed into it is handed to its owner,
// while the arrow keys, Tab and the mouse move the current cell and the focus
// as usual.
class PlateGrid : public QTableWidget {
    Q_OBJECT

public:
    PlateGrid(int rows, int columns, QWidget* parent);

    void setCellText(int row, int column, const QString& text);
    QString cellText(int row, int column) const;

signals:
    void characterTyped(QChar character);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace korvan::ui
