#include "ui/widgets/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace korvan::ui {

namespace {
std::optional<MessageBox::Answer> nextAnswer;
std::optional<MessageBox::Answer> autoAnswer;
MessageBox::Shown record;
int beeps = 0;
const QString DefaultTitle = QStringLiteral("Korvan");

// Texts keep their CR LF line ends; the box shows them as plain line breaks.
QString shown(const QString& text) {
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// A box that, once it knows its size, moves beside a widget it must not cover.
class BoxBeside : public QMessageBox {
public:
    BoxBeside(Icon icon, const QString& title, const QString& text, StandardButtons buttons,
              QWidget* parent, const QWidget* keepClear)
        : QMessageBox(icon, title, text, buttons, parent), keepClear_(keepClear) {}

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (keepClear_ != nullptr) {
            move(PlaceBeside(frameGeometry().size(), *keepClear_));
        }
    }

private:
    const QWidget* keepClear_;
};

void remember(const QString& title, const QString& text) {
    record.title = title;
    record.text = text;
    ++record.count;
}
} // namespace

std::optional<MessageBox::Answer> MessageBox::takeHookAnswer() {
    if (nextAnswer) {
        auto answer = nextAnswer;
        nextAnswer.reset();
        return answer;
    }
    return autoAnswer;
}

void MessageBox::critical(QWidget* parent, const UserMessage& message) {
    showCritical(parent, QString::fromStdString(message.title),
                 QString::fromStdString(message.text));
}

void MessageBox::critical(QWidget* parent, const QString& text) {
    showCritical(parent, DefaultTitle, text);
}

void MessageBox::showCritical(QWidget* parent, const QString& title, const QString& text) {
    remember(title, text);
    if (takeHookAnswer()) {
        return;
    }
    QMessageBox box(QMessageBox::Critical, title, shown(text), QMessageBox::Ok, parent);
    box.exec();
}

MessageBox::Answer MessageBox::question(QWidget* parent, const QString& text,
                                        const QWidget* keepClear) {
    const QString& title = DefaultTitle;
    remember(title, text);
    if (auto answer = takeHookAnswer()) {
        return *answer;
    }
    BoxBeside box(QMessageBox::Question, title, shown(text), QMessageBox::Ok | QMessageBox::Cancel,
                  parent, keepClear);
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok ? Ok : Cancel;
}

MessageBox::Answer MessageBox::questionWithAll(QWidget* parent, const QString& text,
                                               const QString& allCaption,
                                               const QWidget* keepClear) {
    const QString& title = DefaultTitle;
    remember(title, text);
    if (auto answer = takeHookAnswer()) {
        return *answer;
    }
    BoxBeside box(QMessageBox::Question, title, shown(text),
                  QMessageBox::Ok | QMessageBox::YesToAll | QMessageBox::Cancel, parent, keepClear);
    box.button(QMessageBox::YesToAll)->setText(allCaption);
    box.setDefaultButton(QMessageBox::Ok);
    switch (box.exec()) {
    case QMessageBox::Ok:
        return Ok;
    case QMessageBox::YesToAll:
        return All;
    default:
        return Cancel;
    }
}

MessageBox::Answer MessageBox::saveQuestion(QWidget* parent, const QString& text) {
    const QString& title = DefaultTitle;
    remember(title, text);
    if (auto answer = takeHookAnswer()) {
        return *answer;
    }
    QMessageBox box(QMessageBox::Question, title, shown(text),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return Ok;
    case QMessageBox::Discard:
        return All;
    default:
        return Cancel;
    }
}

// Left of the widget when there is room on its screen, otherwise right of it;
// as near the middle of the widget's window as that allows. A gap is kept for
// a window frame that the box learns of only once it is on the screen.
QPoint PlaceBeside(QSize box, const QWidget& keepClear) {
    constexpr int FrameGap = 8;
    const QRect clear = QRect(keepClear.mapToGlobal(QPoint(0, 0)), keepClear.size())
                            .adjusted(-FrameGap, -FrameGap, FrameGap, FrameGap);
    const QRect window = keepClear.window()->frameGeometry();
    const QScreen* screen = keepClear.screen();
    const QRect room = screen != nullptr ? screen->availableGeometry() : window.united(clear);
    int left = window.left() + (clear.left() - window.left() - box.width()) / 2;
    left = std::min(left, clear.left() - box.width());
    if (left < room.left()) {
        left = clear.right() + 1;
    }
    // A widget as wide as the screen leaves no room on either side: the box
    // stays on the screen, at its right edge.
    left = std::clamp(left, room.left(), std::max(room.left(), room.right() + 1 - box.width()));
    const int top = window.top() + (window.height() - box.height()) / 2;
    return {left, std::clamp(top, room.top(), std::max(room.top(), room.bottom() - box.height()))};
}

void MessageBox::setNextAnswer(Answer answer) {
    nextAnswer = answer;
}
void MessageBox::setAutoAnswer(std::optional<Answer> answer) {
    autoAnswer = answer;
}
const MessageBox::Shown& MessageBox::lastShown() {
    return record;
}
void MessageBox::resetRecord() {
    record = {};
}

void Beep() {
    ++beeps;
    QApplication::beep();
}

int BeepCount() {
    return beeps;
}

} // namespace korvan::ui
