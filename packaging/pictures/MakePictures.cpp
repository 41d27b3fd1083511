// Draws the program's pictures: the 32 x 32 icon and the 428 x 136 banner of
// the help window, and the icon in the other sizes of the desktop's icon theme
// (icons/korvan-<size>.png), as 256-colour PNG files. Run it once after
// changing the drawing and commit the files it writes:
//   korvan_make_pictures <output folder>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>

namespace {

const QColor Slate(0x2f, 0x3e, 0x4e);
const QColor Board(0xee, 0xe6, 0xd2);
const QColor Cut(0x6b, 0x4a, 0x2b);
const QColor PieceA(0xd9, 0x8c, 0x3a);
const QColor PieceB(0x4f, 0x8f, 0xbf);
const QColor PieceC(0x7d, 0xb0, 0x5a);

// A master plate with a few pieces laid out in strips, the program's motif.
void drawPlate(QPainter& p, const QRectF& r, int lineWidth = 1) {
    p.fillRect(r, Board);
    const double w = r.width();
    const double h = r.height();
    auto piece = [&](double x, double y, double pw, double ph, const QColor& c) {
        p.fillRect(QRectF(r.left() + x * w, r.top() + y * h, pw * w, ph * h), c);
    };
    piece(0.00, 0.00, 0.55, 0.45, PieceA);
    piece(0.60, 0.00, 0.40, 0.20, PieceB);
    piece(0.60, 0.25, 0.40, 0.20, PieceB);
    piece(0.00, 0.50, 1.00, 0.22, PieceC);
    piece(0.00, 0.77, 0.30, 0.23, PieceB);
    piece(0.35, 0.77, 0.30, 0.23, PieceB);
    p.setPen(QPen(Cut, lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    const double inset = lineWidth / 2.0;
    p.drawRect(r.adjusted(inset - 0.5, inset - 0.5, -inset - 0.5, -inset - 0.5));
}

// The plate fills the middle three quarters at every size, as at 32 x 32.
QImage icon(int size = 32) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, 0, size, size), Slate);
    const int margin = size / 8;
    drawPlate(p, QRectF(margin, margin, size - 2 * margin, size - 2 * margin),
              std::max(1, size / 32));
    return image;
}

QImage banner() {
    QImage image(428, 136, QImage::Format_ARGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Dark band with the maker's name above, light ground below where the
    // help window writes the name and version.
    p.fillRect(QRect(0, 0, 428, 64), Slate);
    p.fillRect(QRect(0, 64, 428, 72), QColor(0xf4, 0xf1, 0xe8));
    drawPlate(p, QRectF(12, 10, 72, 116));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(34);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    p.setFont(font);
    p.setPen(QColor(0xf4, 0xf1, 0xe8));
    p.drawText(QRect(100, 6, 320, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("TALMERO"));
    p.setPen(QPen(PieceA, 3));
    p.drawLine(100, 58, 416, 58);
    return image;
}

bool save(const QImage& image, const QString& path) {
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    if (!indexed.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    bool ok = save(icon(), out.filePath(QStringLiteral("korvan.png"))) &&
              save(banner(), out.filePath(QStringLiteral("banner.png"))) &&
              out.mkpath(QStringLiteral("icons"));
    for (const int size : {16, 22, 24, 48, 64, 128, 256}) {
        ok = ok && save(icon(size), out.filePath(QStringLiteral("icons/korvan-%1.png").arg(size)));
    }
    return ok ? 0 : 1;
}
