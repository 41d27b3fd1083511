#include "ui/forms/Form7.h"

#include "ui/forms/CaptionFit.h"
#include "ui/forms/Pictures.h"
#include "ui/forms/Twips.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

namespace korvan::ui {

namespace {

const char* const RegisterText = "TALMERO Brindlecraft\r\n"
                                 "Korvan 1.2\r\n";

// The runs of spaces and the blank at the end of the last line belong to the
// text and are kept as they are.
const char* const HelpText =
    "TALMERO can't be hold responsible for any damage, to people or material\r\n"
    "by the use of this program!\r\n"
    "\r\n"
    "USE:\r\n"
    "           Inputs in table - Click cel whith mouse, type value, enter and type value\r\n"
    "           for next cel\r\n"
    "           Sorting of collumns by clicking on the blue labels.\r\n"
    "FUNCTIES:\r\n"
    "           OPEN           - Open values from disc.\r\n"
    "           SAVE           - Save active values to disc.\r\n"
    "           PROCESS   - Starts calculations for positions.\r\n"
    "           PRINT         - Print the processed result on the standard printer.\r\n"
    "           HELP           - This screen.\r\n"
    "           EXIT            - Stops the program.\r\n"
    "SETTINGS:\r\n"
    "           Height of plate in mm    - Height of the master plate.\r\n"
    "           Width of plate in mm     - Width of the master plate.\r\n"
    "           Cutting thickness          - Thickness of the cutting blade.\r\n"
    "           Plates rotatable             - Plates can be rotated. (non textured) \r\n";

// Qt's text boxes end their lines with a bare line feed.
QString boxText(const char* text) {
    return QString::fromLatin1(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QFont sansFont(double points, bool bold) {
    QFont font = WindowFont(points);
    font.setBold(bold);
    return font;
}

} // namespace

Form7::Form7(QWidget* mainWindow) : QDialog(mainWindow), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Korvan HELP"));
    setWindowIcon(ProgramIcon());
    setModal(false);
    setFont(sansFont(8, false));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(Banner());
    Image1->setScaledContents(true); // drawn for 96 dpi, sized in twips
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Register = new QTextEdit(this);
    Register->setObjectName(QStringLiteral("Register"));
    Register->setFrameStyle(QFrame::NoFrame);
    Register->setFont(sansFont(13.5, true));
    Register->setAcceptRichText(false);
    Register->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Register->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Register->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    // The name and version read as part of the banner beneath.
    QPalette clear = Register->palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    clear.setColor(QPalette::Text, Qt::black);
    Register->setPalette(clear);

    help = new QPlainTextEdit(this);
    help->setObjectName(QStringLiteral("help"));
    help->setReadOnly(true);
    help->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    help->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    help->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    help->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setFont(sansFont(9.75, false));
    OK->setDefault(true);
    connect(OK, &QPushButton::clicked, this, &Form7::OK_Click);

    const QPaintDevice& screen = *this;
    Image1->setGeometry(TwipsRect(120, 120, 6420, 2040, screen));
    Register->setGeometry(TwipsRect(1560, 1200, 4575, 855, screen));
    help->setGeometry(TwipsRect(120, 2280, 6495, 4935, screen));
    OK->setGeometry(TwipsRect(120, 7320, 6495, 435, screen));
    Register->raise();
    setFixedSize(TwipsToPixelsX(6750, screen), TwipsToPixelsY(7875, screen));
    // Fitted once the window has its size: before, the button lies outside
    // the window's default size and no caption would seem to fit.
    FitCaptions({OK});
    move(TwipsToPixelsX(2955, screen), TwipsToPixelsY(1695, screen));

    setTabOrder(OK, help);
    setTabOrder(help, Register);
    // Enter anywhere in the window presses OK, the default button.
    Register->installEventFilter(this);
    help->installEventFilter(this);
}

void Form7::Form_Load() {
    Register->setPlainText(boxText(RegisterText));
    help->setPlainText(boxText(HelpText));
    help->verticalScrollBar()->setValue(0);
    help->moveCursor(QTextCursor::Start);
    loaded_ = true;
}

void Form7::showHelp() {
    if (!loaded_) {
        Form_Load();
    }
    show();
    raise();
    activateWindow();
    OK->setFocus();
}

void Form7::OK_Click() {
    hide();
    // The main window takes the focus back to the control that last had it.
    mainWindow_->activateWindow();
}

// The close box unloads the window: the texts are set afresh next time.
void Form7::closeEvent(QCloseEvent* event) {
    loaded_ = false;
    event->accept();
    hide();
    mainWindow_->activateWindow();
}

// The window has no cancel button, so Esc does nothing.
void Form7::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool Form7::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OK->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace korvan::ui
