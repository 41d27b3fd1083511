#include "Form6.h"

#include "Twips.h"
#include "output_qt/PaintPrintPage.h"
#include "output_qt/PainterSurface.h"

#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

namespace korvan::ui {

namespace {
// The window lays out one print page: its client area is the page, and the
// header box and the list column stand where the page shows their texts.
const PrintFrame Page;
} // namespace

Form6::Form6(QWidget* parent)
    : QWidget(parent, Qt::Window), Text1(new QLineEdit(this)), Text2(new QPlainTextEdit(this)) {
    setWindowTitle(QStringLiteral("Korvan Printform"));
    setAutoFillBackground(false);
    resize(TwipsToPixelsX(Page.client.width, *this), TwipsToPixelsY(Page.client.height, *this));
    move(TwipsToPixelsX(165, *this), TwipsToPixelsY(345, *this));
    Text1->setGeometry(
        TwipsRect(Page.headerAt.x, Page.headerAt.y, Page.headerWidth, Page.headerHeight, *this));
    Text2->setGeometry(
        TwipsRect(Page.listAt.x, Page.listAt.y, Page.listWidth, Page.listHeight, *this));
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
    // The list box shows one piece a line.
    Text2->setPlainText(QString::fromStdString(texts_.pieceList)
                            .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    update();
}

void Form6::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor background = palette().color(QPalette::Base);
    painter.fillRect(rect(), background);
    PainterSurface surface(painter, palette().color(QPalette::Text), background, OutputFont());
    drawing_.replay(surface);
}

} // namespace korvan::ui
