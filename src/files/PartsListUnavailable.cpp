#include "BandList.h"
#include "PartCellReader.h"
#include "PartsList.h"
#include "PartsListLosses.h"
#include "PastedCells.h"
#include "StockList.h"

#include <string_view>

namespace korvan {

namespace {

constexpr const char* NoLibcsv = "this build of Korvan cannot read parts lists (it was made "
                                 "without libcsv); type the plates into the window instead";

} // namespace

// Builds without libcsv (a Windows cross build without the libraries of
// scripts/build-windows-libs) cannot split parts lists.
std::variant<PartsList, PartsListProblem> ReadPartsList(std::string_view) {
    return PartsListProblem{0, NoLibcsv};
}

bool CanReadPartsLists() {
    return false;
}

// Nor stock lists, which are read the same way.
std::variant<StockList, PartsListProblem> ReadStockList(std::string_view, EmptyStock) {
    return PartsListProblem{0, "this build of Korvan cannot read stock lists (it was made "
                               "without libcsv)"};
}

// Nor band lists.
std::variant<std::vector<EdgeBand>, PartsListProblem> ReadBandList(std::string_view) {
    return PartsListProblem{0, "this build of Korvan cannot read band lists (it was made "
                               "without libcsv)"};
}

// Every list is refused, so none has anything the plate list would lose.
PartsListLosses LossesOf(std::string_view) {
    return {};
}

PartsListLosses LossesOfFile(const std::filesystem::path&) {
    return {};
}

// Nor the values typed or pasted into the parts table, which are read as a
// parts list's.
std::optional<std::string> PartCellReader::set(JobPart&, PartField, std::string_view) const {
    return "this build of Korvan cannot read the parts table's values (it was made without "
           "libcsv); type the plates into the window's grid instead.";
}

std::variant<PastedParts, PartsListProblem> PasteCells(std::vector<JobPart>, std::size_t, PartField,
                                                       std::string_view) {
    return PartsListProblem{0, NoLibcsv};
}

// Nor can they tell a header row: no first line makes a file a parts list.
// (Declared where the header words are, which needs libcsv's header.)
bool IsHeaderWord(std::string_view) {
    return false;
}

} // namespace korvan
