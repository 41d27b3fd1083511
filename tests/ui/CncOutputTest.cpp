// What the window gives the shop floor: File > Print labels... with its
// preview and its kept format, and File > Export > DXF... and True-size
// SVG..., one file per master plate.
#include "ProgramFixture.h"
#include "ui/commands/LabelsCommand.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using namespace korvan;
using namespace korvan::ui;
using namespace korvan::ui::test;

namespace {

// 30 pieces of three parts on the default 1500 x 1000 master plate.
const QByteArray Cabinet = "Name;Qty;Length (mm);Width (mm)\r\n"
                           "Side panel;10;720;560\r\n"
                           "Shelf;12;560;400\r\n"
                           "Plinth;8;100;560\r\n";

// What a PDF file holds: its page count from pdfinfo, its text from pdftotext.
int PdfPages(const QString& path) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    info.waitForFinished();
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                           .match(QString::fromUtf8(info.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString PdfText(const QString& path) {
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    text.waitForFinished();
    return QString::fromUtf8(text.readAllStandardOutput());
}

} // namespace

class CncOutputTest : public QObject {
    Q_OBJECT
    ProgramFixture p;

    bool processCabinet() {
        if (!p.start()) {
            return false;
        }
        const QString list = p.path(QStringLiteral("Cabinet.csv"));
        WriteAll(list, Cabinet);
        p.answerPath = list;
        ProgramFixture::key(Qt::Key_F9);
        ProgramFixture::key(Qt::Key_F4);
        return p.workspace->layout.processed();
    }

private slots:
    void cleanup() { p.stop(); }

    void labelsPreviewedInTheFormatChosenAndKept() {
        QVERIFY(processCabinet());
        QCOMPARE(p.window->labelsCommand().format(), QStringLiteral("a4-3x8"));
        p.labelFormat = QStringLiteral("a4-2x7");
        p.entry("PrintLabels")->trigger();
        QCOMPARE(p.labelPreviews, 1);
        QCOMPARE(PdfPages(p.labelsPdf), 3); // 30 labels, 14 a page
        const QString text = PdfText(p.labelsPdf);
        QCOMPARE(text.count(QStringLiteral("Side panel")), 10);
        QCOMPARE(text.count(QStringLiteral("Shelf")), 12);
        QCOMPARE(text.count(QStringLiteral("Plinth")), 8);
        QCOMPARE(ReadAll(p.path(QString::fromLatin1(LabelsCommand::KeptFileName))),
                 QByteArray("a4-2x7\n"));

        // The next run of the program proposes it again.
        LabelsCommand again(*p.workspace, nullptr);
        again.loadKept(p.dir->path().toStdString());
        QCOMPARE(again.format(), QStringLiteral("a4-2x7"));
    }

    void unknownFormatIsRefusedAndNothingKept() {
        QVERIFY(processCabinet());
        MessageBox::resetRecord();
        p.labelFormat = QStringLiteral("4x20x30");
        p.entry("PrintLabels")->trigger();
        QCOMPARE(p.labelPreviews, 0);
        QCOMPARE(MessageBox::lastShown().count, 1);
        QVERIFY(MessageBox::lastShown().text.startsWith(
            QStringLiteral("The label format \"4x20x30\" is not known. Give one of a4-3x8")));
        QVERIFY(!QFile::exists(p.path(QString::fromLatin1(LabelsCommand::KeptFileName))));
        QCOMPARE(p.window->labelsCommand().format(), QStringLiteral("a4-3x8"));
    }

    void cncFilesOnePerMasterPlate() {
        QVERIFY(processCabinet());
        const int sheets = p.workspace->layout.SheetCount;
        QVERIFY(sheets > 1);
        for (const char* entry : {"ExportDxf", "ExportTrueSizeSvg"}) {
            const bool dxf = QByteArray(entry) == "ExportDxf";
            p.answerPath = p.path(QString::fromLatin1(entry));
            p.entry(entry)->trigger();
            QCOMPARE(p.asked.last().kind, PathQuestion::Folder);
            const QStringList files = QDir(p.answerPath).entryList(QDir::Files);
            QCOMPARE(files.size(), sheets);
            const QString first = p.answerPath + (dxf ? "/Cabinet-1.dxf" : "/Cabinet-1.svg");
            const QByteArray content = ReadAll(first);
            QVERIFY2(content.contains(dxf ? "$INSUNITS\n 70\n4\n" : "width=\"1000mm\""),
                     qPrintable(first));
            QVERIFY(content.contains("PIECES"));
        }
    }
};

QTEST_MAIN(CncOutputTest)
#include "CncOutputTest.moc"
