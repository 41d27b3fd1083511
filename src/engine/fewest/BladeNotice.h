#pragma once

#include "engine/Workspace.h"

#include <optional>
#include <string>
#include <string_view>

namespace korvan {

// Whether the saw can cut PROCESS's layout with the blade as given. PROCESS
// places on whole millimetres, so with a cutting thickness that has a
// fraction (4.4 mm) two of its pieces may stand closer together than the
// blade; whoever sends the layout to the saw must hear that first.
//
// The line that says so for the layout in `workspace`, checked with
// CheckLayout under the settings as given and naming the first fault, ending
// with `remedy`: what gives a layout cut with the real blade, in the words of
// the caller (an option, a menu entry). Nothing with a whole-mm blade, which
// PROCESS places with, or when the layout holds.
std::optional<std::string> ProcessBladeNotice(const Workspace& workspace, std::string_view remedy);

} // namespace korvan
