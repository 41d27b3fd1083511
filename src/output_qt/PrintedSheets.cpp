#include "PrintedSheets.h"

#include "PaintPrintPage.h"
#include "PainterSurface.h"
#include "output/CutDiagram.h"
#include "report/CutList.h"
#include "report/SheetPatterns.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <memory>

namespace korvan {

namespace {

constexpr double TwipsPerInch = 1440;
// The share of the first cut page the drawing of the cuts takes, above the list.
constexpr double DiagramShare = 0.45;
// Room between the drawing and the list, as a share of the page's height.
constexpr double DiagramGap = 0.02;

std::string CutListOf(const Layout& layout, const SheetPattern& pattern) {
    return PatternCutList(layout, pattern, layout.kerf);
}

// The cut list as plain text in the fixed font, as wide as the page; a line
// too long for it wraps at a blank, so no name is cut off.
std::unique_ptr<QTextDocument> CutListDocument(QPaintDevice& device, double width,
                                               const std::string& text) {
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(&device);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(8);
    document->setDefaultFont(font);
    document->setDocumentMargin(0);
    document->setPlainText(QString::fromStdString(text));
    document->setTextWidth(width);
    return document;
}

// Where the list's pages break: the document's y of each page's start and
// end, never inside a line. The first page holds less, below the drawing.
std::vector<std::pair<double, double>> ListPages(QTextDocument& document, double firstHeight,
                                                 double height) {
    std::vector<double> bottoms;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const double top = document.documentLayout()->blockBoundingRect(block).top();
        const QTextLayout* layout = block.layout();
        for (int k = 0; k < layout->lineCount(); ++k)
            bottoms.push_back(top + layout->lineAt(k).rect().bottom());
    }
    std::vector<std::pair<double, double>> pages;
    double start = 0;
    std::size_t line = 0;
    while (line < bottoms.size()) {
        const double room = pages.empty() ? firstHeight : height;
        double end = bottoms[line++]; // at least one line a page
        while (line < bottoms.size() && bottoms[line] - start <= room)
            end = bottoms[line++];
        pages.emplace_back(start, end);
        start = end;
    }
    if (pages.empty())
        pages.emplace_back(0, 0);
    return pages;
}

struct CutPages {
    std::unique_ptr<QTextDocument> document;
    std::vector<std::pair<double, double>> pages;
    QRectF diagram; // on the first page
    double listTop = 0;
};

CutPages LayOutCutPages(QPainter& painter, QRectF target, const std::string& cutList) {
    CutPages cut;
    cut.diagram = QRectF(target.topLeft(), QSizeF(target.width(), target.height() * DiagramShare));
    cut.listTop = cut.diagram.bottom() + target.height() * DiagramGap;
    cut.document = CutListDocument(*painter.device(), target.width(), cutList);
    cut.pages = ListPages(*cut.document, target.bottom() - cut.listTop, target.height());
    return cut;
}

// The master plate drawn with its cuts numbered in the drawing's box.
void PaintCutDiagram(QPainter& painter, QRectF box, const Layout& layout, int sheet) {
    const std::vector<SheetRows> sheets = layout.sheets();
    if (sheet < 1 || sheet > static_cast<int>(sheets.size()))
        return;
    const QPaintDevice* device = painter.device();
    const double twipsX = TwipsPerInch / device->logicalDpiX();
    const double twipsY = TwipsPerInch / device->logicalDpiY();
    PainterSurface surface(painter, Qt::black, Qt::white, OutputFont());
    surface.setPlacement(1, box.topLeft());
    DrawCutDiagram(
        surface, CutDiagramOf(layout, sheets[static_cast<std::size_t>(sheet - 1)], layout.kerf),
        {0, 0},
        {static_cast<float>(box.width() * twipsX), static_cast<float>(box.height() * twipsY)});
}

void PaintCutPage(QPainter& painter, QRectF target, const Layout& layout,
                  const PrintedSheet& printed, int page) {
    const CutPages cut = LayOutCutPages(painter, target, printed.cutList);
    if (page == 0)
        PaintCutDiagram(painter, cut.diagram, layout, printed.sheet);
    if (page >= static_cast<int>(cut.pages.size()))
        return;
    const auto [from, to] = cut.pages[static_cast<std::size_t>(page)];
    const double top = page == 0 ? cut.listTop : target.top();
    painter.save();
    painter.translate(target.left(), top - from);
    cut.document->drawContents(&painter, QRectF(0, from, target.width(), to - from));
    painter.restore();
}

int CutPageCount(QPainter& painter, QRectF target, const PrintedSheet& printed) {
    if (printed.cutList.empty())
        return 0;
    return static_cast<int>(LayOutCutPages(painter, target, printed.cutList).pages.size());
}

int SheetPageCount(QPainter& painter, QRectF target, const Layout& layout,
                   const PrintedSheet& printed) {
    return printed.sheetPage ? PrintPageParts(painter, target, layout, printed.sheet) : 0;
}

} // namespace

