// PROCESS from the main window: the engine with the window's settings, the
// progress bar, the messages, the preview master plate after master plate
// and looking through the master plates again.

#include "engine/classic/Process.h"

#include "ProgramFixture.h"
#include "WindowFixture.h"
#include "ui/forms/PreviewBox.h"
#include "ui/widgets/ProgressBarSink.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QtTest>

using korvan::RecordingSurface;
using korvan::ui::MessageBox;
using korvan::ui::PreviewBox;
using korvan::ui::test::ProgramFixture;
using korvan::ui::test::WindowFixture;

using Rows = QList<QList<int>>; // quantity, Y size, X size per row

namespace {

const QString ReadyForNext = QStringLiteral("Ready for the next?");
const QString TooBig = QStringLiteral("A few plates are to big for the master plate!!");

// The caption of the master plate on show, e.g. "Plaat  1 van  2".
QString caption(const PreviewBox& box) {
    for (const auto& call : box.drawing().calls()) {
        if (call.kind == RecordingSurface::Call::Print) {
            return QString::fromStdString(call.text);
        }
    }
    return {};
}

// Longest run of pixels of one colour along a row or a column of an image.
int longestRun(const QImage& image, QRgb colour, bool alongRows) {
    const int lines = alongRows ? image.height() : image.width();
    const int length = alongRows ? image.width() : image.height();
    int best = 0;
    for (int line = 0; line < lines; ++line) {
        int run = 0;
        for (int i = 0; i < length; ++i) {
            const QRgb pixel = alongRows ? image.pixel(i, line) : image.pixel(line, i);
            run = pixel == colour ? run + 1 : 0;
            best = std::max(best, run);
        }
    }
    return best;
}

// Rows of the image holding a horizontal run of at least `length` pixels.
int rowsWithRun(const QImage& image, QRgb colour, int length) {
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        bool found = false;
        for (int x = 0; x < image.width() && !found; ++x) {
            run = image.pixel(x, y) == colour ? run + 1 : 0;
            found = run >= length;
        }
        rows += found ? 1 : 0;
    }
    return rows;
}

// Counts the paint events of one widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

} // namespace

class ProcessTest : public QObject {
    Q_OBJECT

    WindowFixture w;
    ProgramFixture p; // the whole program's window, for its status line
    PreviewBox* box = nullptr;

    bool startWith(const Rows& rows) {
        if (!w.start()) {
            return false;
        }
        box = w.child<PreviewBox>("Picture1");
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < 3; ++c) {
                w.workspace->plates.set(r, c, static_cast<std::int16_t>(rows[r][c]));
            }
        }
        w.form->FillGrid();
        return true;
    }
    int questions() const {
        return MessageBox::lastShown().text == ReadyForNext ? MessageBox::lastShown().count : 0;
    }

    // Two master plates with the default settings: 500 x 800 and two 300 x 390
    // with one 1000 x 400 on the first, two 1000 x 400 on the second.
    const Rows twoSheets{{1, 800, 500}, {2, 390, 300}, {3, 400, 1000}};

