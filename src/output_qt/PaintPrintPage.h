#pragma once

#include "engine/Layout.h"
#include "output/PrintPage.h"

#include <QFont>
#include <QRectF>
#include <string>
#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace korvan {

// The font of the pages and pictures Korvan draws: the application's font at
// 8 points, whose line fits above a preview's master plate.
QFont OutputFont();

// Paints the print page of master plate `sheet` on a white ground, black on
// white: the caption above the header (the master plate, its board and size,
// the job, the blade and the style), the drawing, the header line (the layout
// file's path) and the piece list column, the page's client area fitted into
// `target` (device units of the painter's device) with its proportions kept.
// For printers and PDF writers. A list line too wide for the column wraps, so
// no part's name is cut off; a piece list longer than the column goes on over
// further pages of the same master plate: `part` 0 is the page with the
// drawing and the first lines, each later part holds the caption, the header,
// the heading "continued" and the next lines (see PrintPageParts). `sheets`
// are the master plates the page stands for when they are cut alike (their
// caption gives the count and the numbers); empty for `sheet` alone. Returns
// the texts that were written.
PrintPageTexts PaintPrintPage(QPainter& painter, QRectF target, const Layout& layout, int sheet,
                              const std::string& dataFilePath, const QFont& font = OutputFont(),
                              const PrintFrame& frame = {}, int part = 0,
                              const std::vector<int>& sheets = {});

// The number of pages master plate `sheet` takes on paper: one, and one more
// for each column's worth of piece list lines that did not fit before.
int PrintPageParts(QPainter& painter, QRectF target, const Layout& layout, int sheet,
                   const QFont& font = OutputFont(), const PrintFrame& frame = {});

// The area inside the page margins of a printer or PDF writer, in the device
// units a QPainter on it draws in (origin at the margins' corner).
QRectF PrintableArea(const QPagedPaintDevice& device);

} // namespace korvan
