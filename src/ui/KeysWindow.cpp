#include "KeysWindow.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace korvan::ui {

const std::vector<KeysWindow::Entry>& KeysWindow::Entries() {
    static const std::vector<Entry> entries = {
        {"F1", "HELP: the help window"},
        {"F2", "OPEN: open a layout file, a job file or a parts list"},
        {"F3", "SAVE: save the plate list and settings as a layout file"},
        {"F4", "PROCESS: place the plates"},
        {"F5", "PRINT: print the layout shown"},
        {"F6", "Fewest sheets: place the plates on as few master plates as found"},
        {"F7", "Cut list of the layout shown, with a drawing of each master plate"},
        {"F8", "Summary of the layout shown"},
        {"F9", "Import a parts list (CSV, TSV)"},
        {"F10", "EXIT: save the settings and end"},
        {"Esc", "Stop the search for fewest sheets and offer the best layout it found"},
        {"Ctrl+O", "Open a job file"},
        {"Ctrl+S", "Save the job in its job file"},
        {"Ctrl+Shift+S", "Save the job in another job file"},
        {"Ctrl+Z", "Undo the last change of the parts"},
        {"Ctrl+Y", "Redo the change undone last"},
        {"Ctrl+L", "Save the plate list as a parts list (CSV)"},
        {"Ctrl+T", "Parts: the job's whole parts table"},
        {"Ctrl+C, Ctrl+V", "In the Parts window: copy the cells chosen, paste cells copied from "
                           "a spreadsheet at the current one"},
        {"Ctrl+E", "Export the layout shown as PDF"},
        {"Ctrl+Shift+Page Up", "First master plate"},
        {"Ctrl+Page Up", "Previous master plate"},
        {"Ctrl+Page Down", "Next master plate"},
        {"Ctrl+Shift+Page Down", "Last master plate"},
        {"Page Up, Page Down", "Previous, next master plate (in the preview)"},
        {"Ctrl+K", "This list of keys"},
        {"0-9", "In the grid: start typing the cell's number"},
        {"Enter", "In the grid: store the number, go to the next cell; in a setting: "
                  "go to the next setting"},
        {"Tab, Shift+Tab", "Next, previous control"},
        {"Alt+F, Alt+E, Alt+L, Alt+H", "The File, Edit, Layout and Help menus"},
    };
    return entries;
}

KeysWindow::KeysWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("KeysWindow"));
    setWindowTitle(QStringLiteral("Korvan keys"));
    const auto& entries = Entries();
    List = new QTableWidget(static_cast<int>(entries.size()), 2, this);
    List->setObjectName(QStringLiteral("List"));
    List->setHorizontalHeaderLabels({QStringLiteral("Key"), QStringLiteral("Command")});
    List->verticalHeader()->hide();
    List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int row = 0; row < static_cast<int>(entries.size()); ++row) {
        const Entry& entry = entries[static_cast<std::size_t>(row)];
        List->setItem(row, 0, new QTableWidgetItem(QString::fromLatin1(entry.key)));
        List->setItem(row, 1, new QTableWidgetItem(QString::fromLatin1(entry.command)));
    }
    List->resizeColumnsToContents();
    List->horizontalHeader()->setStretchLastSection(true);
    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setDefault(true);
    connect(OK, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(List);
    layout->addWidget(OK);
    // Every row and both columns in sight without scrolling.
    const int width = List->horizontalHeader()->length() + 2 * List->frameWidth() + 24;
    const int height = List->horizontalHeader()->height() + List->verticalHeader()->length() +
                       2 * List->frameWidth();
    List->setMinimumSize(std::max(width, 520), height);
}

} // namespace korvan::ui
