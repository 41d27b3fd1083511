#pragma once

#include "engine/Layout.h"

#include <QRectF>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace korvan {

// How a whole job goes on paper: every master plate's page, or each distinct
// master plate once (SheetPatterns) with how many to cut written on its page;
// with or without each one's cut list on the pages after it.
struct PrintOptions {
    bool patternsOnce = false;
    bool cutLists = false;
};

// One master plate as it goes on paper: its page (and the piece list's further
// pages), then its cut pages: the drawing of its cuts, numbered, above the cut
// list, over as many pages as the list takes.
struct PrintedSheet {
    int sheet = 1;           // from 1
    std::vector<int> sheets; // the master plates cut alike that it stands for, `sheet` first
    std::string cutList;     // empty without cut lists
    bool sheetPage = true;   // false: the cut pages alone, as the cut list window prints them
};

// The master plates of a printable layout in the order they are printed.
std::vector<PrintedSheet> PrintedSheets(const Layout& layout, const PrintOptions& options);

// Each distinct master plate's cut pages alone, for the cut list window's
// printout.
std::vector<PrintedSheet> CutListSheets(const Layout& layout);

// How many pages one printed master plate takes on `painter`'s device, fitted
// into `target` (see PaintPrintPage).
int PrintedSheetPages(QPainter& painter, QRectF target, const Layout& layout,
                      const PrintedSheet& printed);

// Paints page `page` (from 0) of a printed master plate on the device's current page.
void PaintPrintedSheetPage(QPainter& painter, QRectF target, const Layout& layout,
                           const PrintedSheet& printed, const std::string& dataFilePath, int page);

// Paints one printed master plate on pages of `device` fitted into `target`:
// its page or pages, then its cut pages. All but the very first page of the
// job (`first`) start with a new page. False when the device cannot start one.
bool PaintPrintedSheet(QPainter& painter, QPagedPaintDevice& device, QRectF target,
                       const Layout& layout, const PrintedSheet& printed,
                       const std::string& dataFilePath, bool first);

// Pages `fromPage` to `toPage` (from 1; 0 and 0 for all) of the whole job of
// `printed` master plates, each page after the first started anew. False when
// the device cannot start a page.
bool PaintPrintedPages(QPainter& painter, QPagedPaintDevice& device, QRectF target,
                       const Layout& layout, const std::vector<PrintedSheet>& printed,
                       const std::string& dataFilePath, int fromPage, int toPage);

} // namespace korvan
