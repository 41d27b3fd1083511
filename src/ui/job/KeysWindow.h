#pragma once

#include <QDialog>
#include <vector>

class QPushButton;
class QTableWidget;

namespace korvan::ui {

// The "Keys" window: every key of the main window and what it does, the
// function keys of the buttons and the keys of the menus alike.
class KeysWindow : public QDialog {
    Q_OBJECT

public:
    explicit KeysWindow(QWidget* parent);

    // The keys and what each does, in the order the window lists them.
    struct Entry {
        const char* key;
        const char* command;
    };
    static const std::vector<Entry>& Entries();

    QTableWidget* list() const { return List; }

private:
    QTableWidget* List = nullptr; // one row per key: the key, what it does
    QPushButton* OK = nullptr;    // closes the window
};

} // namespace korvan::ui
