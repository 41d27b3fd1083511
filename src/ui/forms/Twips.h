#pragma once

#include <QPaintDevice>
#include <QRect>
#include <cmath>

namespace korvan::ui {

// Window layouts are given in twips (1/1440 inch); the screen's logical DPI
// turns them into pixels.
inline int TwipsToPixelsX(double twips, const QPaintDevice& device) {
    return static_cast<int>(std::lround(twips * device.logicalDpiX() / 1440.0));
}
inline int TwipsToPixelsY(double twips, const QPaintDevice& device) {
    return static_cast<int>(std::lround(twips * device.logicalDpiY() / 1440.0));
}
inline QRect TwipsRect(double left, double top, double width, double height,
                       const QPaintDevice& device) {
    return {TwipsToPixelsX(left, device), TwipsToPixelsY(top, device),
            TwipsToPixelsX(width, device), TwipsToPixelsY(height, device)};
}

} // namespace korvan::ui
