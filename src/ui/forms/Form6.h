#pragma once

#include "output/PrintPage.h"
#include "output/RecordingSurface.h"

#include <QWidget>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;

namespace korvan::ui {

class PrintPageView;

// The print window "Korvan Printform": one print page, white, with the header
// box Text1 (the layout file's path) and the list box Text2 (the pieces of the
// master plate shown). It keeps the last page until the next PRINT. The page
// keeps its printed size; a window that would not fit the screen scrolls it.
class Form6 : public QWidget {
    Q_OBJECT

public:
    explicit Form6(QWidget* parent = nullptr);

    // Composes the page of master plate `sheet` (from 1) and shows it;
    // `sheets` are the master plates cut alike that the page stands for
    // (empty: `sheet` alone), which its caption counts and numbers.
    void showPage(const Layout& layout, int sheet, const std::string& dataFilePath,
                  const std::vector<int>& sheets = {});

    QLineEdit* text1() const { return Text1; }
    QPlainTextEdit* text2() const { return Text2; }
    QLabel* caption() const { return Caption; }
    const RecordingSurface& drawing() const { return drawing_; }
    const PrintPageTexts& texts() const { return texts_; }
    // The page at its printed size, inside the window's scrolling view.
    QWidget* page() const;

private:
    void fitToScreen();
    void fitList();

    RecordingSurface drawing_; // the page as drawn, painted again on every repaint
    PrintPageTexts texts_;
    QScrollArea* view_ = nullptr;    // scrolls the page when the screen is smaller
    PrintPageView* page_ = nullptr;  // the page itself
    QLineEdit* Text1 = nullptr;      // header box: the layout file's path
    QPlainTextEdit* Text2 = nullptr; // piece list of the master plate shown
    QLabel* Caption = nullptr;       // above the header: the master plate, board, job and saw
};

} // namespace korvan::ui
