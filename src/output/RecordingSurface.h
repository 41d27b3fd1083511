#pragma once

#include "DrawingSurface.h"

#include <functional>
#include <string>
#include <vector>

namespace korvan {

// Keeps every drawing call, so that a window can repaint its drawing and
// tests can read the coordinates back.
class RecordingSurface : public DrawingSurface {
public:
    static constexpr float DefaultLineHeight = 195;

    struct Call {
        enum Kind { Clear, Line, LineBy, SetPosition, Print, SetInk, Fill } kind;
        PointF a; // from / offset / position; for Print the position it was printed at
        PointF b; // to (Line), the position after a LineBy; width and height (Fill)
        std::string text;
        Ink ink = Ink::Plain; // SetInk and Fill
        bool operator==(const Call&) const = default;
    };

    // Measures a text's width in twips, as the surface the drawing is shown on
    // would.
    using Measure = std::function<float(const std::string&)>;

    // A text line is taken to be `lineHeight` twips high: after print() the
    // position moves down by that much. Without `measure`, texts are as wide
    // as EstimatedTextWidth says.
    explicit RecordingSurface(float lineHeight = DefaultLineHeight, Measure measure = {})
        : lineHeight_(lineHeight), measure_(std::move(measure)) {}

    // Measures as the surface the drawing will be shown on: a window's font.
    void setMetrics(float lineHeight, Measure measure) {
        lineHeight_ = lineHeight;
        measure_ = std::move(measure);
    }

    void clear() override;
    void line(PointF from, PointF to) override;
    void lineBy(float dx, float dy) override;
    void setPosition(PointF position) override;
    PointF position() const override { return position_; }
    void print(const std::string& text) override;
    void setInk(Ink ink) override;
    void fill(PointF topLeft, float width, float height, Ink ink) override;
    float textWidth(const std::string& text) const override;
    float lineHeight() const override { return lineHeight_; }

    // Calls since the last clear(), that clear() included as the first call.
    const std::vector<Call>& calls() const { return calls_; }
    // Makes the same calls again on another surface, in the same order.
    void replay(DrawingSurface& target) const;

private:
    std::vector<Call> calls_;
    PointF position_;
    float lineHeight_;
    Measure measure_;
};

} // namespace korvan
