#include "ui/commands/PrintCommand.h"

#include "output/PrintPage.h"
#include "output_qt/PaintPrintPage.h"
#include "ui/commands/PrintService.h"
#include "ui/forms/Form6.h"
#include "ui/widgets/MessageBox.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace korvan::ui {

namespace {

// The pages a job takes on the printer's page at its resolution, counted on a
// PDF writer in memory, so that nothing reaches the printer before the user
// has chosen the pages.
int CountPages(const QPrinter& printer, const Layout& layout,
               const std::vector<PrintedSheet>& printed) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(printer.resolution());
    writer.setPageLayout(printer.pageLayout());
    QPainter painter(&writer);
    const QRectF printable = PrintableArea(writer);
    int pages = 0;
    for (const PrintedSheet& sheet : printed) {
        pages += PrintedSheetPages(painter, printable, layout, sheet);
    }
    return pages;
}

// Which printer or PDF file failed.
QString PrinterFailure(const QPrinter& printer) {
    return printer.outputFileName().isEmpty()
               ? QStringLiteral("The printer %1 cannot be used.").arg(printer.printerName())
               : QStringLiteral("Error writing file\nFile %1")
                     .arg(QDir::toNativeSeparators(printer.outputFileName()));
}

} // namespace

PrintCommand::Hooks PrintCommand::SystemHooks() {
    Hooks hooks;
    hooks.defaultPrinter = [] { return QPrinterInfo::defaultPrinterName(); };
    hooks.printServiceDown = PrintServiceDown;
    hooks.askPdfPath = [](QWidget* parent) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Save the pages as PDF"),
                                            QDir::current().filePath(QStringLiteral("Korvan.pdf")),
                                            QStringLiteral("PDF files (*.pdf)"));
    };
    hooks.setUpPrinter = [](QPrinter& printer, int pages, QWidget* parent) {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(QStringLiteral("Print the cut lists"));
        dialog.setMinMax(1, pages);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        return dialog.exec() == QDialog::Accepted;
    };
    return hooks;
}

PrintCommand::PrintCommand(Workspace& workspace, QWidget* mainWindow, Hooks hooks)
    : workspace_(workspace), mainWindow_(mainWindow), hooks_(std::move(hooks)) {}

PrintCommand::~PrintCommand() = default;

void PrintCommand::run() {
    const Layout& layout = workspace_.layout;
    if (!layout.processed()) {
        return;
    }
    if (const auto refusal = CheckPrintable(layout)) {
        MessageBox::critical(mainWindow_, *refusal);
        return;
    }
    if (const auto printer = choosePrinter()) {
        printPages(*printer);
    }
}

// The default printer, or with none a PDF file if the user wants one. Without
// a default printer the user learns whether there is none or whether the
// print service is not answering.
std::unique_ptr<QPrinter> PrintCommand::choosePrinter() {
    const QString name = hooks_.defaultPrinter ? hooks_.defaultPrinter() : QString();
    if (!name.isEmpty()) {
        auto printer =
            std::make_unique<QPrinter>(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
        printer->setDocName(QStringLiteral("Korvan"));
        return printer;
    }
    const bool serviceDown = hooks_.printServiceDown && hooks_.printServiceDown();
    const char* const why = serviceDown ? PrintServiceNotAnswering : NoPrinter;
    if (MessageBox::question(mainWindow_, QString::fromLatin1(why)) != MessageBox::Ok) {
        return nullptr;
    }
    const QString pdf = hooks_.askPdfPath ? hooks_.askPdfPath(mainWindow_) : QString();
    if (pdf.isEmpty()) {
        return nullptr;
    }
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    printer->setDocName(QStringLiteral("Korvan"));
    return printer;
}

// Starts painting on the printer, or says why it cannot.
bool PrintCommand::beginOn(QPainter& painter, QPrinter& printer) {
    if (painter.begin(&printer)) {
        return true;
    }
    MessageBox::critical(mainWindow_, PrinterFailure(printer));
    return false;
}

void PrintCommand::printCutLists() {
    const Layout& layout = workspace_.layout;
    if (const auto refusal = CheckPrintable(layout)) {
        MessageBox::critical(mainWindow_, *refusal);
        return;
    }
    const std::unique_ptr<QPrinter> printer = choosePrinter();
    if (!printer) {
        return;
    }
    const std::vector<PrintedSheet> printed = CutListSheets(layout);
    if (hooks_.setUpPrinter &&
        !hooks_.setUpPrinter(*printer, CountPages(*printer, layout, printed), mainWindow_)) {
        return;
    }
    QPainter painter;
    if (!beginOn(painter, *printer)) {
        return;
    }
    const bool range = printer->printRange() == QPrinter::PageRange;
    PaintPrintedPages(painter, *printer, PrintableArea(*printer), layout, printed,
                      workspace_.settings.DataFilePath, range ? printer->fromPage() : 0,
                      range ? printer->toPage() : 0);
    // Ending the painter hands the job to the printer, or closes the PDF file.
    if (!painter.end() || printer->printerState() == QPrinter::Error) {
        MessageBox::critical(mainWindow_, PrinterFailure(*printer));
    }
}

void PrintCommand::printPages(QPrinter& printer) {
    QPainter painter;
    if (!beginOn(painter, printer)) {
        return;
    }
    if (!Form6_) {
        Form6_ = std::make_unique<Form6>();
    }
    const Layout& layout = workspace_.layout;
    const QRectF printable = PrintableArea(printer);
    bool askBeforeEach = true;
    bool first = true;
    for (const PrintedSheet& printed : PrintedSheets(layout, options_)) {
        if (!first) {
            // The question stands beside the page, which shows the master
            // plate just printed.
            const MessageBox::Answer answer =
                askBeforeEach
                    ? MessageBox::questionWithAll(Form6_.get(), QString::fromLatin1(ReadyForNext),
                                                  QString::fromLatin1(PrintAllRest), Form6_.get())
                    : MessageBox::All;
            if (answer == MessageBox::Cancel) {
                break;
            }
            askBeforeEach = answer == MessageBox::Ok;
        }
        Form6_->showPage(layout, printed.sheet, workspace_.settings.DataFilePath, printed.sheets);
        // A piece list longer than the column goes on over further pages,
        // and so does a cut list.
        if (!PaintPrintedSheet(painter, printer, printable, layout, printed,
                               workspace_.settings.DataFilePath, first)) {
            break;
        }
        first = false;
    }
    // Ending the painter hands the job to the printer, or closes the PDF file.
    painter.end();
}

} // namespace korvan::ui
