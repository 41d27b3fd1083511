// Every caption, heading and button text shown whole at the screen's DPI (the
// suite runs at 96 and at 120 dpi), the path label, the question beside the
// preview, and screenshots of the windows for a person to look at.

#include "ProgramFixture.h"
#include "WindowFixture.h"
#include "dialogs/DialogFixture.h"
#include "ui/commands/PrintCommand.h"
#include "ui/forms/FileList.h"
#include "ui/forms/FolderList.h"
#include "ui/forms/Form2.h"
#include "ui/forms/Form3.h"
#include "ui/forms/Form6.h"
#include "ui/forms/Form7.h"
#include "ui/forms/Twips.h"
#include "ui/job/CutListWindow.h"
#include "ui/job/CutStyleWindow.h"
#include "ui/job/KeysWindow.h"
#include "ui/job/StockWindow.h"
#include "ui/job/SummaryWindow.h"
#include "ui/widgets/DialogHost.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using korvan::ui::MessageBox;
using korvan::ui::test::ProgramFixture;
using korvan::ui::test::WindowFixture;

namespace {

// The lines of a caption as a word-wrapping label breaks them: as many whole
// words on a line as its width takes.
QStringList WrappedLines(const QFontMetrics& metrics, const QString& text, int width, bool wrap) {
    if (!wrap) {
        return {text};
    }
    QStringList lines;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        const QString longer = lines.isEmpty() ? word : lines.last() + QLatin1Char(' ') + word;
        if (!lines.isEmpty() && metrics.horizontalAdvance(longer) <= width) {
            lines.last() = longer;
        } else {
            lines.append(word);
        }
    }
    return lines;
}

// A caption is readable whole when each of its lines lies inside the widget's
// box and the widget is the frontmost one at every corner of the line.
QString Unreadable(QWidget* widget, const QString& text, const QRect& box, Qt::Alignment alignment,
                   bool wrap) {
    const QFontMetrics metrics = widget->fontMetrics();
    const QStringList lines = WrappedLines(metrics, text, box.width(), wrap);
    const int height = static_cast<int>(lines.size()) * metrics.height();
    int top = box.top();
    if (alignment & Qt::AlignVCenter) {
        top += (box.height() - height) / 2;
    }
    QWidget* window = widget->window();
    for (const QString& line : lines) {
        const int width = metrics.horizontalAdvance(line);
        const int left =
            alignment & Qt::AlignHCenter ? box.left() + (box.width() - width) / 2 : box.left();
        const QRect rect(left, top, width, metrics.height());
        top += metrics.height();
        if (!box.contains(rect)) {
            return QStringLiteral("\"%1\" of %2 is wider or taller than its box")
                .arg(line, widget->objectName());
        }
        const QRect inner = rect.adjusted(1, 1, -1, -1);
        for (const QPoint& corner :
             {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()}) {
            QWidget* front = window->childAt(widget->mapTo(window, corner));
            if (front != widget) {
                return QStringLiteral("\"%1\" of %2 runs under %3")
                    .arg(line, widget->objectName(), front ? front->objectName() : "nothing");
            }
        }
    }
    return {};
}

// A caption as shown: a mnemonic's & underlines the letter after it, && is one &.
QString ShownText(const QString& text) {
    QString shown;
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (text[k] == QLatin1Char('&') && k + 1 < text.size()) {
            ++k;
        }
        shown += text[k];
    }
    return shown;
}

QString UnreadableLabel(QLabel* label) {
    QRect box = label->contentsRect();
    if (label->frameWidth() > 0) {
        box.adjust(label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2, 0, 0, 0);
    }
    // A label with a buddy shows its & as the underline of the letter after it.
    const QString text = label->buddy() != nullptr ? ShownText(label->text()) : label->text();
    return Unreadable(label, text, box, label->alignment(), label->wordWrap());
}

QString UnreadableButton(QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect box =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return Unreadable(button, ShownText(button->text()), box, Qt::AlignCenter, false);
}

QString UnreadableTitle(QGroupBox* frame) {
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect box = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                     QStyle::SC_GroupBoxLabel, frame);
    return Unreadable(frame, frame->title(), box, Qt::AlignLeft, false);
}

