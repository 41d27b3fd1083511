#pragma once

#include <QFont>
#include <QRegion>
#include <initializer_list>

class QWidget;

namespace korvan::ui {

// The windows' font: the classic sans font their layout was drawn for, or one
// with the same letter widths (Liberation Sans has Arial's); any sans font
// after those.
QFont WindowFont(double points);

// The part of `widget` that its window shows: its rectangle less what the
// widgets stacked in front of it cover, in the widget's coordinates.
QRegion VisiblePart(const QWidget& widget);

// The largest size, from the widget's font size down by half points to 6
// points, at which its caption (a label's or a push button's text, as the
// widget wraps and aligns it) lies wholly in the visible part of its box.
// Fonts wider than the one a layout was drawn for would otherwise run under
// the next control or be cut at the edge.
double FittingPoints(const QWidget& widget);

// Gives captions of one kind (the buttons, the headings) the smallest of
// their fitting sizes, so that they stay alike.
void FitCaptions(std::initializer_list<QWidget*> alike);

} // namespace korvan::ui
