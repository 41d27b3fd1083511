#include "RecordingSurface.h"

namespace korvan {

void RecordingSurface::clear() {
    calls_.clear();
    position_ = {};
    calls_.push_back({Call::Clear, {}, {}, {}});
}

void RecordingSurface::line(PointF from, PointF to) {
    position_ = to;
    calls_.push_back({Call::Line, from, to, {}});
}

void RecordingSurface::lineBy(float dx, float dy) {
    position_ = {position_.x + dx, position_.y + dy};
    calls_.push_back({Call::LineBy, {dx, dy}, position_, {}});
}

void RecordingSurface::setPosition(PointF position) {
    position_ = position;
    calls_.push_back({Call::SetPosition, position, {}, {}});
}

void RecordingSurface::print(const std::string& text) {
    calls_.push_back({Call::Print, position_, {}, text});
    position_ = {0, position_.y + lineHeight_};
}

void RecordingSurface::setInk(Ink ink) {
    calls_.push_back({Call::SetInk, {}, {}, {}, ink});
}

void RecordingSurface::fill(PointF topLeft, float width, float height, Ink ink) {
    calls_.push_back({Call::Fill, topLeft, {width, height}, {}, ink});
}

float RecordingSurface::textWidth(const std::string& text) const {
    return measure_ ? measure_(text) : EstimatedTextWidth(text);
}

void RecordingSurface::replay(DrawingSurface& target) const {
    for (const Call& call : calls_) {
        switch (call.kind) {
        case Call::Clear:
            target.clear();
            break;
        case Call::Line:
            target.line(call.a, call.b);
            break;
        case Call::LineBy:
            target.lineBy(call.a.x, call.a.y);
            break;
        case Call::SetPosition:
            target.setPosition(call.a);
            break;
        case Call::Print:
            target.print(call.text);
            break;
        case Call::SetInk:
            target.setInk(call.ink);
            break;
        case Call::Fill:
            target.fill(call.a, call.b.x, call.b.y, call.ink);
            break;
        }
    }
}

} // namespace korvan
