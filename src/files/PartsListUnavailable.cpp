#include "PartsList.h"

namespace korvan {

// Builds without libcsv (the Windows cross build) cannot split parts lists.
std::variant<PartsList, PartsListProblem> ReadPartsList(std::string_view) {
    return PartsListProblem{0, "this build of Korvan cannot read parts lists (it was made "
                               "without libcsv); type the plates into the window instead"};
}

} // namespace korvan
