#include "SummaryWindow.h"

#include "report/Summary.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

namespace korvan::ui {

SummaryWindow::SummaryWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SummaryWindow"));
    setWindowTitle(QStringLiteral("Korvan summary"));
    Text = new QPlainTextEdit(this);
    Text->setObjectName(QStringLiteral("Text"));
    Text->setReadOnly(true);
    Text->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Text->setMinimumSize(Text->fontMetrics().horizontalAdvance(QString(72, QLatin1Char('x'))),
                         Text->fontMetrics().lineSpacing() * 20);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text, 1);
    layout->addWidget(buttons);
}

void SummaryWindow::setLayout(const Layout& layout, double kerf) {
    Text->setPlainText(QString::fromStdString(LayoutSummary(layout, kerf)));
    fitWidestLine();
}

// The window grows to show its widest line whole, as far as the screen
// allows: a material's figures, with its name, make lines longer than the
// rest.
void SummaryWindow::fitWidestLine() {
    const QFontMetrics metrics = Text->fontMetrics();
    int widest = 0;
    for (const QString& line : Text->toPlainText().split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    // The frame, the document's margins, the cursor and the vertical scroll bar.
    const int around = 2 * Text->frameWidth() +
                       2 * static_cast<int>(Text->document()->documentMargin()) +
                       Text->cursorWidth() + Text->verticalScrollBar()->sizeHint().width();
    int wanted = widest + around;
    if (const QScreen* shownOn = screen()) {
        wanted = std::min(wanted, shownOn->availableGeometry().width() * 9 / 10);
    }
    if (wanted > Text->minimumWidth()) {
        Text->setMinimumWidth(wanted);
    }
}

void SummaryWindow::showLayout(const Layout& layout, double kerf) {
    setLayout(layout, kerf);
    show();
    raise();
    activateWindow();
}

} // namespace korvan::ui
