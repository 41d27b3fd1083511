#include "Form6.h"

#include "Twips.h"
#include "output_qt/PainterSurface.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <algorithm>

namespace korvan::ui {

namespace {
struct TwipsBox {
    double left, top, width, height;
};
constexpr TwipsBox HeaderBox{0, 600, 10935, 375};
constexpr TwipsBox ListBox{9600, 1080, 1335, 13815};
// Room between a box's edge and its text, as the boxes on screen leave it.
constexpr double TextInset = 45;
constexpr double SmallestListPoints = 3;

QString ScreenText(const std::string& text) {
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QRectF DeviceRect(const TwipsBox& box, const QPaintDevice& device, double inset) {
    const double x = device.logicalDpiX() / 1440.0;
    const double y = device.logicalDpiY() / 1440.0;
    return {(box.left + inset) * x, (box.top + inset) * y, (box.width - 2 * inset) * x,
            (box.height - 2 * inset) * y};
}

// A long piece list is set smaller rather than cut off at the foot of the page.
QFont FontForList(QFont font, const QString& list, const QRectF& box, QPaintDevice& device) {
    const auto lines = static_cast<double>(list.count(QLatin1Char('\n')) + 1);
    const double needed = QFontMetricsF(font, &device).lineSpacing() * lines;
    if (needed > box.height() && font.pointSizeF() > 0) {
        font.setPointSizeF(std::max(SmallestListPoints, font.pointSizeF() * box.height() / needed));
    }
    return font;
}
} // namespace

Form6::Form6(QWidget* parent)
    : QWidget(parent, Qt::Window), Text1(new QLineEdit(this)), Text2(new QPlainTextEdit(this)) {
    setWindowTitle(QStringLiteral("Korvan Printform"));
    setAutoFillBackground(false);
    resize(TwipsToPixelsX(PageWidth, *this), TwipsToPixelsY(PageHeight, *this));
    move(TwipsToPixelsX(165, *this), TwipsToPixelsY(345, *this));
    Text1->setGeometry(
        TwipsRect(HeaderBox.left, HeaderBox.top, HeaderBox.width, HeaderBox.height, *this));
    Text2->setGeometry(TwipsRect(ListBox.left, ListBox.top, ListBox.width, ListBox.height, *this));
    Text1->setText(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text2->setReadOnly(true);
    Text2->setLineWrapMode(QPlainTextEdit::NoWrap);
}

void Form6::showPage(const Layout& layout, int sheet, const std::string& dataFilePath) {
    show();
    raise();
    activateWindow();
    texts_ = ComposePrintPage(layout, sheet, dataFilePath, drawing_);
    Text1->setText(QString::fromStdString(texts_.header));
    Text2->setPlainText(ScreenText(texts_.pieceList));
    update();
}

void Form6::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor background = palette().color(QPalette::Base);
    painter.fillRect(rect(), background);
    PainterSurface surface(painter, palette().color(QPalette::Text), background, font());
    drawing_.replay(surface);
}

void Form6::paintPage(QPainter& painter, const QRectF& target) const {
    QPaintDevice& device = *painter.device();
    const double pageWidth = PageWidth * device.logicalDpiX() / 1440.0;
    const double pageHeight = PageHeight * device.logicalDpiY() / 1440.0;
    const double scale = std::min(target.width() / pageWidth, target.height() / pageHeight);

    painter.save();
    painter.translate(target.left() + (target.width() - pageWidth * scale) / 2, target.top());
    painter.scale(scale, scale);
    PainterSurface surface(painter, Qt::black, Qt::white, font());
    drawing_.replay(surface);

    painter.setPen(Qt::black);
    painter.setFont(QFont(font(), &device));
    const QRectF header = DeviceRect(HeaderBox, device, TextInset);
    painter.drawText(header, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     QString::fromStdString(texts_.header));
    const QString list = ScreenText(texts_.pieceList);
    const QRectF column = DeviceRect(ListBox, device, TextInset);
    painter.setFont(FontForList(QFont(font(), &device), list, column, device));
    painter.drawText(column, Qt::AlignLeft | Qt::AlignTop, list);
    painter.restore();
}

} // namespace korvan::ui