private slots:
    void cleanup() {
        w.stop();
        p.stop();
    }

    void nothingWhenRowZeroHasNoYSize() {
        QVERIFY(startWith({{4, 0, 300}}));
        WindowFixture::key(Qt::Key_F4);
        QVERIFY(!w.workspace->layout.processed());
        QVERIFY(box->drawing().calls().empty());
        QCOMPARE(MessageBox::lastShown().count, 0);
    }

    // Filled rows after an empty one are not placed: the user is told which
    // before anything is placed, and Cancel places nothing.
    void emptyRowInTheListIsPointedOut_data() {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("says");
        QTest::addColumn<int>("pieces");
        const Rows gap{{2, 600, 400}, {0, 0, 0}, {1, 300, 200}, {1, 0, 0}};
        QTest::newRow("OK places the rows above it")
            << gap << int(MessageBox::Ok) << "Row 2 of the plate list is empty" << 2;
        QTest::newRow("Cancel places nothing")
            << gap << int(MessageBox::Cancel) << "Rows 3 and 4 after it will not be placed" << 0;
        Rows many{{1, 100, 100}, {0, 0, 0}};
        for (int row = 0; row < 6; ++row) {
            many.append({1, 100 + row, 100});
        }
        QTest::newRow("many rows")
            << many << int(MessageBox::Cancel) << "Rows 3, 4, 5, 6 and 2 more after it" << 0;
        QTest::newRow("no gap, no question")
            << Rows{{2, 600, 400}, {1, 300, 200}} << int(MessageBox::Cancel) << "" << 3;
        QTest::newRow("row 1 empty: nothing happens, silently")
            << Rows{{0, 0, 0}, {1, 300, 200}} << int(MessageBox::Ok) << "" << 0;
    }
    void emptyRowInTheListIsPointedOut() {
        QFETCH(Rows, rows);
        QFETCH(int, answer);
        QFETCH(QString, says);
        QFETCH(int, pieces);
        QVERIFY(startWith(rows));
        MessageBox::setAutoAnswer(MessageBox::Answer(answer));
        WindowFixture::key(Qt::Key_F4);
        if (says.isEmpty()) {
            QCOMPARE(MessageBox::lastShown().count, 0);
        } else {
            QVERIFY2(MessageBox::lastShown().text.contains(says),
                     qPrintable(MessageBox::lastShown().text));
            QCOMPARE(MessageBox::lastShown().count, 1);
        }
        int placed = 0;
        while (w.workspace->layout.pieces.at(placed, korvan::PieceTable::XSize) != 0) {
            ++placed;
        }
        QCOMPARE(placed, pieces);
    }

    // Between master plates the program asks; Cancel stays on the one shown.
    void readyForTheNext_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("OK") << int(MessageBox::Ok) << "Plaat  2 van  2";
        QTest::newRow("Cancel") << int(MessageBox::Cancel) << "Plaat  1 van  2";
    }
    void readyForTheNext() {
        QFETCH(int, answer);
        QFETCH(QString, shown);
        QVERIFY(startWith(twoSheets));
        MessageBox::setAutoAnswer(MessageBox::Answer(answer));
        QTest::mouseClick(w.child("process1"), Qt::LeftButton);
        QCOMPARE(questions(), 1);
        QCOMPARE(MessageBox::lastShown().title, QStringLiteral("Korvan"));
        QCOMPARE(caption(*box), shown);
        QCOMPARE(w.workspace->layout.SheetCount, 2);
        QCOMPARE(QApplication::focusWidget(), box);
        // The bar ended one past the six pieces; the preview reset its value.
        QCOMPARE(w.child<QProgressBar>("ProgressBar1")->maximum(), 7);
        QCOMPARE(w.child<QProgressBar>("ProgressBar1")->value(), 0);
    }

    // The bar takes the values of a long run at the screen's pace, not one by
    // one, and ends on the last value set.
    void progressBarKeepsUpWithoutPaintingEveryValue() {
        QVERIFY(startWith({}));
        auto* bar = w.child<QProgressBar>("ProgressBar1");
        QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
        PaintCounter paints(bar);
        constexpr int Values = 4096;
        {
            korvan::ui::ProgressBarSink sink(*bar);
            sink.setMax(Values);
            for (int value = 1; value <= Values; ++value) {
                sink.setValue(value);
                QCOMPARE(sink.value(), value);
            }
            QCOMPARE(sink.maximum(), Values);
        }
        QCOMPARE(bar->maximum(), Values);
        QCOMPARE(bar->value(), Values);
        // At most one paint for every clock reading, and a last one.
        QVERIFY2(paints.count <= Values / 64 + 1, qPrintable(QString::number(paints.count)));
    }

    void pageKeysLookThroughTheMasterPlates() {
        QVERIFY(startWith(twoSheets));
        MessageBox::setAutoAnswer(MessageBox::Cancel);
        WindowFixture::key(Qt::Key_F4);
        MessageBox::resetRecord();
        const struct {
            Qt::Key key;
            const char* caption;
        } steps[] = {{Qt::Key_PageDown, "Plaat  2 van  2"},
                     {Qt::Key_PageDown, "Plaat  2 van  2"},
                     {Qt::Key_PageUp, "Plaat  1 van  2"},
                     {Qt::Key_PageUp, "Plaat  1 van  2"},
                     {Qt::Key_PageDown, "Plaat  2 van  2"}};
        for (const auto& step : steps) {
            QTest::keyClick(box, step.key);
            QCOMPARE(caption(*box), QString::fromLatin1(step.caption));
        }
        QCOMPARE(MessageBox::lastShown().count, 0);
    }

    void pageKeysBeforeAnyProcessDoNothing() {
        QVERIFY(startWith({}));
        QTest::keyClick(box, Qt::Key_PageDown);
        QVERIFY(box->drawing().calls().empty());
    }

    // A stopped PROCESS says why and leaves the last preview as it was.
    void stoppedProcessKeepsTheLastPreview_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("too big") << 1 << 1600 << TooBig;
        QTest::newRow("refused: no X size") << 2 << 0 << QString();
    }
    void stoppedProcessKeepsTheLastPreview() {
        QFETCH(int, column);
        QFETCH(int, value);
        QFETCH(QString, message);
        QVERIFY(startWith({{1, 400, 300}}));
        WindowFixture::key(Qt::Key_F4);
        const auto before = box->drawing().calls();
        QVERIFY(!before.empty());
        w.workspace->plates.set(0, column, static_cast<std::int16_t>(value));
        WindowFixture::key(Qt::Key_F4);
        QCOMPARE(MessageBox::lastShown().count, 1);
        QVERIFY(!MessageBox::lastShown().text.isEmpty());
        if (!message.isEmpty()) {
            QCOMPARE(MessageBox::lastShown().text, message);
            QCOMPARE(MessageBox::lastShown().title, QStringLiteral("Korvan"));
        }
        QVERIFY(box->drawing().calls() == before);
        QCOMPARE(caption(*box), QStringLiteral("Plaat  1 van  1"));
    }

    // The check box decides whether a plate may be turned to fit.
    void rotatablePlates_data() {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("message");
        QTest::newRow("checked: turned and placed") << true << QString();
        QTest::newRow("unchecked: too big") << false << TooBig;
    }
    void rotatablePlates() {
        QFETCH(bool, checked);
        QFETCH(QString, message);
        // 1000 x 100 first; then 1200 x 800 fits the rest of the plate only turned.
        QVERIFY(startWith({{1, 100, 1000}, {1, 800, 1200}}));
        auto* check = w.child<QCheckBox>("Check1");
        if (checked) {
            QTest::mouseClick(check, Qt::LeftButton, {}, check->rect().center());
        }
        WindowFixture::key(Qt::Key_F4);
        QCOMPARE(w.workspace->layout.processed(), checked);
        QCOMPARE(MessageBox::lastShown().count, message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(MessageBox::lastShown().text, message);
        }
    }

    void settingsAsTypedAreUsed() {
        QVERIFY(startWith({{1, 400, 300}}));
        auto* height = w.child("Text2");
        height->setFocus();
        QTest::keyClick(height, Qt::Key_End);
        QTest::keyClick(height, Qt::Key_Backspace); // "150": the plate no longer fits
        WindowFixture::key(Qt::Key_F4);
        QCOMPARE(MessageBox::lastShown().text, TooBig);
    }

    // PROCESS places on whole millimetres: with a blade that has a fraction
    // ten shelves of 195 mm on 1995 x 300 stand closer than it, and the
    // status line says so after the count, as korvan-cli does on standard
    // error, without a message box and with the layout PROCESS describes.
    // A whole-mm blade, which PROCESS places with, says nothing.
    void fractionalBladeIsNotedOnTheStatusLine_data() {
        QTest::addColumn<QString>("kerf");
        QTest::addColumn<QString>("status");
        const QString note = QStringLiteral(
            "PROCESS: 1 master plate. The layout of PROCESS does not hold with the cutting "
            "thickness of %1 mm (master plate 1: pieces at (0, 0) and (0, %2) are closer than "
            "the cutting thickness): PROCESS places on whole millimetres. For a layout cut with "
            "the blade as it is, choose Fewest sheets (F6).");
        QTest::newRow("4.4") << "4.4" << note.arg(QStringLiteral("4.4"), QStringLiteral("199"));
        QTest::newRow("3.5") << "3.5" << note.arg(QStringLiteral("3.5"), QStringLiteral("198"));
        QTest::newRow("whole mm") << "4"
                                  << "PROCESS: 1 master plate";
    }
    void fractionalBladeIsNotedOnTheStatusLine() {
        QFETCH(QString, kerf);
        QFETCH(QString, status);
        QVERIFY(p.start());
        p.setPlates({{10, 195, 300}});
        for (const auto& [field, text] :
             {std::pair{"Text2", QStringLiteral("1995")}, std::pair{"Text3", QStringLiteral("300")},
              std::pair{"Text4", kerf}}) {
            auto* edit = p.child<QLineEdit>(field);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, text);
        }
        const QSize size = p.window->size();
        ProgramFixture::key(Qt::Key_F4);
        QCOMPARE(p.window->status(), status);
        QCOMPARE(MessageBox::lastShown().count, 0);
        auto expected = std::make_unique<korvan::Workspace>(*p.workspace);
        QCOMPARE(korvan::Process(*expected).status, korvan::ProcessStatus::Complete);
        QCOMPARE(p.workspace->layout, expected->layout);
        QCOMPARE(p.window->size(), size); // the long line does not widen the window
    }

    // The screenshot after a PROCESS shows the master plate's outline and the
    // pieces' rectangles in the drawing colour on the dark ground.
    void screenshotShowsOutlineAndRectangles() {
        QVERIFY(startWith({{1, 800, 500}, {2, 390, 300}}));
        WindowFixture::key(Qt::Key_F4);
        QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
        // Inside the box's border, whose light edge may share the drawing colour.
        const QImage shot = box->grab(box->contentsRect()).toImage();
        const QRgb ink = box->drawingColour().rgb();
        QVERIFY(ink != box->backgroundColour().rgb());
        QCOMPARE(shot.pixel(shot.width() / 2, shot.height() - 4), box->backgroundColour().rgb());

        // Default master plate 1500 x 1000 at 4 twips per mm: 4000 x 6000 twips.
        const double dpiX = box->logicalDpiX() / 1440.0;
        const double dpiY = box->logicalDpiY() / 1440.0;
        const int outlineWidth = int(4000 * dpiX);
        const int outlineHeight = int(6000 * dpiY);
        QVERIFY2(longestRun(shot, ink, true) >= outlineWidth - 2, "outline top or bottom");
        QVERIFY2(longestRun(shot, ink, false) >= outlineHeight - 2, "outline sides");
        QVERIFY2(longestRun(shot, ink, true) <= outlineWidth + 2, "nothing wider");
        // Outline top and bottom plus the top and bottom edges of the pieces.
        QVERIFY(rowsWithRun(shot, ink, int(1000 * dpiX)) >= 5);
    }
};

QTEST_MAIN(ProcessTest)
#include "ProcessTest.moc"
