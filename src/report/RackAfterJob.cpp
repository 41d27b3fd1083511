#include "RackAfterJob.h"

#include <string>
#include <unordered_map>
#include <utility>

namespace korvan {

namespace {

const char* const LeftAsItWas = "\r\nThe rack was left as it was.";

std::string SizeText(double length, double width) {
    return std::to_string(static_cast<long>(length)) + "x" +
           std::to_string(static_cast<long>(width));
}

bool SameBoard(const SheetStock& planned, const StockSheet& kind) {
    return planned.xSize == kind.width && planned.ySize == kind.length && planned.cost == kind.cost;
}

// How many master plates the layout cut from each kind of the rack, by its
// place in the rack; or why the layout was not planned on this rack.
std::variant<std::vector<int>, UserMessage> UsesOf(const StockList& rack, const Layout& layout) {
    if (!layout.processed() || layout.stock.empty())
        return UserMessage{std::string("The layout shown was not planned on the rack's stock, so "
                                       "no board of the rack was cut.\r\nPlan the job with "
                                       "fewest sheets on the stock first.") +
                           LeftAsItWas};
    std::unordered_map<std::string, std::size_t> place;
    for (std::size_t k = 0; k < rack.size(); ++k)
        place.emplace(rack[k].name, k);
    std::vector<int> uses(rack.size(), 0);
    for (std::size_t sheet = 0; sheet < layout.stock.size(); ++sheet) {
        const SheetStock& planned = layout.stock[sheet];
        const auto found = place.find(planned.name);
        if (found == place.end() || !SameBoard(planned, rack[found->second]))
            return UserMessage{"Master plate " + std::to_string(sheet + 1) + " was planned on \"" +
                               planned.name + "\" (" + SizeText(planned.ySize, planned.xSize) +
                               " mm), which the rack does not hold " +
                               (found == place.end() ? "" : "at that size and cost ") +
                               "now.\r\nThe plan is older than the rack: plan the job again on "
                               "the rack." +
                               LeftAsItWas};
        ++uses[found->second];
    }
    for (std::size_t k = 0; k < rack.size(); ++k)
        if (rack[k].quantity && uses[k] > *rack[k].quantity)
            return UserMessage{"The job cuts " + std::to_string(uses[k]) + " of \"" + rack[k].name +
                               "\", and the rack holds " + std::to_string(*rack[k].quantity) +
                               ".\r\nThe plan is older than the rack: plan the job again on the "
                               "rack." +
                               LeftAsItWas};
    return uses;
}

bool SameKind(const StockSheet& a, const StockSheet& b) {
    return a.length == b.length && a.width == b.width && a.cost == b.cost && a.kind == b.kind;
}

// An offcut onto the rack: with a kind of its name, size, cost and kind, the
// quantity grows; a name another kind holds gets a number after it.
void PutOn(StockList& rack, std::unordered_map<std::string, std::size_t>& place,
           StockSheet offcut) {
    const std::string name = offcut.name;
    for (int number = 2;; ++number) {
        const auto found = place.find(offcut.name);
        if (found == place.end())
            break;
        StockSheet& kind = rack[found->second];
        if (SameKind(kind, offcut)) {
            if (kind.quantity)
                *kind.quantity += offcut.quantity.value_or(1);
            return;
        }
        offcut.name = name + " (" + std::to_string(number) + ")";
    }
    place.emplace(offcut.name, rack.size());
    rack.push_back(std::move(offcut));
}

} // namespace

std::variant<StockList, UserMessage> RackAfterJob(const StockList& rack, const Layout& layout,
                                                  double kerf, const OffcutKeeping& keeping,
                                                  const OffcutJob& job) {
    auto uses = UsesOf(rack, layout);
    if (auto* refusal = std::get_if<UserMessage>(&uses))
        return std::move(*refusal);
    StockList after;
    std::unordered_map<std::string, std::size_t> place;
    for (std::size_t k = 0; k < rack.size(); ++k) {
        StockSheet kind = rack[k];
        const int used = std::get<std::vector<int>>(uses)[k];
        if (kind.quantity && used > 0 && (*kind.quantity -= used) == 0)
            continue;
        place.emplace(kind.name, after.size());
        after.push_back(std::move(kind));
    }
    for (StockSheet& offcut : KeptOffcuts(layout, kerf, keeping, job, OffcutRows::EachRun))
        PutOn(after, place, std::move(offcut));
    return after;
}

} // namespace korvan
