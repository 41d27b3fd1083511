#pragma once

#include "engine/Layout.h"

#include <QDialog>

class QPlainTextEdit;

namespace korvan::ui {

// The "Summary" window: the figures of the layout shown, as the command
// line's summary gives them - master plates, identical sheets grouped,
// covered and waste area, the largest offcut.
class SummaryWindow : public QDialog {
    Q_OBJECT

public:
    explicit SummaryWindow(QWidget* parent);

    // Shows the summary of `layout` cut with `kerf`.
    void showLayout(const Layout& layout, double kerf);
    // The same without showing the window: a new layout while it is open.
    void setLayout(const Layout& layout, double kerf);

    QPlainTextEdit* text() const { return Text; }

private:
    void fitWidestLine();

    QPlainTextEdit* Text = nullptr; // the summary
};

} // namespace korvan::ui
