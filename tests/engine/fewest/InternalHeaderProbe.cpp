// Outside code that reaches into the fewest-sheets engine: must not compile.
#include "engine/fewest/SheetSearch.h"
