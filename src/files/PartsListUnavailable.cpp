#include "PartsList.h"
#include "PartsListColumns.h"

namespace korvan {

// Builds without libcsv (the Windows cross build) cannot split parts lists.
std::variant<PartsList, PartsListProblem> ReadPartsList(std::string_view) {
    return PartsListProblem{0, "this build of Korvan cannot read parts lists (it was made "
                               "without libcsv); type the plates into the window instead"};
}

// Nor can they tell a header row: no first line makes a file a parts list.
bool IsHeaderWord(std::string_view) {
    return false;
}

} // namespace korvan
