#pragma once

#include "CutReplayCheck.h"
#include "engine/Stock.h"
#include "engine/classic/Process.h"
#include "engine/fewest/LayoutCheck.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace korvan::test {

// Every master plate of a layout planned on stock, at its own stock's size,
// passes the layout check and comes apart by its cut list replayed with the
// settings' cutting thickness; no kind is used more often than there are.
inline void ExpectSoundOnStock(const Layout& layout, const ProcessInput& input,
                               const StockList& stock) {
    const double kerf = std::stod(input.CutThickness);
    const auto fault = CheckLayout(layout, input.plates, kerf, input.rotatable);
    EXPECT_FALSE(fault) << *fault;
    const auto cuts = CheckCutsReproducePieces(layout, kerf);
    EXPECT_FALSE(cuts) << *cuts;
    ASSERT_EQ(layout.stock.size(), static_cast<std::size_t>(layout.SheetCount));
    std::map<std::string, int> used;
    for (const SheetStock& sheet : layout.stock)
        ++used[sheet.name];
    for (const StockSheet& kind : stock) {
        if (kind.quantity) {
            EXPECT_LE(used[kind.name], *kind.quantity) << kind.name;
        }
        for (const SheetStock& sheet : layout.stock) {
            if (sheet.name == kind.name) {
                EXPECT_EQ(sheet.xSize, kind.width);
                EXPECT_EQ(sheet.ySize, kind.length);
            }
        }
    }
}

} // namespace korvan::test
