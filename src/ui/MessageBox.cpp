/*
 * Asks the user through modal boxes, or answers for the user from two hooks kept at file level.
 * Both kinds of box record their text first, then ask takeHookAnswer, and build a QMessageBox only
 * when it returns nothing. The hooks, the record and the beep count are shared by the whole
 * program, so they outlast a single test unless reset.
 */
#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace korvan::ui {

namespace {
std::optional<MessageBox::Answer> nextAnswer;
std::optional<MessageBox::Answer> autoAnswer;
MessageBox::Shown record;
int beeps = 0;

// Texts keep their CR LF line ends; the box shows them as plain line breaks.
QString shown(const QString& text) {
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void remember(const QString& title, const QString& text) {
    record.title = title;
    record.text = text;
    ++record.count;
}
} // namespace

std::optional<MessageBox::Answer> MessageBox::takeHookAnswer() {
    // The one-time answer goes first and is used up: with Cancel set as next and Ok as standing
    // answer, the first box gets Cancel and later ones Ok.
    if (nextAnswer) {
        auto answer = nextAnswer;
        nextAnswer.reset();
        return answer;
    }
    return autoAnswer;
}

void MessageBox::critical(QWidget* parent, const QString& text, const QString& title) {
    remember(title, text);
    if (takeHookAnswer()) {
        return;
    }
    QMessageBox box(QMessageBox::Critical, title, shown(text), QMessageBox::Ok, parent);
    box.exec();
}

MessageBox::Answer MessageBox::question(QWidget* parent, const QString& text,
                                        const QString& title) {
    remember(title, text);
    if (auto answer = takeHookAnswer()) {
        return *answer;
    }
    QMessageBox box(QMessageBox::Question, title, shown(text),
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Ok);
    // Esc or closing the box counts as Cancel, which QMessageBox takes as its escape button.
    return box.exec() == QMessageBox::Ok ? Ok : Cancel;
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