std::vector<PrintedSheet> PrintedSheets(const Layout& layout, const PrintOptions& options) {
    std::vector<PrintedSheet> printed;
    if (options.patternsOnce) {
        for (const SheetPattern& pattern : SheetPatterns(layout))
            printed.push_back({pattern.firstSheet(), pattern.sheets,
                               options.cutLists ? CutListOf(layout, pattern) : std::string()});
        return printed;
    }
    int sheet = 0;
    for (const SheetRows& rows : layout.sheets()) {
        ++sheet;
        printed.push_back({sheet,
                           {sheet},
                           options.cutLists ? CutListOf(layout, {{sheet}, rows}) : std::string()});
    }
    return printed;
}

std::vector<PrintedSheet> CutListSheets(const Layout& layout) {
    std::vector<PrintedSheet> printed = PrintedSheets(layout, {true, true});
    for (PrintedSheet& sheet : printed)
        sheet.sheetPage = false;
    return printed;
}

int PrintedSheetPages(QPainter& painter, QRectF target, const Layout& layout,
                      const PrintedSheet& printed) {
    return SheetPageCount(painter, target, layout, printed) +
           CutPageCount(painter, target, printed);
}

void PaintPrintedSheetPage(QPainter& painter, QRectF target, const Layout& layout,
                           const PrintedSheet& printed, const std::string& dataFilePath, int page) {
    const int sheetPages = SheetPageCount(painter, target, layout, printed);
    if (page < sheetPages) {
        PaintPrintPage(painter, target, layout, printed.sheet, dataFilePath, OutputFont(), {}, page,
                       printed.sheets);
        return;
    }
    PaintCutPage(painter, target, layout, printed, page - sheetPages);
}

bool PaintPrintedSheet(QPainter& painter, QPagedPaintDevice& device, QRectF target,
                       const Layout& layout, const PrintedSheet& printed,
                       const std::string& dataFilePath, bool first) {
    const int pages = PrintedSheetPages(painter, target, layout, printed);
    for (int page = 0; page < pages; ++page) {
        if ((!first || page > 0) && !device.newPage())
            return false;
        PaintPrintedSheetPage(painter, target, layout, printed, dataFilePath, page);
    }
    return true;
}

bool PaintPrintedPages(QPainter& painter, QPagedPaintDevice& device, QRectF target,
                       const Layout& layout, const std::vector<PrintedSheet>& printed,
                       const std::string& dataFilePath, int fromPage, int toPage) {
    int number = 0;
    bool any = false;
    for (const PrintedSheet& sheet : printed) {
        const int pages = PrintedSheetPages(painter, target, layout, sheet);
        for (int page = 0; page < pages; ++page) {
            ++number;
            if ((fromPage > 0 && number < fromPage) || (toPage > 0 && number > toPage))
                continue;
            if (any && !device.newPage())
                return false;
            PaintPrintedSheetPage(painter, target, layout, sheet, dataFilePath, page);
            any = true;
        }
    }
    return true;
}

} // namespace korvan
