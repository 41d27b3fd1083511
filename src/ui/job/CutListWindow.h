#pragma once

#include "engine/Layout.h"

#include <QDialog>
#include <functional>

class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace korvan::ui {

class CutDrawing;

// The "Cut list" window: the cut list of the master plate chosen, in saw
// order (with the numbers of the master plates cut alike), beside a drawing
// of it with each of its cuts numbered where the saw runs. Save writes the
// whole layout's list as text; Print prints every distinct master plate's
// drawing and list on the printer and pages chosen.
class CutListWindow : public QDialog {
    Q_OBJECT

public:
    explicit CutListWindow(QWidget* parent);

    // Shows the cut list of `layout` cut with `kerf`, from the first master plate.
    void showLayout(const Layout& layout, double kerf);
    // The same without showing the window: a new layout while it is open.
    void setLayout(const Layout& layout, double kerf);
    // Draws master plate `sheet` (1 ... SheetCount) and shows its cut list.
    void showSheet(int sheet);

    // Save and Print: the main window asks where and writes or prints the list.
    std::function<void()> onSave, onPrint;

    QPlainTextEdit* list() const { return List; }
    CutDrawing* drawing() const { return Drawing; }
    QSpinBox* sheet() const { return Sheet; }

private:
    const Layout* layout_ = nullptr;
    double kerf_ = 0;
    QSpinBox* Sheet = nullptr;      // master plate drawn
    CutDrawing* Drawing = nullptr;  // the master plate with its numbered cuts
    QPlainTextEdit* List = nullptr; // the cut list of the master plate drawn
    QPushButton* Save = nullptr;    // writes the cut list as a text file
    QPushButton* Print = nullptr;   // prints the drawings and cut lists
    QPushButton* Close = nullptr;   // closes the window
};

} // namespace korvan::ui
