#pragma once

#include "DrawingSurface.h"
#include "engine/Layout.h"
#include "engine/ProgressSink.h"

#include <functional>

namespace korvan {

// Outer size of a box or page in twips, border or frame included.
struct BoxSize {
    float width = 0;
    float height = 0;
};

// The main window's preview box.
inline constexpr BoxSize PreviewBox{5580, 6300};

// Draws master plate `sheet` (1 ... SheetCount) of the layout into the box:
// the caption "Plaat k van N", the outline, every piece and the labels of the
// pieces large enough to hold them.
void DrawPreviewSheet(const Layout& layout, int sheet, DrawingSurface& surface,
                      BoxSize box = PreviewBox);

// The preview at the end of PROCESS: master plate after master plate from the
// first, asking readyForNext() before each further one; a "no" stays on the
// master plate shown. Resets the progress value to 0 after the last piece.
// Returns the number of the master plate left on show.
int DrawPreview(const Layout& layout, DrawingSurface& surface,
                const std::function<bool()>& readyForNext, ProgressSink* progress,
                BoxSize box = PreviewBox);

} // namespace korvan
