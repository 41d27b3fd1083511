#pragma once

#include "output/RecordingSurface.h"

#include <QWidget>

namespace korvan::ui {

// The print window's page at its printed size: white, with the page's drawing
// painted again on every repaint. The print window shows it in a scrolling
// view, so a page taller than the screen can still be seen whole.
class PrintPageView : public QWidget {
    Q_OBJECT

public:
    PrintPageView(const RecordingSurface& drawing, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const RecordingSurface& drawing_;
};

} // namespace korvan::ui
