#include "Offcut.h"

#include "engine/cuts/GuillotineCuts.h"

namespace korvan {

double LastOffcutArea(const Layout& layout, double kerf) {
    if (!layout.processed())
        return 0;
    const auto offcut = LargestOffcut(layout, layout.sheets().back(), kerf);
    return offcut ? AreaOf(*offcut) : 0;
}

} // namespace korvan
