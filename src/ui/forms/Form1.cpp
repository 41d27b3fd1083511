#include "ui/forms/Form1.h"

#include "engine/classic/ExpandPlates.h"
#include "engine/classic/Process.h"
#include "plates/PlatesToCut.h"
#include "plates/SettingsFile.h"
#include "plates/SortPlates.h"
#include "shared/TextToInteger.h"
#include "ui/forms/CaptionFit.h"
#include "ui/forms/Form7.h"
#include "ui/forms/HeadingLabel.h"
#include "ui/forms/Pictures.h"
#include "ui/forms/PlateGrid.h"
#include "ui/forms/PreviewBox.h"
#include "ui/forms/Twips.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/ProgressBarSink.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>

namespace korvan::ui {

namespace {

const char* const InvalidCharText = "Invalid char entry !!";
const char* const InvalidEntryText = "Invalid entry !!\r\nNumber to big or a letter.";
const char* const ReadyForNextText = "Ready for the next?";

// Numbers are typed with the separators of the user's locale.
NumberSeparators userSeparators() {
    const QLocale locale;
    return {locale.groupSeparator().toStdString(), locale.decimalPoint().toStdString()};
}

// `path` in `room` pixels: whole, or its folders shortened from the middle
// while the file name stays whole, or when even the name alone is too long,
// the name shortened from its middle.
QString ElidedPath(const QFontMetrics& metrics, const QString& path, int room) {
    if (metrics.horizontalAdvance(path) <= room) {
        return path;
    }
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(slash + 1);
    const QString folders = path.left(slash + 1);
    const int folderRoom = room - metrics.horizontalAdvance(name);
    if (slash < 0 || folderRoom < metrics.horizontalAdvance(QStringLiteral("/\u2026/"))) {
        return metrics.elidedText(path, Qt::ElideMiddle, room);
    }
    return metrics.elidedText(folders, Qt::ElideMiddle, folderRoom) + name;
}

// "Row 5", "Rows 5, 7 and 9", "Rows 5, 7, 9, 12 and 4 more": rows counted from 1.
QString RowNames(const std::vector<int>& rows) {
    constexpr std::size_t Named = 4;
    QStringList names;
    for (std::size_t k = 0; k < rows.size() && k < Named; ++k) {
        names << QString::number(rows[k] + 1);
    }
    if (rows.size() == 1) {
        return QStringLiteral("Row ") + names.front();
    }
    const QString last =
        rows.size() > Named ? QStringLiteral("%1 more").arg(rows.size() - Named) : names.takeLast();
    return QStringLiteral("Rows ") + names.join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           last;
}

template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

Form1::Form1(korvan::Workspace& workspace, QWidget* parent)
    : QWidget(parent), workspace_(workspace) {
    endProgram = [] { QCoreApplication::exit(0); };
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Korvan 1.2"));
    setWindowIcon(ProgramIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(WindowFont(8));
    createControls();
    placeControls();
    fitCaptions();
    setColours();
    setTabStops();
    connectControls();
    // Key preview: the window sees every key before the control with the focus.
    qApp->installEventFilter(this);
}

Form1::~Form1() = default;

korvan::Workspace& Form1::workspace() {
    return workspace_;
}

void Form1::createControls() {
    Open1 = named(new QPushButton(QStringLiteral("OPEN (F2)"), this), "Open1");
    Save1 = named(new QPushButton(QStringLiteral("SAVE (F3)"), this), "Save1");
    process1 = named(new QPushButton(QStringLiteral("PROCESS (F4)"), this), "process1");
    Print1 = named(new QPushButton(QStringLiteral("PRINT (F5)"), this), "Print1");
    Help1 = named(new QPushButton(QStringLiteral("HELP (F1)"), this), "Help1");
    Exit1 = named(new QPushButton(QStringLiteral("EXIT (F10)"), this), "Exit1");
    for (QPushButton* button : {Open1, Save1, process1, Print1, Help1, Exit1}) {
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::StrongFocus);
    }

    Frame1 = named(new QGroupBox(QStringLiteral("Settings"), this), "Frame1");
    Label1 = named(new QLabel(QStringLiteral("Hight in mm (Yas)"), Frame1), "Label1");
    Label2 = named(new QLabel(QStringLiteral("Width in mm (Xas)"), Frame1), "Label2");
    Label3 = named(new QLabel(QStringLiteral("Cutting thickness"), Frame1), "Label3");
    Label8 = named(new QLabel(QStringLiteral("Rotatable plates"), Frame1), "Label8");
    for (QLabel* label : {Label1, Label2, Label3, Label8}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    Check1 = named(new QCheckBox(Frame1), "Check1");
    Check1->setFocusPolicy(Qt::StrongFocus);

    // The fields belong to the window and lie in front of the frame.
    Text2 = named(new QLineEdit(this), "Text2");
    Text3 = named(new QLineEdit(this), "Text3");
    Text4 = named(new QLineEdit(this), "Text4");
    // Any text the settings file carries, not the 32767 characters a field
    // takes by default: UTF-8 needs at most four bytes a character.
    for (QLineEdit* field : {Text2, Text3, Text4}) {
        field->setMaxLength(static_cast<int>(LargestSettingsValue / 4));
    }

    Label4 = named(new HeadingLabel(QStringLiteral("Quantity"), this), "Label4");
    Label5 = named(new HeadingLabel(QStringLiteral("Y size in mm"), this), "Label5");
    Label6 = named(new HeadingLabel(QStringLiteral("X size in mm"), this), "Label6");
    for (QLabel* heading : {Label4, Label5, Label6}) {
        heading->setAlignment(Qt::AlignCenter);
        heading->setWordWrap(true);
    }

    // The cell editor is created first, so the grid covers it: it takes the
    // keys typed after a cell's first digit but is never seen.
    Text1 = named(new QLineEdit(this), "Text1");
    MSFlexGrid1 = named(new PlateGrid(PlateTable::Rows, PlateTable::Columns, this), "MSFlexGrid1");
    MSFlexGrid1->setFocusPolicy(Qt::StrongFocus);

    Label7 = named(new QLabel(this), "Label7");
    Label7->setFrameStyle(QFrame::Box | QFrame::Plain);
    Picture1 = named(new PreviewBox(this), "Picture1");
    ProgressBar1 = named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    Image1 = named(new QLabel(this), "Image1");
    Image1->setPixmap(IconPicture());
    Image1->setScaledContents(true); // drawn for 96 dpi, sized in twips
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (QWidget* field : {static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text3),
                           static_cast<QWidget*>(Text4)}) {
        field->raise();
    }
    MSFlexGrid1->raise();
}

// Every position and size is given in twips and converted with the screen's
// logical DPI; the frame's controls are placed relative to the frame.
void Form1::placeControls() {
    const QPaintDevice& screen = *this;
    auto place = [&](QWidget* widget, int left, int top, int width, int height) {
        widget->setGeometry(TwipsRect(left, top, width, height, screen));
    };
    place(Open1, 3720, 120, 1575, 375);
    place(Save1, 3720, 600, 1575, 375);
    place(process1, 3720, 1080, 1575, 375);
    place(Print1, 3720, 1560, 1575, 375);
    place(Help1, 3720, 2040, 1575, 375);
    place(Exit1, 3720, 2520, 1575, 375);
    place(Frame1, 3720, 3000, 1575, 3135);
    place(Label1, 120, 360, 1335, 375);
    place(Label2, 120, 1080, 1335, 375);
    place(Label3, 120, 1800, 1215, 375);
    place(Label8, 120, 2520, 975, 375);
    place(Check1, 1200, 2640, 255, 255);
    place(Text2, 4320, 3600, 855, 285);
    place(Text3, 4320, 4320, 855, 285);
    place(Text4, 4320, 5040, 855, 285);
    place(Label4, 360, 120, 855, 495);
    place(Label5, 1320, 120, 855, 495);
    place(Label6, 2280, 120, 855, 495);
    place(MSFlexGrid1, 240, 600, 3255, 5295);
    place(Text1, 1320, 4920, 1095, 285);
    place(Label7, 240, 6120, 3255, 255);
    place(Picture1, 5520, 120, 5580, 6300);
    place(ProgressBar1, 240, 6600, 10335, 255);
    place(Image1, 10800, 6480, 480, 480);

    const int rowHeight =
        std::max(TwipsToPixelsY(240, screen), MSFlexGrid1->fontMetrics().height() + 4);
    for (int row = 0; row < PlateTable::Rows; ++row) {
        MSFlexGrid1->setRowHeight(row, rowHeight);
    }
    for (int column = 0; column < PlateTable::Columns; ++column) {
        MSFlexGrid1->setColumnWidth(column, TwipsToPixelsX(960, screen));
    }

    setFixedSize(TwipsToPixelsX(11340, screen), TwipsToPixelsY(7050, screen));
    move(TwipsToPixelsX(720, screen), TwipsToPixelsY(780, screen));
}

// Every caption, heading and button text is shown whole, whatever font the
// system gave for the one asked for.
void Form1::fitCaptions() {
    FitCaptions({Open1, Save1, process1, Print1, Help1, Exit1});
    FitCaptions({Label1, Label2, Label3, Label8});
    FitCaptions({Label4, Label5, Label6});
}

// The headings in the highlight colours, the path label on the window
// background colour (a text field's base colour in Qt's palettes).
void Form1::setColours() {
    for (QLabel* heading : {static_cast<QLabel*>(Label4), static_cast<QLabel*>(Label5),
                            static_cast<QLabel*>(Label6)}) {
        QPalette colours = heading->palette();
        colours.setColor(QPalette::Window, colours.color(QPalette::Highlight));
        colours.setColor(QPalette::WindowText, colours.color(QPalette::HighlightedText));
        heading->setPalette(colours);
        heading->setAutoFillBackground(true);
    }
    QPalette path = Label7->palette();
    path.setColor(QPalette::Window, path.color(QPalette::Base));
    path.setColor(QPalette::WindowText, path.color(QPalette::Text));
    Label7->setPalette(path);
    Label7->setAutoFillBackground(true);
}

void Form1::setTabStops() {
    QWidget* const order[] = {Text2, Open1, Save1, Picture1,    process1, Print1, Text3,
                              Text4, Text1, Help1, MSFlexGrid1, Exit1,    Check1};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

void Form1::connectControls() {
    connect(Help1, &QPushButton::clicked, this, &Form1::Help1_Click);
    connect(Open1, &QPushButton::clicked, this, &Form1::Open1_Click);
    connect(Save1, &QPushButton::clicked, this, &Form1::Save1_Click);
    connect(process1, &QPushButton::clicked, this, &Form1::process1_Click);
    connect(Print1, &QPushButton::clicked, this, &Form1::Print1_Click);
    connect(Exit1, &QPushButton::clicked, this, &Form1::Exit1_Click);

    connect(MSFlexGrid1, &PlateGrid::characterTyped, this, &Form1::MSFlexGrid1_KeyPress);
    connect(Text1, &QLineEdit::textChanged, this, &Form1::Text1_Change);
    connect(Text1, &QLineEdit::returnPressed, this, &Form1::Text1_Keypress);

    connect(Label4, &HeadingLabel::clicked, this, [this] { sortOn(PlateTable::Quantity); });
    connect(Label5, &HeadingLabel::clicked, this, [this] { sortOn(PlateTable::YSize); });
    connect(Label6, &HeadingLabel::clicked, this, [this] { sortOn(PlateTable::XSize); });

    // Every change of a settings field is stored at once.
    Settings& settings = workspace_.settings;
    const std::pair<QLineEdit*, std::string*> fields[] = {{Text2, &settings.MasterHeight},
                                                          {Text3, &settings.MasterWidth},
                                                          {Text4, &settings.CutThickness}};
    for (const auto& [field, value] : fields) {
        connect(field, &QLineEdit::textChanged, this, [this, value = value](const QString& text) {
            *value = text.toStdString();
            settingsEdited();
        });
        connect(field, &QLineEdit::returnPressed, this,
                [this, field = field] { settingsFieldEnter(field); });
    }
    connect(Check1, &QCheckBox::toggled, this, [this](bool checked) {
        workspace_.rotatable = checked;
        settingsEdited();
    });
}

void Form1::settingsEdited() {
    if (onSettingsEdited) {
        onSettingsEdited();
    }
}

void Form1::Form_Load(const std::filesystem::path& startDir) {
    LoadSettings(workspace_.settings, startDir);
    showWorkspace();
    setStatusPath(QString());
    Text2->setFocus();
}

void Form1::showWorkspace() {
    const Settings& settings = workspace_.settings;
    const std::pair<QLineEdit*, const std::string*> fields[] = {{Text2, &settings.MasterHeight},
                                                                {Text3, &settings.MasterWidth},
                                                                {Text4, &settings.CutThickness}};
    for (const auto& [field, value] : fields) {
        field->setText(QString::fromStdString(*value));
        field->setCursorPosition(0);
    }
    Check1->setChecked(workspace_.rotatable);
    FillGrid();
}

void Form1::FillGrid() {
    for (int row = 0; row < PlateTable::Rows; ++row) {
        for (int column = 0; column < PlateTable::Columns; ++column) {
            showCell(row, column);
        }
    }
}

void Form1::showCell(int row, int column) {
    MSFlexGrid1->setCellText(row, column, QString::number(workspace_.plates.at(row, column)));
}

// A path too long for the label loses the middle of its folders, so the file
// name stays whole in sight; only a name too long by itself loses its middle.
// The tooltip holds the whole path.
void Form1::setStatusPath(const QString& path) {
    const QFontMetrics metrics = Label7->fontMetrics();
    const int indent = metrics.horizontalAdvance(QLatin1Char('x'));
    const int room = Label7->contentsRect().width() - indent;
    Label7->setText(ElidedPath(metrics, path, room));
    Label7->setToolTip(path);
}

QString Form1::statusPath() const {
    return Label7->toolTip();
}

// ---- Commands --------------------------------------------------------------

void Form1::Help1_Click() {
    if (Form7_ == nullptr) {
        Form7_ = new Form7(this);
    }
    Form7_->showHelp();
}

void Form1::Open1_Click() {
    if (onOpen) {
        onOpen();
    }
}

void Form1::Save1_Click() {
    if (onSave) {
        onSave();
    }
}

void Form1::Print1_Click() {
    if (onPrint) {
        onPrint();
    }
}

void Form1::process1_Click() {
    if ((mayProcess && !mayProcess()) || !confirmListEnd()) {
        return;
    }
    ProgressBarSink progress(*ProgressBar1);
    // The grid of a job of finished sizes holds them; the saw cuts smaller.
    const PlateTable toCut = PlatesToCut(workspace_.plates, workspace_.labels.banding);
    const ProcessResult result =
        Process(ProcessInputOf(workspace_, toCut), workspace_.layout, &progress);
    progress.show();
    if (result.status == ProcessStatus::NothingToDo) {
        return;
    }
    if (result.status != ProcessStatus::Complete) {
        if (result.message) {
            MessageBox::critical(this, *result.message);
        }
        return;
    }
    if (onProcessed) {
        onProcessed();
    }
    showLayout(&progress);
}

void Form1::showLayout(ProgressSink* progress) {
    Picture1->setFocus();
    Picture1->drawLayout(
        workspace_.layout,
        [this] {
            return MessageBox::question(this, QString::fromLatin1(ReadyForNextText), Picture1) ==
                   MessageBox::Ok;
        },
        progress);
    // The command is over, also when the user stopped before the last master plate.
    if (progress != nullptr) {
        progress->setValue(0);
    }
}

// An empty row ends the plate list, so rows filled after it are not placed: a
// workshop would cut those parts short without knowing. The user decides.
bool Form1::confirmListEnd() {
    const std::vector<int> unused = RowsAfterListEnd(workspace_.plates);
    const int end = PlateListEnd(workspace_.plates);
    if (unused.empty() || end == 0) {
        return true;
    }
    const QString text =
        QStringLiteral("Row %1 of the plate list is empty, so the list ends there.\r\n"
                       "%2 after it will not be placed.\r\n\r\n"
                       "OK places the rows above the empty row; Cancel stops, so that you can "
                       "fill in or clear the empty row.")
            .arg(end + 1)
            .arg(RowNames(unused));
    return MessageBox::question(this, text) == MessageBox::Ok;
}

void Form1::Exit1_Click() {
    if (mayEnd && !mayEnd()) {
        return;
    }
    if (auto message = SaveSettings(workspace_.settings)) {
        MessageBox::critical(this, *message);
    }
    endProgram();
}

// The close box ends the program too, without writing the settings.
void Form1::closeEvent(QCloseEvent* event) {
    if (mayEnd && !mayEnd()) {
        event->ignore();
        return;
    }
    event->accept();
    endProgram();
}

// ---- Function keys ---------------------------------------------------------

bool Form1::Form_KeyDown(int key) {
    using Command = void (Form1::*)();
    static constexpr std::pair<int, Command> Commands[] = {
        {Qt::Key_F1, &Form1::Help1_Click},  {Qt::Key_F2, &Form1::Open1_Click},
        {Qt::Key_F3, &Form1::Save1_Click},  {Qt::Key_F4, &Form1::process1_Click},
        {Qt::Key_F5, &Form1::Print1_Click}, {Qt::Key_F10, &Form1::Exit1_Click}};
    for (const auto& [commandKey, command] : Commands) {
        if (key == commandKey) {
            (this->*command)();
            return true;
        }
    }
    return false;
}

// Runs the command of a function key typed anywhere in this window, whatever
// the modifiers, and lets the key go on to the control with the focus. A key
// that control ignores travels up to its parents; it runs no command twice.
bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // The window is this form, or the main window that holds it below its menus.
    if (widget == nullptr || widget->window() != window()) {
        return false;
    }
    if (event->type() == QEvent::KeyRelease && widget == lastKeyReceiver_) {
        lastKeyPress_ = nullptr;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const bool travelling = event == lastKeyPress_ && lastKeyReceiver_ &&
                            widget != lastKeyReceiver_ && widget->isAncestorOf(lastKeyReceiver_);
    if (!travelling) {
        lastKeyPress_ = event;
        lastKeyReceiver_ = widget;
        Form_KeyDown(static_cast<QKeyEvent*>(event)->key());
    }
    return false;
}

// ---- The grid and its cell editor -------------------------------------------

// A character typed in the grid: a digit opens the cell's edit with the digit
// as its first character, any other character is refused.
void Form1::MSFlexGrid1_KeyPress(QChar character) {
    const int row = MSFlexGrid1->currentRow();
    const int column = MSFlexGrid1->currentColumn();
    if (character < QLatin1Char('0') || character > QLatin1Char('9')) {
        MessageBox::critical(this, QString::fromLatin1(InvalidCharText));
        Beep();
        EditPrefix.clear();
        workspace_.plates.set(row, column, 0);
        showCell(row, column);
        MSFlexGrid1->setFocus();
        return;
    }
    EditPrefix = character;
    workspace_.plates.set(row, column, static_cast<std::int16_t>(character.digitValue()));
    showCell(row, column);
    {
        const QSignalBlocker quiet(Text1);
        Text1->clear();
    }
    Text1->setFocus();
}

// Every keystroke in the cell editor is converted and stored at once.
void Form1::Text1_Change() {
    storeEdit();
}

// Enter in the cell editor stores the value and moves on: right, then to the
// start of the next row, staying in the last row. Reached by Tab without a
// digit typed in the grid, it has nothing to store and is refused.
void Form1::Text1_Keypress() {
    if (!storeEdit()) {
        return;
    }
    int row = MSFlexGrid1->currentRow();
    int column = MSFlexGrid1->currentColumn() + 1;
    if (column == PlateTable::Columns) {
        column = 0;
        row = std::min(row + 1, PlateTable::Rows - 1);
    }
    MSFlexGrid1->setFocus();
    MSFlexGrid1->setCurrentCell(row, column);
}

// The cell being edited takes the number typed so far; false, after refusing
// the edit, when the text is no number.
bool Form1::storeEdit() {
    const auto value = TextToInteger((EditPrefix + Text1->text()).toStdString(), userSeparators());
    if (!value) {
        rejectEdit();
        return false;
    }
    const int row = MSFlexGrid1->currentRow();
    const int column = MSFlexGrid1->currentColumn();
    workspace_.plates.set(row, column, *value);
    showCell(row, column);
    return true;
}

// A text that is no number, or too big: the cell becomes 0, the edit ends.
void Form1::rejectEdit() {
    const int row = MSFlexGrid1->currentRow();
    const int column = MSFlexGrid1->currentColumn();
    MessageBox::critical(this, QString::fromLatin1(InvalidEntryText));
    Beep();
    {
        const QSignalBlocker quiet(Text1);
        Text1->clear();
    }
    workspace_.plates.set(row, column, 0);
    showCell(row, column);
    MSFlexGrid1->setFocus();
}

void Form1::sortOn(int column) {
    SortPlates(workspace_.plates, column);
    FillGrid();
}

// ---- Settings fields ---------------------------------------------------------

// Enter moves on to the next field of the cycle Text2, Text3, Text4,
// selecting from where its caret stands; the field's text is already stored,
// as every change is.
void Form1::settingsFieldEnter(QLineEdit* field) {
    QLineEdit* const next = field == Text2 ? Text3 : field == Text3 ? Text4 : Text2;
    const int start = next->hasSelectedText() ? next->selectionStart() : next->cursorPosition();
    next->setFocus(Qt::OtherFocusReason);
    next->setSelection(start, static_cast<int>(next->text().size()));
}

} // namespace korvan::ui
