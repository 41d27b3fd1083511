#pragma once

class QFrame;

namespace korvan::ui {

// At a fractional scale (1.25 for 120 dpi on a 96-dpi desktop, 1.5) a framed
// list whose contents end between two device pixels loses the right or bottom
// line of its frame: the contents, rounded outwards, cover it. The list is
// made narrower and shorter, by at most a few pixels, until its contents end
// on whole device pixels; at a whole scale nothing changes.
void KeepFrameWhole(QFrame& box);

} // namespace korvan::ui