void SaveScreenshot(QWidget* window, const QString& name) {
    const QString folder = qEnvironmentVariable("KORVAN_SCREENSHOTS");
    if (folder.isEmpty()) {
        return;
    }
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png"))));
}

} // namespace

class CaptionTest : public QObject {
    Q_OBJECT

    WindowFixture w;

private slots:
    void cleanup() { w.stop(); }

    void screenHasTheDpiAskedFor() {
        QVERIFY(w.start());
        const int dpi = qEnvironmentVariableIntValue("KORVAN_EXPECTED_DPI");
        QVERIFY(dpi > 0);
        QCOMPARE(w.form->logicalDpiX(), dpi);
    }

    void mainWindowCaptionsAreWhole() {
        QVERIFY(w.start());
        QStringList faults;
        for (const char* name :
             {"Label1", "Label2", "Label3", "Label8", "Label4", "Label5", "Label6"}) {
            faults << UnreadableLabel(w.child<QLabel>(name));
        }
        for (const char* name : {"Open1", "Save1", "process1", "Print1", "Help1", "Exit1"}) {
            faults << UnreadableButton(w.child<QPushButton>(name));
        }
        faults << UnreadableTitle(w.child<QGroupBox>("Frame1"));
        faults.removeAll(QString());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void helpWindowButtonIsWhole() {
        QVERIFY(w.start());
        WindowFixture::key(Qt::Key_F1);
        QVERIFY(w.form->helpWindow()->isVisible());
        const QString fault = UnreadableButton(w.form->helpWindow()->OK);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // Whole at the size asked for, not shrunk to fit a box it fits anyway.
        QCOMPARE(w.form->helpWindow()->OK->font().pointSizeF(), 9.75);
    }

    // A long path loses its middle: the file name stays, the tooltip holds it all.
    void longPathKeepsItsFileName() {
        QVERIFY(w.start());
        const QString path =
            QStringLiteral("/home/someone/Documents/Workshop/Customers/2026/Kitchens/") +
            QStringLiteral("Oak cabinets, second floor/Doors and drawers.kvn");
        w.form->setStatusPath(path);
        auto* label = w.child<QLabel>("Label7");
        QVERIFY(label->text() != path);
        QVERIFY(label->text().endsWith(QStringLiteral("drawers.kvn")));
        QVERIFY(label->text().startsWith(QStringLiteral("/home")));
        // The folders are shortened, the file name is kept whole.
        QVERIFY2(label->text().endsWith(QStringLiteral("/Doors and drawers.kvn")),
                 qPrintable(label->text()));
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <=
                label->contentsRect().width());
        QCOMPARE(label->toolTip(), path);
        QCOMPARE(w.form->statusPath(), path);

        w.form->setStatusPath(QStringLiteral("/tmp/a.kvn"));
        QCOMPARE(label->text(), QStringLiteral("/tmp/a.kvn"));
    }

