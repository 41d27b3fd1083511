// The stock-list reader on arbitrary bytes: it must end without a fault, and
// a list it accepts holds 1 to 100000 kinds of stock, each with a name of its
// own that has no blanks at its ends, a quantity of 0 to 10000 or none, sizes
// of 1 to 32767 mm and a cost of 0 or more.
#include "files/StockList.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <unordered_set>

namespace {

bool Valid(const korvan::StockSheet& stock) {
    const std::string& name = stock.name;
    return !name.empty() && name.front() != ' ' && name.back() != ' ' &&
           (!stock.quantity || (*stock.quantity >= 0 && *stock.quantity <= 10000)) &&
           stock.length >= 1 && stock.length <= 32767 && stock.width >= 1 && stock.width <= 32767 &&
           std::isfinite(stock.cost) && stock.cost >= 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvan;
    const auto read = ReadStockList({reinterpret_cast<const char*>(data), size});
    const auto* list = std::get_if<StockList>(&read);
    if (list == nullptr)
        return 0;
    if (list->empty() || list->size() > 100000)
        std::abort();
    std::unordered_set<std::string> names;
    for (const StockSheet& stock : *list)
        if (!Valid(stock) || !names.insert(stock.name).second)
            std::abort();
    return 0;
}
