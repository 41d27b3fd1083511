#pragma once

#include "shared/UserMessage.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <optional>

class QWidget;

namespace korvan::ui {

// Every message box and question of the program goes through here, so tests
// can answer them without a person: an answer set with setNextAnswer is taken
// by the next box instead of showing it, and what the box said is recorded.
class MessageBox {
public:
    enum Answer { Ok, Cancel, All };

    // Stop icon, one OK button. A message from the core carries its own title;
    // the window's own texts go under the title "Korvan". Title and text never
    // travel as two strings, so they cannot be swapped.
    static void critical(QWidget* parent, const UserMessage& message);
    static void critical(QWidget* parent, const QString& text);
    // A question with OK and Cancel, under the title "Korvan"; beside
    // `keepClear` when given, so the box hides none of it.
    static Answer question(QWidget* parent, const QString& text,
                           const QWidget* keepClear = nullptr);

    // The same question with a third button, `allCaption`, between OK and
    // Cancel: go on without asking again. Its answer is All.
    static Answer questionWithAll(QWidget* parent, const QString& text, const QString& allCaption,
                                  const QWidget* keepClear = nullptr);

    // Whether to save changes before they would be lost, under the title
    // "Korvan": Save answers Ok, Discard (go on without saving) All, Cancel
    // Cancel.
    static Answer saveQuestion(QWidget* parent, const QString& text);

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
    static void showCritical(QWidget* parent, const QString& title, const QString& text);
    static std::optional<Answer> takeHookAnswer();
};

// Where a box of the given size (its frame included) stands in screen
// coordinates so that it covers none of `keepClear`.
QPoint PlaceBeside(QSize box, const QWidget& keepClear);

// The standard beep, counted so tests can see it sound.
void Beep();
int BeepCount();

} // namespace korvan::ui
