#pragma once

// What the layout check says of sheets the search's parts made, for the
// white-box tests of the fewest-sheets engine.
#include "engine/fewest/LayoutCheck.h"
#include "engine/fewest/SheetProblem.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace korvan::test {

// What CheckLayout says of `sheets` as a layout of `plates` on the problem's
// master plate, no cutting thickness (on any grid).
inline std::optional<std::string> Fault(const SheetProblem& problem, const PlateTable& plates,
                                        const std::vector<SheetContent>& sheets,
                                        const CutStyle& style = {}) {
    PlacementSettings settings;
    settings.masterHeight = double(problem.sheetHeight) / problem.grid;
    settings.masterWidth = double(problem.sheetWidth) / problem.grid;
    settings.rotatable = problem.rotatable;
    const std::unique_ptr<Layout> layout = ToLayout(problem, sheets, settings);
    return CheckLayout(*layout, plates, 0, problem.rotatable, style);
}

} // namespace korvan::test
