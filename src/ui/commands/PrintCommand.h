#pragma once

#include "engine/Workspace.h"
#include "output_qt/PrintedSheets.h"

#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace korvan::ui {

class Form6;

// The PRINT command: each master plate of the last layout is composed on the
// print window and printed, one page per master plate in row order, as one job
// on the system's default printer. Before each further page the user is asked
// "Ready for the next?"; Cancel prints the pages so far and stops, "Print all
// the rest" prints every remaining page without asking again. Without a
// printer the pages can go to a PDF file instead. The options print each
// distinct master plate once, with how many to cut on its page, and add each
// one's cut list after its page.
class PrintCommand {
public:
    struct Hooks {
        // The default printer's name; empty when the system has none.
        std::function<QString()> defaultPrinter;
        // Where to save the pages as PDF; empty to save nothing.
        std::function<QString(QWidget* parent)> askPdfPath;
        // Without a default printer: true when printers are set up but the
        // print service does not answer, false when there is no printer.
        std::function<bool()> printServiceDown = nullptr;
        // Before the cut lists are printed: lets the user choose the printer
        // and the pages (1 ... pages) on `printer`; false to print nothing.
        // Without it every page is printed.
        std::function<bool(QPrinter& printer, int pages, QWidget* parent)> setUpPrinter = nullptr;
    };
    static Hooks SystemHooks();

    static constexpr const char* ReadyForNext = "Ready for the next?";
    // The pause's third button: every remaining page without asking again.
    static constexpr const char* PrintAllRest = "Print &all the rest";
    static constexpr const char* NoPrinter =
        "There is no printer on this system.\nSave the pages as a PDF file instead?";
    static constexpr const char* PrintServiceNotAnswering =
        "The print service (CUPS) does not answer, so no printer can be used.\n"
        "Start the print service and print again, or save the pages as a PDF file instead?";

    PrintCommand(Workspace& workspace, QWidget* mainWindow, Hooks hooks = SystemHooks());
    ~PrintCommand();

    // PRINT: nothing at all before the first complete PROCESS.
    void run();

    PrintOptions& options() { return options_; }

    // The print window, once PRINT has shown it.
    Form6* form6() const { return Form6_.get(); }

    // The default printer, or without one a PDF file if the user wants one;
    // nothing when the user wants neither. Other printouts use it too.
    std::unique_ptr<QPrinter> choosePrinter();

    // The cut list window's Print: each distinct master plate's cut pages, its
    // cuts drawn and numbered above its cut list, on the printer and pages the
    // user chooses in the print dialog.
    void printCutLists();

private:
    void printPages(QPrinter& printer);
    bool beginOn(QPainter& painter, QPrinter& printer);

    Workspace& workspace_;
    QWidget* mainWindow_;
    Hooks hooks_;
    PrintOptions options_;
    std::unique_ptr<Form6> Form6_;
};

} // namespace korvan::ui