    // The question before the next master plate covers none of the preview.
    void readyForTheNextLeavesThePreviewClear() {
        QVERIFY(w.start());
        MessageBox::setAutoAnswer(std::nullopt);
        const int rows[][3] = {{1, 800, 500}, {2, 390, 300}, {3, 400, 1000}};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                w.workspace->plates.set(row, column, static_cast<std::int16_t>(rows[row][column]));
            }
        }
        QWidget* preview = w.child("Picture1");
        QRect box;
        QTimer answer;
        answer.callOnTimeout([&] {
            if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                box = shown->frameGeometry();
                shown->button(QMessageBox::Cancel)->click();
            }
        });
        answer.start(10);
        WindowFixture::key(Qt::Key_F4);
        QVERIFY(box.isValid());
        const QRect previewOnScreen(preview->mapToGlobal(QPoint(0, 0)), preview->size());
        QVERIFY2(!box.intersects(previewOnScreen), qPrintable(QStringLiteral("box %1,%2 %3x%4")
                                                                  .arg(box.x())
                                                                  .arg(box.y())
                                                                  .arg(box.width())
                                                                  .arg(box.height())));
    }

    // The print window fits the screen and scrolls its page, which keeps its
    // printed size; the piece list shows every line whole, without a
    // horizontal scroll bar; the pause before the next page leaves it clear
    // when the screen has room beside it.
    void printWindowFitsTheScreen() {
        QVERIFY(w.start());
        MessageBox::setAutoAnswer(std::nullopt);
        // Fourteen pieces on the first master plate, one on the second.
        korvan::Layout& layout = w.workspace->layout;
        for (int row = 0; row < 14; ++row) {
            layout.pieces.set(row, korvan::PieceTable::YPosition,
                              static_cast<std::int16_t>(60 * row));
            layout.pieces.set(row, korvan::PieceTable::XSize, static_cast<std::int16_t>(100 + row));
            layout.pieces.set(row, korvan::PieceTable::YSize, 50);
        }
        layout.pieces.set(14, korvan::PieceTable::XSize, 300);
        layout.pieces.set(14, korvan::PieceTable::YSize, 200);
        layout.SheetCount = 2;
        layout.masterHeight = 1500;
        layout.masterWidth = 1000;
        const QString pdf = w.startDir().filePath(QStringLiteral("pages.pdf"));
        korvan::ui::PrintCommand print(*w.workspace, w.form.get(),
                                       {[] { return QString(); }, [pdf](QWidget*) { return pdf; }});
        QRect box;
        QRect page;
        QTimer answer;
        answer.callOnTimeout([&] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (shown == nullptr) {
                return;
            }
            if (print.form6() != nullptr && print.form6()->isVisible() && !box.isValid()) {
                box = shown->frameGeometry();
                page = print.form6()->frameGeometry();
                SaveScreenshot(print.form6(), QStringLiteral("print-window"));
                shown->button(QMessageBox::Cancel)->click();
                return;
            }
            shown->button(QMessageBox::Ok)->click();
        });
        answer.start(10);
        print.run();
        answer.stop();

        korvan::ui::Form6* form6 = print.form6();
        QVERIFY(form6 != nullptr);
        const QRect screen = form6->screen()->availableGeometry();
        const QRect window = form6->geometry();
        QVERIFY2(screen.contains(window), qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                                         .arg(window.x())
                                                         .arg(window.y())
                                                         .arg(window.width())
                                                         .arg(window.height())
                                                         .arg(screen.width())
                                                         .arg(screen.height())));
        QCOMPARE(form6->page()->size(), QSize(korvan::ui::TwipsToPixelsX(10950, *form6),
                                              korvan::ui::TwipsToPixelsY(14955, *form6)));

        QPlainTextEdit* list = form6->text2();
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        const QFontMetrics metrics(list->font());
        for (const QString& line : list->toPlainText().split(QLatin1Char('\n'))) {
            QVERIFY2(metrics.horizontalAdvance(line) <= list->viewport()->width(),
                     qPrintable(line));
        }

        QVERIFY(box.isValid());
        QVERIFY(screen.contains(box));
        const bool room = screen.right() - page.right() >= box.width() ||
                          page.left() - screen.left() >= box.width();
        if (room) {
            QVERIFY(!box.intersects(page));
        }
    }

    // Each list of the open and save dialogs shows its whole frame, also at a
    // fractional scale: the device row of its bottom edge is the frame's.
    void dialogListsKeepTheirFrames() {
        korvan::ui::test::MainWindowStandIn main;
        auto check = [](QDialog& dialog, const QList<QWidget*>& lists) {
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            const QImage shot = dialog.grab().toImage();
            const double ratio = shot.devicePixelRatio();
            for (int k = 0; k < lists.size(); ++k) {
                const QRect box = lists[k]->geometry();
                const QPoint bottom(
                    static_cast<int>(box.center().x() * ratio),
                    static_cast<int>(std::lround((box.y() + box.height()) * ratio)) - 1);
                const QRgb pixel = shot.pixel(bottom);
                QVERIFY2(pixel != lists[k]->palette().color(QPalette::Base).rgb() &&
                             pixel != dialog.palette().color(QPalette::Window).rgb(),
                         qPrintable(dialog.windowTitle() + QStringLiteral(" list %1").arg(k)));
            }
            dialog.hide();
        };
        korvan::ui::Form2 open(main.host());
        open.showDialog();
        check(open, {open.dir2(), open.file2()});
        korvan::ui::Form3 save(main.host());
        save.showDialog();
        check(save, {save.dir3(), save.file3()});
    }

    // Kept under the build folder for a person to look at; nothing is compared.
    void screenshots() {
        QVERIFY(w.start());
        const int rows[][3] = {{2, 800, 500}, {4, 390, 300}};
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 3; ++column) {
                w.workspace->plates.set(row, column, static_cast<std::int16_t>(rows[row][column]));
            }
        }
        w.form->showWorkspace();
        MessageBox::setAutoAnswer(MessageBox::Cancel);
        WindowFixture::key(Qt::Key_F4);
        w.form->setStatusPath(QStringLiteral("/home/someone/Documents/Workshop/Customers/2026/"
                                             "Kitchens/Doors and drawers.kvn"));
        SaveScreenshot(w.form.get(), QStringLiteral("main-window"));

        korvan::ui::test::MainWindowStandIn main;
        korvan::ui::Form2 open(main.host());
        open.showDialog();
        SaveScreenshot(&open, QStringLiteral("open-dialog"));
        open.hide();
        korvan::ui::Form3 save(main.host());
        save.showDialog();
        SaveScreenshot(&save, QStringLiteral("save-dialog"));
        save.hide();

        w.form->Help1_Click();
        SaveScreenshot(w.form->helpWindow(), QStringLiteral("help-window"));
    }

    // The program's window with its menus, a menu open, and the keys window.
    void menuWindowScreenshots() {
        ProgramFixture program;
        QVERIFY(program.start());
        program.setPlates({{2, 800, 500}, {4, 390, 300}});
        MessageBox::setAutoAnswer(MessageBox::Cancel);
        ProgramFixture::key(Qt::Key_F4);
        SaveScreenshot(program.window.get(), QStringLiteral("menu-window"));
        program.entry("Summary")->trigger();
        SaveScreenshot(program.window->summaryWindow(), QStringLiteral("summary-window"));
        program.entry("CutList")->trigger();
        SaveScreenshot(program.window->cutListWindow(), QStringLiteral("cut-list-window"));
        program.entry("Keys")->trigger();
        SaveScreenshot(program.window->keysWindow(), QStringLiteral("keys-window"));
        const QString fault = UnreadableButton(
            program.window->keysWindow()->findChild<QPushButton*>(QStringLiteral("OK")));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        // The stock window with two kinds of stock, one of them still wrong.
        program.answerPath = program.path(QStringLiteral("stock.csv"));
        QFile list(program.answerPath);
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("name,quantity,length,width,cost\nstandard 2440 x 1220,,2440,1220,30\n"
                   "offcut 3-1 of sheet 3 (2440x1220),1,600,400,0\n");
        list.close();
        program.entry("StockSheets")->trigger();
        korvan::ui::StockWindow& stock = program.window->stockWindow();
        stock.loadList(program.answerPath);
        stock.table()->item(1, 3)->setText(QString());
        SaveScreenshot(&stock, QStringLiteral("stock-window"));
        QStringList faults;
        for (QPushButton* button : stock.findChildren<QPushButton*>()) {
            faults << UnreadableButton(button);
        }
        stock.close();

        // The cutting style window with a style chosen.
        program.entry("CuttingStyle")->trigger();
        korvan::ui::CutStyleWindow& style = program.window->cutStyleWindow();
        style.findChild<QComboBox*>(QStringLiteral("FirstCut"))->setCurrentIndex(2);
        SaveScreenshot(&style, QStringLiteral("cut-style-window"));
        for (QPushButton* button : style.findChildren<QPushButton*>()) {
            faults << UnreadableButton(button);
        }
        for (QLabel* label : style.findChildren<QLabel*>()) {
            faults << UnreadableLabel(label);
        }
        faults.removeAll(QString());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        program.stop();
    }
};

QTEST_MAIN(CaptionTest)
#include "CaptionTest.moc"
