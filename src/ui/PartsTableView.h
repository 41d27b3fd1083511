#pragma once

#include <QTableView>

namespace korvan::ui {

// A table typed into as a spreadsheet is: typing starts editing the current
// cell, Enter stores the value and goes down a row, Tab stores it and goes to
// the next cell, and Enter on a cell that is not being edited goes down too.
class PartsTableView : public QTableView {
    Q_OBJECT

public:
    explicit PartsTableView(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void goDown();
};

} // namespace korvan::ui
