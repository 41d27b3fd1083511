#pragma once

// A plate list whose fewest-sheets search runs for seconds, while its first
// layout, found at once, already beats PROCESS's: a stop lands in the middle
// of the search, with a better layout in hand.

#include "ProgramFixture.h"

namespace korvan::ui::test {

// 79 furniture-sized pieces of 25 sizes on 2440 x 1220 with a 4 mm blade,
// turning allowed: PROCESS needs 11 master plates, the search's first layout
// 10, and the whole search at the default effort takes 5.5 s on 13 cores.
inline void LongSearchList(ProgramFixture& p) {
    p.workspace->settings.MasterHeight = "2440";
    p.workspace->settings.MasterWidth = "1220";
    p.workspace->settings.CutThickness = "4";
    p.workspace->rotatable = true;
    p.setPlates({{2, 1040, 560}, {5, 218, 203},  {2, 1128, 609}, {3, 1162, 180}, {2, 1023, 618},
                 {3, 976, 781},  {2, 731, 845},  {5, 1157, 424}, {1, 1169, 277}, {6, 117, 846},
                 {3, 515, 240},  {5, 468, 514},  {6, 1012, 247}, {4, 843, 257},  {2, 183, 804},
                 {1, 912, 498},  {6, 1091, 224}, {3, 543, 566},  {5, 332, 780},  {1, 646, 576},
                 {3, 1084, 130}, {1, 957, 177},  {4, 731, 899},  {2, 839, 506},  {2, 622, 606}});
}

} // namespace korvan::ui::test
