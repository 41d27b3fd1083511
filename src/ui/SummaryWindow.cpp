#include "SummaryWindow.h"

#include "report/Summary.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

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
}

void SummaryWindow::showLayout(const Layout& layout, double kerf) {
    setLayout(layout, kerf);
    show();
    raise();
    activateWindow();
}

} // namespace korvan::ui
