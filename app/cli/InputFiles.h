#pragma once

#include "Arguments.h"
#include "engine/Stock.h"
#include "files/LayoutFile.h"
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
};

// Reads a parts list into a layout with the settings Korvan starts with
// (1500 x 1000 mm, cutting thickness 5, no rotation); says on `err` which line
// is wrong and why when it is refused, and notes what the list may mean
// otherwise (a part under 10 mm) when it is taken. "-" reads standard input.
std::optional<LoadedPartsList> LoadPartsList(const std::string& input, std::istream& in,
                                             std::ostream& err);

// Reads the stock lists of --stock into one list; says on `err` which file and
// line is wrong and why when one is refused, or which name two lists share.
std::optional<StockList> LoadStockLists(const std::vector<std::string>& inputs, std::ostream& err);

// The settings given on the command line replace those of the layout.
void ApplySettings(const SettingsOptions& settings, LayoutData& data);

} // namespace korvan::cli
