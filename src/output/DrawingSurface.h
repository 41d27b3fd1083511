#pragma once

#include <string>

namespace korvan {

struct PointF {
    float x = 0;
    float y = 0;
    bool operator==(const PointF&) const = default;
};

// What the compositions draw on: a box or page measured in twips, origin at the
// top-left, X to the right, Y downwards, with a current position.
class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    // Clears the drawing; the current position returns to (0, 0).
    virtual void clear() = 0;
    // A line between two points; the current position becomes `to`.
    virtual void line(PointF from, PointF to) = 0;
    // A line from the current position by an offset; the position moves to its end.
    virtual void lineBy(float dx, float dy) = 0;
    virtual void setPosition(PointF position) = 0;
    virtual PointF position() const = 0;
    // Text with its top-left corner at the current position; afterwards the
    // position is at X = 0 at the start of the next text line.
    virtual void print(const std::string& text) = 0;
};

} // namespace korvan
