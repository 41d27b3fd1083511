#pragma once

#include "DrawingSurface.h"

#include <string>
#include <vector>

namespace korvan {

// Keeps every drawing call, so that a window can repaint its drawing and
// tests can read the coordinates back.
class RecordingSurface : public DrawingSurface {
public:
    static constexpr float DefaultLineHeight = 195;

    struct Call {
        enum Kind { Clear, Line, LineBy, SetPosition, Print } kind;
        PointF a; // from / offset / position; for Print the position it was printed at
        PointF b; // to (Line), the position after a LineBy
        std::string text;
        bool operator==(const Call&) const = default;
    };

    // A text line is taken to be `lineHeight` twips high: after print() the
    // position moves down by that much.
    explicit RecordingSurface(float lineHeight = DefaultLineHeight) : lineHeight_(lineHeight) {}

    void clear() override;
    void line(PointF from, PointF to) override;
    void lineBy(float dx, float dy) override;
    void setPosition(PointF position) override;
    PointF position() const override { return position_; }
    void print(const std::string& text) override;

    // Calls since the last clear(), that clear() included as the first call.
    const std::vector<Call>& calls() const { return calls_; }
    // Makes the same calls again on another surface, in the same order.
    void replay(DrawingSurface& target) const;

private:
    std::vector<Call> calls_;
    PointF position_;
    float lineHeight_;
};

} // namespace korvan
