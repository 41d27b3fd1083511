/*
 * Shows one master plate of a layout at a time, as a text list and as a drawing of the same cuts.
 * setLayout keeps a pointer to the caller's layout and the kerf, and showSheet works everything
 * out anew from these two, both then and whenever the spin box changes. The layout must therefore
 * stay alive and in place for as long as the window may use it. Saving and printing are left to
 * the two callbacks the owner sets.
 */
#include "ui/job/CutListWindow.h"

#include "report/CutList.h"
#include "report/SheetPatterns.h"
#include "ui/job/CutDrawing.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace korvan::ui {

CutListWindow::CutListWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CutListWindow"));
    setWindowTitle(QStringLiteral("Korvan cut list"));
    Sheet = new QSpinBox(this);
    Sheet->setObjectName(QStringLiteral("Sheet"));
    Drawing = new CutDrawing(this);
    List = new QPlainTextEdit(this);
    List->setObjectName(QStringLiteral("List"));
    List->setReadOnly(true);
    List->setLineWrapMode(QPlainTextEdit::NoWrap);
    List->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Room for 100 characters. It is measured after setFont because fontMetrics() follows the font
    // in use.
    List->setMinimumWidth(List->fontMetrics().horizontalAdvance(QString(100, QLatin1Char('x'))));
    Save = new QPushButton(QStringLiteral("&Save..."), this);
    Save->setObjectName(QStringLiteral("Save"));
    Print = new QPushButton(QStringLiteral("&Print..."), this);
    Print->setObjectName(QStringLiteral("Print"));
    Close = new QPushButton(QStringLiteral("Close"), this);
    Close->setObjectName(QStringLiteral("Close"));

    auto* sheetRow = new QHBoxLayout;
    auto* sheetLabel = new QLabel(QStringLiteral("&Master plate"), this);
    sheetLabel->setBuddy(Sheet);
    sheetRow->addWidget(sheetLabel);
    sheetRow->addWidget(Sheet);
    sheetRow->addStretch();
    auto* left = new QVBoxLayout;
    left->addLayout(sheetRow);
    left->addWidget(Drawing, 1);
    auto* panes = new QHBoxLayout;
    panes->addLayout(left, 1);
    panes->addWidget(List, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Print);
    buttons->addWidget(Save);
    buttons->addWidget(Close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panes, 1);
    layout->addLayout(buttons);

    connect(Sheet, &QSpinBox::valueChanged, this, &CutListWindow::showSheet);
    connect(Save, &QPushButton::clicked, this, [this] {
        // Tested at the click, so the owner may set the callback after the window is built.
        // Calling an empty std::function would throw.
        if (onSave) {
            onSave();
        }
    });
    connect(Print, &QPushButton::clicked, this, [this] {
        if (onPrint) {
            onPrint();
        }
    });
    connect(Close, &QPushButton::clicked, this, &QDialog::close);
}

void CutListWindow::showLayout(const Layout& layout, double kerf) {
    setLayout(layout, kerf);
    // show() alone does not bring forward a window that is already open behind others; the two
    // calls after it do.
    show();
    raise();
    activateWindow();
}

void CutListWindow::setLayout(const Layout& layout, double kerf) {
    layout_ = &layout;
    kerf_ = kerf;
    {
        // setRange and setValue can each emit valueChanged, yet emit nothing when the box already
        // stands at 1. With the signals held back, the explicit call below draws the first master
        // plate once in either case.
        const QSignalBlocker quiet(Sheet);
        Sheet->setRange(1, std::max(1, layout.SheetCount));
        Sheet->setValue(1);
    }
    showSheet(1);
}

// A master plate the edge-to-edge cuts cannot take apart is drawn without cuts;
// the list says so.
void CutListWindow::showSheet(int sheet) {
    if (layout_ == nullptr) {
        return;
    }
    const std::vector<SheetRows> sheets = layout_->sheets();
    if (sheet < 1 || sheet > static_cast<int>(sheets.size())) {
        return;
    }
    // A reference into the local vector above, which must therefore live until the end of the
    // method.
    const SheetRows& rows = sheets[static_cast<std::size_t>(sheet - 1)];
    // The list follows the master plate drawn: the part of its pattern.
    std::string list = CutList(Layout(), kerf_); // what a layout without master plates says
    // Master plates cut alike share one pattern. With patterns for plates 1 and 3 and for plate 2,
    // choosing plate 3 finds the first pattern and shows its list.
    for (const SheetPattern& pattern : SheetPatterns(*layout_)) {
        if (std::find(pattern.sheets.begin(), pattern.sheets.end(), sheet) !=
            pattern.sheets.end()) {
            list = PatternCutList(*layout_, pattern, kerf_);
        }
    }
    List->setPlainText(QString::fromStdString(list));
    auto cuts = FindGuillotineCuts(*layout_, rows, kerf_);
    // Each master plate at its own size: its stock's when it has one.
    const Rect own = layout_->sheetArea(rows);
    Drawing->setSheet(own.xSize, own.ySize, PlacedAreas(*layout_, rows),
                      cuts ? std::move(cuts->cuts) : std::vector<Cut>{});
}

} // namespace korvan::ui
