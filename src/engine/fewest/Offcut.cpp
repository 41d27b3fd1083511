#include "Offcut.h"

#include "engine/cuts/GuillotineCuts.h"

namespace korvan {

double LastOffcutArea(const Layout& layout, double kerf) {
    if (!layout.processed())
        return 0;
    const auto offcut = LargestOffcut(layout, layout.sheets().back(), kerf);
    return offcut ? AreaOf(*offcut) : 0;
}

double SawingLength(const Layout& layout, double kerf) {
    double length = 0;
    for (const SheetRows& sheet : layout.sheets())
        if (const auto cuts = FindGuillotineCuts(layout, sheet, kerf))
            length += cuts->length();
    return length;
}

} // namespace korvan
