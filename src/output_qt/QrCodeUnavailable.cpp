// Builds without libqrencode (the Windows build) print labels without QR codes.
#include "QrCode.h"

namespace korvan {

bool PaintQrCode(QPainter&, const QRectF&, const std::string&) {
    return false;
}

} // namespace korvan
