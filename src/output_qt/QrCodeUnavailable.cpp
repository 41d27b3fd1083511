// Builds without libqrencode (a Windows build where scripts/build-windows-libs
// could not build it) print labels without QR codes.
#include "QrCode.h"

namespace korvan {

bool PaintQrCode(QPainter&, const QRectF&, const std::string&) {
    return false;
}

} // namespace korvan
