// The Cutting style window as a user meets it: a style chosen in it shapes
// the layout fewest sheets shows, is kept beside the settings file between
// runs, and a wrong trim or style file is refused with a message.

#include "ui/job/CutStyleWindow.h"

#include "ProgramFixture.h"
#include "files/CutStyleFile.h"
#include "shared/LeadingNumber.h"
#include "support/CutStyleCheck.h"
#include "ui/commands/FewestSheetsCommand.h"
#include "ui/forms/PlateGrid.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace korvan;
using namespace korvan::ui;
using namespace korvan::ui::test;

namespace {

template <typename W> W* Child(QWidget* window, const char* name) {
    return window->findChild<W*>(QString::fromLatin1(name));
}

// A choice picked from the top of a list with the arrow keys.
void Pick(QWidget* window, const char* list, int steps) {
    auto* box = Child<QComboBox>(window, list);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int step = 0; step < steps; ++step) {
        QTest::keyClick(box, Qt::Key_Down);
    }
}

void TypeTrim(QWidget* window, const QString& text) {
    auto* trim = Child<QLineEdit>(window, "Trim");
    trim->setFocus();
    trim->selectAll();
    QTest::keyClick(trim, Qt::Key_Delete);
    QTest::keyClicks(trim, text);
}

void Click(QWidget* window, const char* button) {
    QTest::mouseClick(Child<QPushButton>(window, button), Qt::LeftButton);
}

// Plate rows typed into the grid with the keyboard alone.
void TypeParts(ProgramFixture& p, const char* keys) {
    auto* grid = p.child<PlateGrid>("MSFlexGrid1");
    grid->setFocus();
    grid->setCurrentCell(0, 0);
    for (const char* key = keys; *key != '\0'; ++key) {
        QTest::keyClick(QApplication::focusWidget(), *key);
    }
}

const CutStyle TwoStagesAlongTheWidth{2, FirstCut::AlongWidth, 10};

} // namespace

class CutStyleWindowTest : public QObject {
    Q_OBJECT

    ProgramFixture p;

    CutStyleWindow& openStyle() {
        p.entry("CuttingStyle")->trigger();
        CutStyleWindow& style = p.window->cutStyleWindow();
        if (!QTest::qWaitForWindowActive(&style)) {
            qWarning("The Cutting style window did not become active.");
        }
        return style;
    }

    // 2 stages, first cut along the width, trim 10 mm, as a user sets them.
    void chooseTwoStagesAlongTheWidth() {
        CutStyleWindow& style = openStyle();
        Pick(&style, "Stages", 1);
        Pick(&style, "FirstCut", 2);
        TypeTrim(&style, QStringLiteral("10"));
        Click(&style, "OK");
    }

    // A second run of the program on the same start-up folder.
    std::unique_ptr<MainWindow> restart(Workspace& workspace) {
        auto again = std::make_unique<MainWindow>(workspace);
        again->form().endProgram = [] {};
        again->Form_Load(p.dir->path().toStdString());
        return again;
    }

    QString keptFile() const { return p.path(QString::fromLatin1(CutStyleFileName)); }

private slots:
    void cleanup() { p.stop(); }

