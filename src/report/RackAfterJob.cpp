#include "RackAfterJob.h"

#include <algorithm>
#include <optional>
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

std::string KeyOf(const std::string& material, const std::string& name) {
    return material + '\0' + name;
}

// Names are unique only within a material: a board is found by both. A rack
// that names no material is the job's one material, whatever the parts call it.
class RackPlaces {
public:
    explicit RackPlaces(const StockList& rack)
        : materials_(std::any_of(rack.begin(), rack.end(),
                                 [](const StockSheet& kind) { return !kind.material.empty(); })) {}

    bool namesMaterials() const { return materials_; }
    std::string materialOf(const Layout& layout, std::size_t sheet) const {
        return materials_ ? layout.sheetMaterial(static_cast<int>(sheet)) : std::string();
    }
    void add(const StockSheet& kind, std::size_t at) {
        places_.emplace(KeyOf(kind.material, kind.name), at);
    }
    std::optional<std::size_t> find(const std::string& material, const std::string& name) const {
        const auto found = places_.find(KeyOf(material, name));
        return found == places_.end() ? std::nullopt : std::optional(found->second);
    }

private:
    bool materials_;
    std::unordered_map<std::string, std::size_t> places_;
};

// "\"full\"", or "\"full\" of Oak 19" on a rack of materials.
std::string BoardText(const std::string& material, const std::string& name) {
    return "\"" + name + "\"" + (material.empty() ? "" : " of " + material);
}

// How many master plates the layout cut from each kind of the rack, by its
// place in the rack; or why the layout was not planned on this rack.
std::variant<std::vector<int>, UserMessage> UsesOf(const StockList& rack, const Layout& layout) {
    if (!layout.processed() || layout.stock.empty())
        return UserMessage{std::string("The layout shown was not planned on the rack's stock, so "
                                       "no board of the rack was cut.\r\nPlan the job with "
                                       "fewest sheets on the stock first.") +
                           LeftAsItWas};
    RackPlaces places(rack);
    for (std::size_t k = 0; k < rack.size(); ++k)
        places.add(rack[k], k);
    std::vector<int> uses(rack.size(), 0);
    for (std::size_t sheet = 0; sheet < layout.stock.size(); ++sheet) {
        const SheetStock& planned = layout.stock[sheet];
        const std::string material = places.materialOf(layout, sheet);
        const auto found = places.find(material, planned.name);
        if (!found || !SameBoard(planned, rack[*found]))
            return UserMessage{
                "Master plate " + std::to_string(sheet + 1) + " was planned on " +
                BoardText(material, planned.name) + " (" + SizeText(planned.ySize, planned.xSize) +
                " mm), which the rack does not hold " + (found ? "at that size and cost " : "") +
                "now.\r\nThe plan is older than the rack: plan the job again on "
                "the rack." +
                LeftAsItWas};
        ++uses[*found];
    }
    for (std::size_t k = 0; k < rack.size(); ++k)
        if (rack[k].quantity && uses[k] > *rack[k].quantity)
            return UserMessage{"The job cuts " + std::to_string(uses[k]) + " of " +
                               BoardText(rack[k].material, rack[k].name) + ", and the rack holds " +
                               std::to_string(*rack[k].quantity) +
                               ".\r\nThe plan is older than the rack: plan the job again on the "
                               "rack." +
                               LeftAsItWas};
    return uses;
}

bool SameKind(const StockSheet& a, const StockSheet& b) {
    return a.length == b.length && a.width == b.width && a.cost == b.cost && a.kind == b.kind;
}

// An offcut onto the rack: with a kind of its material, name, size, cost and
// kind, the quantity grows; a name another kind of its material holds gets a
// number after it.
void PutOn(StockList& rack, RackPlaces& places, StockSheet offcut) {
    const std::string name = offcut.name;
    for (int number = 2;; ++number) {
        const auto found = places.find(offcut.material, offcut.name);
        if (!found)
            break;
        StockSheet& kind = rack[*found];
        if (SameKind(kind, offcut)) {
            if (kind.quantity)
                *kind.quantity += offcut.quantity.value_or(1);
            return;
        }
        offcut.name = name + " (" + std::to_string(number) + ")";
    }
    places.add(offcut, rack.size());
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
    RackPlaces places(rack);
    for (std::size_t k = 0; k < rack.size(); ++k) {
        StockSheet kind = rack[k];
        const int used = std::get<std::vector<int>>(uses)[k];
        if (kind.quantity && used > 0 && (*kind.quantity -= used) == 0)
            continue;
        places.add(kind, after.size());
        after.push_back(std::move(kind));
    }
    for (StockSheet& offcut : KeptOffcuts(layout, kerf, keeping, job, OffcutRows::EachRun)) {
        if (!places.namesMaterials())
            offcut.material.clear(); // the rack's one material, as its boards
        PutOn(after, places, std::move(offcut));
    }
    return after;
}

} // namespace korvan
