/*
 * Checks the workspace's layout against the unrounded blade and turns the first fault into a
 * sentence for the user, skipping the check for a whole-millimetre blade.
 */
#include "BladeNotice.h"

#include "LayoutCheck.h"
#include "engine/classic/Process.h"

#include <cmath>
#include <cstdio>

namespace korvan {

std::optional<std::string> ProcessBladeNotice(const Workspace& workspace, std::string_view remedy) {
    const PlacementSettings settings = ReadPlacementSettings(workspace);
    if (settings.kerf == std::floor(settings.kerf))
        return std::nullopt;
    const auto fault =
        CheckLayout(workspace.layout, workspace.plates, settings.kerf, settings.rotatable);
    if (!fault)
        return std::nullopt;
    char kerf[32];
    // Up to ten significant digits with no trailing zeros, so 4.4 reads as 4.4 and not 4.400000.
    std::snprintf(kerf, sizeof kerf, "%.10g", settings.kerf);
    return "The layout of PROCESS does not hold with the cutting thickness of " +
           std::string(kerf) + " mm (" + *fault +
           "): PROCESS places on whole millimetres. For a layout cut with the blade as it is, " +
           std::string(remedy) + ".";
}

} // namespace korvan
