#include "ui/forms/FrameSnap.h"

#include <QFrame>
#include <cmath>

namespace korvan::ui {

namespace {

bool OnDevicePixel(int edge, double ratio) {
    const double device = edge * ratio;
    return std::abs(device - std::round(device)) < 1e-6;
}

// The nearest edge at or before `edge` that falls on a whole device pixel; a
// scale of n/d has one every d pixels, so a few steps find it.
int SnappedEdge(int edge, int start, double ratio) {
    constexpr int MostSteps = 8;
    for (int snapped = edge; snapped > start && edge - snapped < MostSteps; --snapped) {
        if (OnDevicePixel(snapped, ratio)) {
            return snapped;
        }
    }
    return edge;
}

} // namespace

void KeepFrameWhole(QFrame& box) {
    const double ratio = box.devicePixelRatioF();
    if (ratio == std::floor(ratio)) {
        return;
    }
    const QRect place = box.geometry();
    const int frame = box.frameWidth();
    const int right = SnappedEdge(place.x() + place.width() - frame, place.x(), ratio) + frame;
    const int bottom = SnappedEdge(place.y() + place.height() - frame, place.y(), ratio) + frame;
    box.resize(right - place.x(), bottom - place.y());
}

} // namespace korvan::ui
