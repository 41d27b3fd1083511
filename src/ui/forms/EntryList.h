#pragma once

#include <QListWidget>

namespace korvan::ui {

// A list of the open and save dialogs in which a double-click or Enter on an
// entry chooses it; typing an entry's first letters moves to it.
class EntryList : public QListWidget {
    Q_OBJECT

protected:
    explicit EntryList(QWidget* parent);

    // The entry double-clicked or under Enter; null when there is none.
    virtual void choose(const QListWidgetItem* item) = 0;

    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace korvan::ui
