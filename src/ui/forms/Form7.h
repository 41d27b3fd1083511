#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

namespace korvan::ui {

// The help window: the maker's banner, name and version, and the guide text.
// Not modal; OK hides it and hands the focus back to the main window. Its texts
// are set when it is first shown and again after its close box closed it.
class Form7 : public QDialog {
    Q_OBJECT

public:
    explicit Form7(QWidget* mainWindow);

    // The HELP command: shows the window (loading its texts when needed) and
    // gives it the focus.
    void showHelp();

    QLabel* Image1 = nullptr;       // maker's banner
    QTextEdit* Register = nullptr;  // maker's name and the version, over the banner
    QPlainTextEdit* help = nullptr; // guide text
    QPushButton* OK = nullptr;      // hides the window

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void OK_Click();

    QWidget* mainWindow_;
    bool loaded_ = false;
};

} // namespace korvan::ui
