/*
 * Lets the user choose the cutting style and keeps it in a file between runs. The member style_ is
 * the style in force; the three fields only mirror it, filled by showStyle and read back in accept
 * alone, so Cancel changes nothing. loadKept sets the file's path and reads the file; until it has
 * run, a chosen style is used but not written. A change made through accept or setStyle is first
 * written by keep and then announced through onChanged.
 */
#include "ui/job/CutStyleWindow.h"

#include "files/CutStyleFile.h"
#include "shared/FileAccess.h"
#include "ui/forms/PathJoin.h"
#include "ui/widgets/MessageBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvan::ui {

namespace {

namespace fs = std::filesystem;

// The choices in the order the lists show them.
constexpr int StageChoices[] = {0, 2, 3};
// In both arrays entry n belongs to item n of the list filled in the constructor, so the two must
// change together: item 1 of Stages reads "2" and gives StageChoices[1], which is 2.
constexpr korvan::FirstCut FirstCutChoices[] = {
    korvan::FirstCut::Any, korvan::FirstCut::AlongHeight, korvan::FirstCut::AlongWidth};

// A value that is not among the choices gives 0, the "any" item of both lists. A stage count of 1
// would thus show as "Any number", and OK would then store 0.
template <typename T, std::size_t N> int IndexOf(const T (&choices)[N], T value) {
    for (std::size_t index = 0; index < N; ++index) {
        if (choices[index] == value) {
            return static_cast<int>(index);
        }
    }
    return 0;
}

QComboBox* Choice(QWidget* parent, const char* name, const QStringList& items) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    return box;
}

// The buddy receives the focus when the caption's & shortcut is pressed. It is set by hand because
// QFormLayout does so only for labels it makes itself from a text.
QLabel* Caption(QWidget* parent, const QString& text, const char* name, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(buddy);
    return label;
}

QPushButton* Button(QWidget* parent, const QString& text, const char* name) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// As the style file writes it, so that what the window shows reads back.
QString TrimWords(double trim) {
    return QString::fromStdString(TrimText(trim));
}

} // namespace

CutStyleWindow::CutStyleWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CutStyleWindow"));
    setWindowTitle(QStringLiteral("Cutting style"));
    setModal(true);
    Stages = Choice(this, "Stages",
                    {QStringLiteral("Any number"), QStringLiteral("2"), QStringLiteral("3")});
    FirstCut = Choice(this, "FirstCut",
                      {QStringLiteral("Any direction"), QStringLiteral("Along the height"),
                       QStringLiteral("Along the width")});
    Trim = new QLineEdit(this);
    Trim->setObjectName(QStringLiteral("Trim"));
    OK = Button(this, QStringLiteral("OK"), "OK");
    OK->setDefault(true);
    Cancel = Button(this, QStringLiteral("Cancel"), "Cancel");
    connect(OK, &QPushButton::clicked, this, &CutStyleWindow::accept);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(Caption(this, QStringLiteral("&Stages of cuts:"), "StagesLabel", Stages), Stages);
    form->addRow(Caption(this, QStringLiteral("&First cut:"), "FirstCutLabel", FirstCut), FirstCut);
    form->addRow(Caption(this, QStringLiteral("&Trim at each edge (mm):"), "TrimLabel", Trim),
                 Trim);
    auto* note = new QLabel(
        QStringLiteral("Fewest sheets keeps to this style, with or without stock. A stage of "
                       "cuts runs across the whole of what the stage before made."),
        this);
    note->setObjectName(QStringLiteral("Note"));
    note->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OK);
    buttons->addWidget(Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addLayout(buttons);
    showStyle();
}

