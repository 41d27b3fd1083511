#pragma once

#include "output/DrawingSurface.h"

#include <QColor>
#include <QFont>

class QPainter;

namespace korvan {

// Draws on a QPainter: twips become device units through the device's logical
// DPI; lines are solid, one pixel wide on screens (cosmetic), in the given
// colour; text in the given font. On printers and in PDF, lines and text stay
// vector. clear() fills with the background colour.
class PainterSurface : public DrawingSurface {
public:
    PainterSurface(QPainter& painter, QColor foreground, QColor background, QFont font);
    // ...
};

} // namespace korvan
