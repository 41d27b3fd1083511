#pragma once

#include "Arguments.h"
#include "engine/Stock.h"
#include "files/Job.h"
#include "files/LayoutFile.h"
#include "files/PartsList.h"
#include "files/PartsListLosses.h"
#include "plates/PartLabels.h"
#include "shared/UserMessage.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace korvan::cli {

// Writes a message for the user with plain line breaks.
void Report(std::ostream& err, const UserMessage& message);

// Loads a layout file ("-": standard input) the way OPEN does; the load
// message names the path.
std::optional<LayoutData> LoadLayoutFile(const std::string& input, std::istream& in,
                                         std::ostream& err);

// A parts list as a layout, and the names and grain of its plate rows, which
// the layout has no place for.
struct LoadedPartsList {
    LayoutData data;
    PartLabels labels;
    PartsList list; // the parts as read, for a job file
};

// Reads a parts list into a layout with the settings Korvan starts with
// (1500 x 1000 mm, cutting thickness 5, no rotation); says on `err` which line
// is wrong and why when it is refused, and notes what the list may mean
// otherwise (a part under 10 mm) when it is taken. "-" reads standard input.
// With `losses`, also what of the list the parts do not keep (for import).
std::optional<LoadedPartsList> LoadPartsList(const std::string& input, std::istream& in,
                                             std::ostream& err, PartsListLosses* losses = nullptr);

// Reads a job file; says on `err` which file and which field is wrong and why
// when it is refused.
std::optional<Job> LoadJobFile(const std::string& input, std::ostream& err);

// Reads the stock lists of --stock into one list; says on `err` which file and
// line is wrong and why when one is refused, or which name two lists share.
std::optional<StockList> LoadStockLists(const std::vector<std::string>& inputs, std::ostream& err);

// Reads the band list of --bands; says on `err` which file and line is wrong
// and why when it is refused.
std::optional<std::vector<EdgeBand>> LoadBandList(const std::string& input, std::ostream& err);

// Gives the job the band list of --bands (when given) and the finished sizes
// of --finished-sizes (when given), and its parts their bands (ResolveBands);
// says on `err` which bands have no list to give their thickness and cost.
// False, with the reason on `err`, when the list cannot be read or lacks a
// band the parts name; `what` names the input ("the parts list parts.csv").
bool TakeBands(Job& job, const std::string& bands, bool finishedSizes, const std::string& what,
               std::ostream& err);

// The settings given on the command line replace those of the layout.
void ApplySettings(const SettingsOptions& settings, LayoutData& data);

} // namespace korvan::cli
