#pragma once

#include <QFont>
#include <QRegion>

class QWidget;

namespace korvan::ui {

// The windows' font: the classic sans font their layout was drawn for, or one
// with the same letter widths (Liberation Sans has Arial's); any sans font
// after those.
QFont WindowFont(double points);

// The part of `widget` that its window shows: its rectangle less what the
// widgets stacked in front of it cover, in the widget's coordinates.
QRegion VisiblePart(const QWidget& widget);

// Makes the font of a label or button smaller by half points, down to 6
// points, until its caption, as the widget wraps and aligns it, lies wholly in
// the visible part of its box. Fonts wider than the one a layout was drawn
// for would otherwise run under the next control or be cut at the edge.
void FitCaption(QWidget& widget);

} // namespace korvan::ui
