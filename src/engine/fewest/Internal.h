#pragma once

// Marks a header as the fewest-sheets engine's own: its types change with the
// search and are no interface. Code outside the engine includes
// engine/fewest/FewestSheets.h or engine/fewest/LayoutCheck.h; white-box tests
// and benchmarks define KORVAN_ENGINE_FEWEST_INTERNAL to look inside.
#ifndef KORVAN_ENGINE_FEWEST_INTERNAL
#error "An internal header of the fewest-sheets engine; include engine/fewest/FewestSheets.h"
#endif
