#pragma once

#include "engine/Layout.h"
#include "engine/ProgressSink.h"
#include "output/RecordingSurface.h"

#include <QFrame>
#include <functional>

namespace korvan::ui {

// The layout preview box. What is drawn into it is recorded and painted again
// whenever the box needs repainting, so the drawing stays until the next one.
// Light lines (the window-background colour) on the dark window-frame colour,
// which in Qt's palettes is the window-text colour: it contrasts with the base
// colour in light and dark schemes alike.
class PreviewBox : public QFrame {
    Q_OBJECT

public:
    explicit PreviewBox(QWidget* parent);

    // Draws a freshly processed layout master plate after master plate,
    // asking readyForNext before each further one.
    void drawLayout(const Layout& layout, const std::function<bool()>& readyForNext,
                    ProgressSink* progress);
    // Shows another master plate of the last layout drawn (1 ... SheetCount).
    bool showSheet(int sheet);
    int shownSheet() const { return sheet_; }

    const RecordingSurface& drawing() const { return drawing_; }
    QColor drawingColour() const;
    QColor backgroundColour() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    RecordingSurface drawing_;
    const Layout* layout_ = nullptr;
    int sheet_ = 0;
};

} // namespace korvan::ui
