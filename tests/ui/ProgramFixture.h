#pragma once

// The program's window as korvan's main() makes it - the main form below its
// menus, with the dialogs and the print command - on a fresh workspace, in a
// temporary current folder, with every message box answered by the test hook
// and every file dialog answered by `answerPath`.

#include "engine/Workspace.h"
#include "ui/MainWindow.h"
#include "ui/forms/Form1.h"
#include "ui/widgets/MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace korvan::ui::test {

// Long enough for a fewest-sheets search on a loaded machine.
inline constexpr int SearchTimeoutMs = 60000;

inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

struct ProgramFixture {
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<Workspace> workspace;
    std::unique_ptr<MainWindow> window;
    QString answerPath;        // what the next file dialog answers; empty: cancelled
    QList<PathQuestion> asked; // the file dialogs' questions so far
    QString printedPdf;        // where PRINT's pages go: the system has no printer
    QString labelFormat;       // what Print labels' format question answers; empty: cancelled
    QString labelsPdf;         // where the labels' preview is painted
    int labelPreviews = 0;     // times the labels' preview was shown
    int endings = 0;
    // What the cut lists' print dialog answers: the pages from and to (0, 0:
    // all of them), and how many pages it offered.
    QPair<int, int> printRange{0, 0};
    int pagesOffered = 0;

    bool start() {
        MessageBox::setAutoAnswer(MessageBox::Ok);
        MessageBox::resetRecord();
        window.reset();
        labelPreviews = 0;
        dir = std::make_unique<QTemporaryDir>();
        QDir::setCurrent(dir->path());
        workspace = std::make_unique<Workspace>();
        MainWindow::Hooks hooks;
        hooks.askPath = [this](QWidget*, const PathQuestion& question) {
            asked.append(question);
            return answerPath;
        };
        printedPdf = dir->filePath(QStringLiteral("printed.pdf"));
        hooks.print = {[] { return QString(); }, [this](QWidget*) { return printedPdf; }};
        labelsPdf = dir->filePath(QStringLiteral("labels.pdf"));
        hooks.labels.askFormat = [this](QWidget*, const QString&) { return labelFormat; };
        // The preview's pages painted into a PDF file, as its Print button would.
        hooks.labels.preview = [this](QWidget*, QPrinter& printer,
                                      const std::function<void(QPrinter*)>& paint) {
            ++labelPreviews;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(labelsPdf);
            paint(&printer);
        };
        hooks.print.setUpPrinter = [this](QPrinter& printer, int pages, QWidget*) {
            pagesOffered = pages;
            if (printRange.first > 0) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setFromTo(printRange.first, printRange.second);
            }
            return true;
        };
        window = std::make_unique<MainWindow>(*workspace, hooks);
        window->form().endProgram = [this] { ++endings; };
        window->Form_Load(dir->path().toStdString());
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }

    void stop() {
        window.reset();
        workspace.reset();
        dir.reset();
        MessageBox::setAutoAnswer(std::nullopt);
    }

    QString path(const QString& name) const { return dir->filePath(name); }

    template <typename W = QWidget> W* child(const char* name) const {
        return window->findChild<W*>(QString::fromLatin1(name));
    }
    QAction* entry(const char* name) const { return child<QAction>(name); }

    // Types a key into whichever control has the focus, as a user would.
    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // Plate rows into the workspace and the grid.
    void setPlates(std::initializer_list<std::array<int, 3>> rows) {
        workspace->plates.clear();
        int row = 0;
        for (const auto& plate : rows) {
            for (int column = 0; column < 3; ++column) {
                workspace->plates.set(row, column, static_cast<std::int16_t>(plate[column]));
            }
            ++row;
        }
        window->form().showWorkspace();
    }
};

} // namespace korvan::ui::test
