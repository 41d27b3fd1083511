#pragma once

#include <QRectF>
#include <string>

class QPainter;

namespace korvan {

// Paints `text` (UTF-8) as a QR code filling the square `area`, with Debian's
// libqrencode, error correction level M. False, and nothing painted, when the
// text is too long for a QR code.
bool PaintQrCode(QPainter& painter, const QRectF& area, const std::string& text);

} // namespace korvan
