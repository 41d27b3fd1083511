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
// pieces large enough to hold them. A number outside the master plates of the
// layout shows the nearest one. With part names, each rectangle shows its
// piece number and a list at the right of the box names the pieces. Returns the number of the
// master plate drawn; 0 when nothing has been processed (the box is only cleared). A master plate
// size of 0 or less leaves the caption alone in the box.
int DrawPreviewSheet(const Layout& layout, int sheet, DrawingSurface& surface,
                     BoxSize box = PreviewBox);

// The preview at the end of PROCESS: master plate after master plate from the
// first, asking readyForNext() before each further one (an empty function goes
// on without asking); a "no" stays on the master plate shown. Resets the
// progress value to 0 when it ends, after the last master plate or after a
// "no". Returns the number of the master plate left on show (0 when nothing
// has been processed). Each master plate starts with clear(), so a recording
// surface holds just the master plate on show.
int DrawPreview(const Layout& layout, DrawingSurface& surface,
                const std::function<bool()>& readyForNext, ProgressSink* progress,
                BoxSize box = PreviewBox);

} // namespace korvan
