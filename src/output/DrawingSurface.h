#pragma once

#include <string>

namespace korvan {

struct PointF {
    float x = 0;
    float y = 0;
    bool operator==(const PointF&) const = default;
};

// What a line or a filled area is drawn in: the surface's own colour, the
// saw's colour for the cuts of a cut drawing, or the shade of a piece and the
// paper under a cut's number.
enum class Ink { Plain, Cut, PieceShade, Paper };

// The width a text of this many bytes takes in the output font when nothing
// measures it: about the width of a digit at 8 points, in twips.
float EstimatedTextWidth(const std::string& text);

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

    // The ink of the lines and texts that follow; Plain until changed. A
    // surface with one colour only ignores it.
    virtual void setInk(Ink) {}
    // A rectangle filled in `ink`, under what is drawn after it.
    virtual void fill(PointF /*topLeft*/, float /*width*/, float /*height*/, Ink /*ink*/) {}
    // How wide and how high a text line is, in twips, so that a composition
    // can keep its texts inside their boxes.
    virtual float textWidth(const std::string& text) const { return EstimatedTextWidth(text); }
    virtual float lineHeight() const { return 195; }
};

} // namespace korvan
