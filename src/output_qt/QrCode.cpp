/*
 * Encodes a text with libqrencode and paints each dark module as a filled square, without an
 * outline, so the code stays vector on paper.
 */
#include "QrCode.h"

#include <QPainter>
#include <memory>
#include <qrencode.h>

namespace korvan {

bool PaintQrCode(QPainter& painter, const QRectF& area, const std::string& text) {
    const std::unique_ptr<QRcode, void (*)(QRcode*)> code(
        QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), QRcode_free);
    if (!code || code->width <= 0)
        return false;
    const int modules = code->width;
    // The shorter side sets the module size; in an area that is not square the code keeps to the
    // top left.
    const double module = std::min(area.width(), area.height()) / modules;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (int y = 0; y < modules; ++y)
        for (int x = 0; x < modules; ++x)
            if (code->data[y * modules + x] & 1)
                painter.drawRect(
                    QRectF(area.left() + x * module, area.top() + y * module, module, module));
    painter.restore();
    return true;
}

} // namespace korvan