void CutStyleWindow::loadKept(const fs::path& startDir) {
    keptFile_ = startDir / CutStyleFileName;
    // Reset first, so that a missing or refused file leaves the default style and not one from
    // before the call.
    style_ = {};
    std::error_code error;
    // Only a file known to be missing is passed over in silence. This overload does not throw: on
    // other failures, such as a folder that may not be searched, the type differs from not_found,
    // so loading is tried and the refusal is shown.
    if (fs::status(keptFile_, error).type() != fs::file_type::not_found) {
        auto read = LoadCutStyleFile(
            keptFile_, "The file was left as it is and fewest sheets uses the default style "
                       "(any stages, any direction, no trim). Choosing a style in the Cutting "
                       "style window (Layout menu) replaces the file.");
        if (const auto* refusal = std::get_if<UserMessage>(&read)) {
            MessageBox::critical(parentWidget(), *refusal);
        } else {
            style_ = std::get<CutStyle>(read);
        }
    }
    showStyle();
}

void CutStyleWindow::showWindow() {
    // Filled again at each opening, so entries left behind by a cancelled visit do not come back.
    showStyle();
    show();
    raise();
    activateWindow();
}

void CutStyleWindow::showStyle() {
    Stages->setCurrentIndex(IndexOf(StageChoices, style_.stages));
    FirstCut->setCurrentIndex(IndexOf(FirstCutChoices, style_.firstCut));
    Trim->setText(TrimWords(style_.trim));
}

void CutStyleWindow::accept() {
    // The trim is read before style_ is touched, so a text that is refused leaves the old style
    // whole and the window open, with the text selected for retyping.
    const auto trim = ReadTrim(Trim->text().toStdString());
    if (!trim) {
        MessageBox::critical(
            this, QStringLiteral("The trim must be a number of mm from 0 to 16383, such as 10; "
                                 "it is \"%1\". Correct it and press OK again.")
                      .arg(Trim->text()));
        Trim->setFocus();
        Trim->selectAll();
        return;
    }
    style_.stages = StageChoices[Stages->currentIndex()];
    style_.firstCut = FirstCutChoices[FirstCut->currentIndex()];
    style_.trim = *trim;
    keep();
    // The window is closed before the callback runs, so whatever onChanged shows is not held up
    // behind this modal dialog. Unlike setStyle, OK writes and announces the style even when it is
    // unchanged.
    QDialog::accept();
    if (onChanged) {
        onChanged();
    }
}

void CutStyleWindow::setStyle(const CutStyle& style) {
    // An equal style is neither written nor announced, so an onChanged that hands the same style
    // back ends here instead of going round again.
    if (style == style_) {
        return;
    }
    style_ = style;
    keep();
    showStyle();
    if (onChanged) {
        onChanged();
    }
}

// The style is used even when it cannot be kept; the user hears that it is
// lost at the end.
void CutStyleWindow::keep() {
    if (keptFile_.empty()) {
        return;
    }
    if (const auto problem = ReplaceFileSafely(keptFile_, CutStyleText(style_))) {
        // Both texts go into one arg() call, which fills %1 and %2 together. With two calls in a
        // row, a path that itself contains "%2" would have the problem's text put into it.
        MessageBox::critical(
            this, QStringLiteral("The cutting style could not be kept in %1: %2. Fewest sheets "
                                 "keeps to it until Korvan ends.")
                      .arg(FromFilesystemPath(keptFile_), QString::fromStdString(*problem)));
    }
}

// Names only what differs from the default, so the default style gives an empty text. Two stages
// with the first cut along the width and no trim give "2 stages, first cut along the width".
QString CutStyleWindow::Words(const CutStyle& style) {
    QStringList words;
    if (style.stages != 0) {
        words << QStringLiteral("%1 stages").arg(style.stages);
    }
    if (style.firstCut == korvan::FirstCut::AlongHeight) {
        words << QStringLiteral("first cut along the height");
    } else if (style.firstCut == korvan::FirstCut::AlongWidth) {
        words << QStringLiteral("first cut along the width");
    }
    if (style.trim > 0) {
        words << QStringLiteral("trim %1 mm").arg(TrimWords(style.trim));
    }
    return words.join(QStringLiteral(", "));
}

} // namespace korvan::ui
