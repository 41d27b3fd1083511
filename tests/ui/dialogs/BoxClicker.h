#pragma once

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

namespace korvan::ui::test {

// Answers the real message boxes as they come up, as a user would: by clicking
// one of their buttons, OK once the scripted answers are used up.
class BoxClicker : public QObject {
public:
    explicit BoxClicker(QList<QMessageBox::StandardButton> answers = {})
        : answers_(std::move(answers)) {
        timer_.callOnTimeout(this, &BoxClicker::poll);
        timer_.start(10);
    }
    // The texts of the boxes answered so far.
    const QStringList& texts() const { return texts_; }

private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            return;
        }
        texts_.append(box->text());
        box->button(answers_.isEmpty() ? QMessageBox::Ok : answers_.takeFirst())->click();
    }

    QList<QMessageBox::StandardButton> answers_;
    QStringList texts_;
    QTimer timer_;
};

} // namespace korvan::ui::test
