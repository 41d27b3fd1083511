#pragma once

#include "engine/Layout.h"

#include <string>
#include <vector>

namespace korvan {

// What the preview and a printed page say about the master plate they show,
// made in one place so that the window, the printer and the PDF say the same.
struct SheetCaption {
    std::string number;   // "Plaat  2 van  5", as the preview has always shown it
    std::string board;    // "standard 2440 x 1220 mm": the stock's name, if any, and size
    std::string material; // "Oak 19": its material, in a job of named materials
    std::string pattern;  // "× 4: master plates 1-4"; empty for a master plate printed alone
    std::string job;      // "Job: keuken", after the layout file; empty without one
    std::string saw;      // "blade 4 mm, 2 stages, first cut along the height, trim 10 mm"
};

// The caption of master plate `sheets.front()` (from 1), printed for all of
// `sheets`: the master plates cut alike, in order; a single number for a page
// of its own. The layout must hold those master plates.
SheetCaption CaptionOf(const Layout& layout, const std::vector<int>& sheets,
                       const std::string& dataFilePath);

// The preview's caption line: "Plaat  k van  N" for a layout on one master
// plate size, as PROCESS draws it; a job of named materials adds the
// material, a layout on stock which board and its size ("Plaat  1 van  2 -
// Oak 19 - standard 2440 x 1220 mm"), as the sizes differ.
std::string PreviewCaption(const SheetCaption& caption, bool onStock);

// The two lines above a printed page's header: the master plate, its
// material, its board and size and, for a pattern, the count and all its master plates; then the
// job and how it was planned to be cut.
std::vector<std::string> PageCaption(const SheetCaption& caption);

// "2 stages, first cut along the height, trim 10 mm"; empty for the default
// style, which asks for nothing.
std::string CutStyleWords(const CutStyle& style);

} // namespace korvan
