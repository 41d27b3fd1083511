// A build without the GLPK solver: the search goes without the cover.
#include "PatternCover.h"

namespace korvan {

bool CanCoverWithPatterns() {
    return false;
}

std::optional<std::vector<SheetContent>> CoverWithPatterns(const SheetProblem&, PatternPool, int,
                                                           int, ProgressSink*,
                                                           RelaxedCover* relaxed) {
    if (relaxed)
        relaxed->clear();
    return std::nullopt;
}

} // namespace korvan