    // The style set in the window binds the layout shown: its cut list, replayed
    // on its own, keeps the stages, the direction and the trim.
    void chosenStyleShapesTheLayoutShown() {
        QVERIFY(p.start());
        chooseTwoStagesAlongTheWidth();
        QVERIFY(!p.window->cutStyleWindow().isVisible());
        QCOMPARE(p.window->cutStyleWindow().style(), TwoStagesAlongTheWidth);

        TypeParts(p, "3\r700\r400\r5\r350\r300\r4\r500\r220\r");
        MessageBox::setAutoAnswer(MessageBox::Cancel); // the preview stops at the first plate
        p.entry("FewestSheets")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!p.window->fewestSheets().running(), SearchTimeoutMs);
        const Layout& layout = p.workspace->layout;
        QVERIFY(layout.processed());
        const auto fault =
            korvan::test::CheckCutsKeepStyle(layout, layout.kerf, TwoStagesAlongTheWidth);
        QVERIFY2(!fault, fault ? fault->c_str() : "");
        QVERIFY2(p.window->status().contains(
                     QStringLiteral(" (2 stages, first cut along the width, trim 10 mm)")),
                 qPrintable(p.window->status()));
    }

    // A piece that does not fit within the trim: the engine's message, and the
    // layout shown stays.
    void pieceBeyondTheTrimIsRefused() {
        QVERIFY(p.start());
        const Settings& settings = p.workspace->settings;
        // A square as large as the master plate takes, less 10 mm.
        const int side = static_cast<int>(std::min(LeadingNumber(settings.MasterHeight),
                                                   LeadingNumber(settings.MasterWidth))) -
                         10;
        p.setPlates({{1, side, side}});
        MessageBox::setAutoAnswer(MessageBox::Cancel);
        ProgramFixture::key(Qt::Key_F4);
        QVERIFY(p.workspace->layout.processed());
        const Layout before = p.workspace->layout;

        chooseTwoStagesAlongTheWidth();
        MessageBox::setAutoAnswer(MessageBox::Ok);
        const int shown = MessageBox::lastShown().count;
        p.entry("FewestSheets")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!p.window->fewestSheets().running(), SearchTimeoutMs);
        QCOMPARE(MessageBox::lastShown().count, shown + 1);
        QVERIFY2(MessageBox::lastShown().text.contains(QStringLiteral("within its trim of 10 mm")),
                 qPrintable(MessageBox::lastShown().text));
        QVERIFY(p.workspace->layout == before);
        QVERIFY(p.window->status().contains(QStringLiteral("unchanged")));
    }

    // The style comes back at the next start from the style file beside the
    // settings file, which never holds it; Cancel changes nothing.
    void styleIsKeptBetweenRuns() {
        QVERIFY(p.start());
        chooseTwoStagesAlongTheWidth();
        QCOMPARE(ReadAll(keptFile()),
                 QByteArray::fromStdString(CutStyleText(TwoStagesAlongTheWidth)));

        CutStyleWindow& style = openStyle();
        Pick(&style, "Stages", 2);
        TypeTrim(&style, QStringLiteral("3"));
        Click(&style, "Cancel");
        QCOMPARE(style.style(), TwoStagesAlongTheWidth);
        p.window->form().Exit1_Click();
        QVERIFY(!ReadAll(p.path(QStringLiteral("Korvan.INI"))).contains("stage"));

        auto workspace = std::make_unique<Workspace>();
        auto again = restart(*workspace);
        CutStyleWindow& kept = again->cutStyleWindow();
        QCOMPARE(kept.style(), TwoStagesAlongTheWidth);
        kept.showWindow();
        QCOMPARE(Child<QComboBox>(&kept, "Stages")->currentText(), QStringLiteral("2"));
        QCOMPARE(Child<QComboBox>(&kept, "FirstCut")->currentText(),
                 QStringLiteral("Along the width"));
        QCOMPARE(Child<QLineEdit>(&kept, "Trim")->text(), QStringLiteral("10"));
    }

    // A trim that is not a number of mm keeps the window open with a message
    // and changes neither the style nor its file.
    void wrongTrimIsRefused() {
        QVERIFY(p.start());
        chooseTwoStagesAlongTheWidth();
        const QByteArray kept = ReadAll(keptFile());
        CutStyleWindow& style = openStyle();
        for (const char* wrong : {"", "-5", "ten", "10 mm", "16384", "1e2"}) {
            const int shown = MessageBox::lastShown().count;
            TypeTrim(&style, QString::fromLatin1(wrong));
            Click(&style, "OK");
            QCOMPARE(MessageBox::lastShown().count, shown + 1);
            QVERIFY2(MessageBox::lastShown().text.contains(
                         QStringLiteral("The trim must be a number of mm from 0 to 16383")),
                     qPrintable(MessageBox::lastShown().text));
            QVERIFY2(style.isVisible(), wrong);
            QCOMPARE(style.style(), TwoStagesAlongTheWidth);
            QCOMPARE(ReadAll(keptFile()), kept);
        }
        TypeTrim(&style, QStringLiteral("12,5"));
        Click(&style, "OK");
        QVERIFY(!style.isVisible());
        QCOMPARE(style.style().trim, 12.5);
    }

    // Whatever trim the window takes is there again at the next start, as the
    // window shows it; so is a style file an editor saved with a byte order
    // mark.
    void everyTrimTakenReadsBackAtTheNextStart() {
        QVERIFY(p.start());
        CutStyleWindow& style = openStyle();
        TypeTrim(&style, QStringLiteral("0.00001"));
        Click(&style, "OK");
        QCOMPARE(style.style().trim, 0.00001);
        const int shown = MessageBox::lastShown().count;
        auto workspace = std::make_unique<Workspace>();
        auto again = restart(*workspace);
        QCOMPARE(MessageBox::lastShown().count, shown);
        QCOMPARE(again->cutStyleWindow().style().trim, 0.00001);
        again->cutStyleWindow().showWindow();
        QCOMPARE(Child<QLineEdit>(&again->cutStyleWindow(), "Trim")->text(),
                 QStringLiteral("0.00001"));
        again.reset();

        QVERIFY(WriteAll(keptFile(), "\xEF\xBB\xBFstages = 3\r\ntrim = 2,5\r\n"));
        auto marked = restart(*workspace);
        QCOMPARE(MessageBox::lastShown().count, shown);
        QCOMPARE(marked->cutStyleWindow().style(), (CutStyle{3, korvan::FirstCut::Any, 2.5}));
    }

    // A style file that cannot be used at start-up is reported and left as it
    // is; fewest sheets uses the default style meanwhile.
    void badStyleFileAtStartUpIsLeftAlone() {
        QVERIFY(p.start());
        const QByteArray bad = "stages = 2\nfirst-cut = diagonal\n";
        QVERIFY(WriteAll(keptFile(), bad));
        auto workspace = std::make_unique<Workspace>();
        const int shown = MessageBox::lastShown().count;
        auto again = restart(*workspace);
        QCOMPARE(MessageBox::lastShown().count, shown + 1);
        const QString said = MessageBox::lastShown().text;
        QVERIFY2(said.contains(QStringLiteral("Line 2: the first cut must be")), qPrintable(said));
        QVERIFY(said.contains(QStringLiteral("left as it is")));
        QCOMPARE(again->cutStyleWindow().style(), CutStyle{});
        again.reset();
        QCOMPARE(ReadAll(keptFile()), bad);
    }
};

QTEST_MAIN(CutStyleWindowTest)
#include "CutStyleWindowTest.moc"
