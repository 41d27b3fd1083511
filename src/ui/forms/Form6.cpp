#include "ui/forms/Form6.h"

#include "output/SheetCaption.h"
#include "output_qt/PaintPrintPage.h"
#include "output_qt/PainterSurface.h"
#include "ui/forms/PrintPageView.h"
#include "ui/forms/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace korvan::ui {

namespace {
// The window lays out one print page: its client area is the page, and the
// header box and the list column stand where the page shows their texts.
const PrintFrame Page;

// Room left on the screen for the title bar and frame the window manager adds.
constexpr int FrameRoom = 48;

// The list's font never goes below this, as the window's captions.
constexpr double SmallestListPoints = 6;
} // namespace

Form6::Form6(QWidget* parent)
    : QWidget(parent, Qt::Window), view_(new QScrollArea(this)),
      page_(new PrintPageView(drawing_, nullptr)), Text1(new QLineEdit(page_)),
      Text2(new QPlainTextEdit(page_)), Caption(new QLabel(page_)) {
    setWindowTitle(QStringLiteral("Korvan Printform"));
    drawing_.setMetrics(RecordingSurface::DefaultLineHeight, TextMeasure(OutputFont(), *page_));
    page_->setFixedSize(TwipsToPixelsX(Page.client.width, *this),
                        TwipsToPixelsY(Page.client.height, *this));
    view_->setFrameStyle(QFrame::NoFrame);
    view_->setWidget(page_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    Text1->setGeometry(
        TwipsRect(Page.headerAt.x, Page.headerAt.y, Page.headerWidth, Page.headerHeight, *this));
    Text2->setGeometry(
        TwipsRect(Page.listAt.x, Page.listAt.y, Page.listWidth, Page.listHeight, *this));
    Text1->setText(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text2->setReadOnly(true);
    // The list reads as the printed page's: its font, no room lost to margins
    // or to a horizontal scroll bar.
    Text2->setFont(OutputFont());
    Text2->document()->setDocumentMargin(2);
    Text2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A part's name that is wider than the column wraps: it is never cut off.
    Text2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text2->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The band above the header box, which the printed page gives its caption.
    Caption->setObjectName(QStringLiteral("Caption"));
    Caption->setGeometry(TwipsRect(0, 0, Page.client.width, Page.headerAt.y, *this));
    Caption->setWordWrap(true);
    Caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Caption->setFont(OutputFont());
    fitToScreen();
}

QWidget* Form6::page() const {
    return page_;
}

// The whole page when the screen has room for it; otherwise as much as fits,
// with scroll bars to reach the rest.
void Form6::fitToScreen() {
    const QSize pageSize = page_->size();
    QRect room(QPoint(0, 0), pageSize);
    if (const QScreen* screen = this->screen()) {
        room = screen->availableGeometry();
    }
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int height = std::min(pageSize.height(), room.height() - FrameRoom);
    int width = pageSize.width() + (height < pageSize.height() ? bar : 0);
    width = std::min(width, room.width() - FrameRoom / 4);
    resize(width, height);
    move(room.left() + std::min(TwipsToPixelsX(165, *this), std::max(0, room.width() - width)),
         room.top() + std::min(TwipsToPixelsY(345, *this), std::max(0, room.height() - height)));
}

// The longest line of the list fits the column: the output font, smaller by
// half points when needed, never below 6 points.
void Form6::fitList() {
    QFont font = OutputFont();
    const QStringList lines = Text2->toPlainText().split(QLatin1Char('\n'));
    const int margins =
        2 * static_cast<int>(Text2->document()->documentMargin()) + 2 * Text2->frameWidth() + 2;
    auto widest = [&](const QFont& f) {
        const QFontMetrics metrics(f);
        const bool scrolls = lines.size() * metrics.lineSpacing() + margins > Text2->height();
        const int bar =
            scrolls ? Text2->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Text2) : 0;
        int longest = 0;
        for (const QString& line : lines) {
            longest = std::max(longest, metrics.horizontalAdvance(line));
        }
        return longest + margins + bar;
    };
    while (widest(font) > Text2->width() && font.pointSizeF() > SmallestListPoints) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    Text2->setFont(font);
}

void Form6::showPage(const Layout& layout, int sheet, const std::string& dataFilePath,
                     const std::vector<int>& sheets) {
    show();
    raise();
    activateWindow();
    texts_ = ComposePrintPage(layout, sheet, dataFilePath, drawing_);
    if (!sheets.empty() && !texts_.caption.empty()) {
        texts_.caption = PageCaption(CaptionOf(layout, sheets, dataFilePath));
    }
    QStringList caption;
    for (const std::string& line : texts_.caption) {
        caption << QString::fromStdString(line).toHtmlEscaped();
    }
    // The first line bold, as on paper.
    const QString heading = caption.isEmpty() ? QString() : caption.takeFirst();
    Caption->setText(
        heading.isEmpty()
            ? QString()
            : QStringLiteral("<b>%1</b><br>%2").arg(heading, caption.join(QStringLiteral("<br>"))));
    Text1->setText(QString::fromStdString(texts_.header));
    // The list box shows one piece a line.
    Text2->setPlainText(QString::fromStdString(texts_.pieceList)
                            .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    fitList();
    page_->update();
}

} // namespace korvan::ui
