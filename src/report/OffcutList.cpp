#include "OffcutList.h"

#include "SheetRuns.h"
#include "engine/cuts/GuillotineCuts.h"

#include <charconv>
#include <cmath>

namespace korvan {

namespace {

bool WorthKeeping(int length, int width, const OffcutKeeping& keeping) {
    return (length >= keeping.minLength && width >= keeping.minWidth) ||
           (length >= keeping.minWidth && width >= keeping.minLength);
}

std::string Whole(double mm) {
    return std::to_string(static_cast<long>(std::floor(mm + 1e-9)));
}

std::string CostText(double cost) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, cost).ptr;
    return std::string(text, end);
}

} // namespace

std::string OffcutList(const Layout& layout, double kerf, const OffcutKeeping& keeping, int& kept) {
    std::string csv = "name,quantity,length,width,cost\n";
    kept = 0;
    if (!layout.processed())
        return csv;
    int sheet = 0;
    for (const SheetRows& rows : layout.sheets()) {
        ++sheet;
        const auto cuts = FindGuillotineCuts(layout, rows, kerf);
        if (!cuts)
            continue;
        const Rect own = layout.sheetArea(sheet - 1);
        const std::string origin = " of sheet " + std::to_string(sheet) + " (" + Whole(own.ySize) +
                                   "x" + Whole(own.xSize) + ")";
        int number = 0;
        for (const Rect& offcut : cuts->offcuts) {
            const std::string length = Whole(offcut.ySize);
            const std::string width = Whole(offcut.xSize);
            if (!WorthKeeping(std::stoi(length), std::stoi(width), keeping))
                continue;
            csv += "offcut " + std::to_string(sheet) + "-" + std::to_string(++number) + origin +
                   ",1," + length + "," + width + "," + CostText(keeping.cost) + "\n";
            ++kept;
        }
    }
    return csv;
}

} // namespace korvan
