#include "engine/fewest/Beats.h"

#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace korvan {
namespace {

// A layout as Beats sees it: its master plates, their size, and on stock the
// price of each.
struct Shape {
    int sheets = 0; // 0: no layout
    double height = 2440;
    std::vector<double> prices; // empty: one master plate size
};

Shape Plain(int sheets, double height = 2440) {
    return {sheets, height, {}};
}

Shape OnStock(std::vector<double> prices) {
    return {static_cast<int>(prices.size()), 2440, std::move(prices)};
}

std::unique_ptr<Layout> LayoutOf(const Shape& shape) {
    auto layout = std::make_unique<Layout>();
    layout->SheetCount = shape.sheets;
    layout->masterHeight = shape.height;
    layout->masterWidth = 1220;
    for (const double price : shape.prices)
        layout->stock.push_back({"board", 1220, shape.height, price});
    return layout;
}

// Of one kind the search's measure decides, of two kinds the layout found is
// offered, and any layout beats none.
TEST(Beats, WeighsAsTheSearchDoes) {
    struct Case {
        const char* what;
        Shape found;
        Shape shown;
        bool beats;
    };
    const Case cases[] = {
        {"nothing shown", Plain(9), Plain(0), true},
        {"fewer master plates", Plain(9), Plain(10), true},
        {"as many", Plain(10), Plain(10), false},
        {"more", Plain(11), Plain(10), false},
        {"another master plate size", Plain(11), Plain(10, 3050), true},
        {"cheaper on stock", OnStock({10, 10, 10}), OnStock({20, 11}), true},
        {"as dear, fewer sheets", OnStock({15, 15}), OnStock({10, 10, 10}), true},
        {"prices added up otherwise", OnStock({0.1, 0.2, 0.3}), OnStock({0.3, 0.2, 0.1}), false},
        {"dearer, fewer sheets", OnStock({20, 11}), OnStock({10, 10, 10}), false},
        {"on stock against one size", OnStock(std::vector<double>(12, 1)), Plain(10), true},
        {"one size against stock", Plain(12), OnStock(std::vector<double>(10, 1)), true},
    };
    for (const Case& c : cases) {
        const auto found = LayoutOf(c.found);
        const auto shown = LayoutOf(c.shown);
        EXPECT_EQ(Beats(*found, *shown), c.beats) << c.what;
        if (c.found.prices.empty()) {
            EXPECT_EQ(Beats(c.found.sheets, *found, *shown), c.beats) << c.what << ", by count";
        }
    }
}

} // namespace
} // namespace korvan
