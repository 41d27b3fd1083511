#pragma once

#include "output/LabelFormat.h"
#include "output/PieceLabels.h"

#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace korvan {

// The labels on paper, for the labels PDF, the printer and its preview.

// Sets the device's page to the format's page, without margins, so that a
// label lies where the sheet's label does.
void SetLabelPage(QPagedPaintDevice& device, const LabelFormat& format);

// Paints every label, `format.perPage()` a page, starting a new page after
// each full one. A name or size too long for its label is set smaller, down
// to a readable minimum, and then wrapped; it is never cut off. False when
// the device cannot start a page.
bool PaintLabels(QPainter& painter, QPagedPaintDevice& device, const LabelFormat& format,
                 const std::vector<PieceLabel>& labels);

// How many pages the labels take.
int LabelPageCount(const LabelFormat& format, std::size_t labels);

} // namespace korvan
