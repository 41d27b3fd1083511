#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace korvan::ui {

// Every message box and question of the program goes through here, so tests
// can answer them without a person: an answer set with setNextAnswer is taken
// by the next box instead of showing it, and what the box said is recorded.
class MessageBox {
public:
    enum Answer { Ok, Cancel };

    // Stop icon, one OK button; title "Korvan" unless another is given.
    static void critical(QWidget* parent, const QString& text,
                         const QString& title = QStringLiteral("Korvan"));
    // A question with OK and Cancel.
    static Answer question(QWidget* parent, const QString& text,
                           const QString& title = QStringLiteral("Korvan"));

    // Tests: the next box is not shown and gives this answer.
    static void setNextAnswer(Answer answer);
    // Tests: every box from now on is answered with this, until cleared.
    static void setAutoAnswer(std::optional<Answer> answer);

    struct Shown {
        QString title;
        QString text;
        int count = 0; // boxes shown (or answered by a hook) since the last reset
    };
    static const Shown& lastShown();
    static void resetRecord();

private:
    static std::optional<Answer> takeHookAnswer();
};

// The standard beep, counted so tests can see it sound.
void Beep();
int BeepCount();

} // namespace korvan::ui
