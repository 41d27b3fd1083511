#pragma once

#include "engine/Layout.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace korvan::ui::test {

// A layout of three master plates (1500 x 1000): two pieces, one piece, two
// pieces.
inline void FillThreeSheets(Layout& layout) {
    const int rows[][4] = {{0, 0, 600, 400},
                           {605, 0, 300, 200},
                           {0, 0, 700, 500},
                           {0, 0, 800, 300},
                           {0, 305, 200, 100}};
    layout.pieces.clear();
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 4; ++column) {
            layout.pieces.set(row, column, static_cast<std::int16_t>(rows[row][column]));
        }
    }
    layout.SheetCount = 3;
    layout.masterHeight = 1500;
    layout.masterWidth = 1000;
}

// Output of one of the PDF tools (pdfinfo, pdftotext); empty when it failed.
inline QString RunTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int PdfPages(const QString& pdf) {
    const QString info = RunTool("pdfinfo", {pdf});
    for (const QString& line : info.split('\n')) {
        if (line.startsWith("Pages:")) {
            return line.mid(6).trimmed().toInt();
        }
    }
    return -1;
}

// The text of one page, blanks run together.
inline QString PdfPageText(const QString& pdf, int page) {
    const QString number = QString::number(page);
    // Compatibility form: a ligature such as "fi" in a path reads as two letters.
    return RunTool("pdftotext", {"-f", number, "-l", number, pdf, "-"})
        .normalized(QString::NormalizationForm_KC)
        .simplified();
}

} // namespace korvan::ui::test
