#include "report/CutList.h"

#include "HandLayout.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace korvan {
namespace {

using namespace test;

// How the cut list tells a trimming cut and counts the cuts: a master plate
// freed by one cut has no stage before its trimming cut.
TEST(CutList, TellsTrimmingCutsAndCountsCuts) {
    struct Case {
        const char* what;
        std::unique_ptr<Layout> layout;
        std::vector<std::string> lines;
    };
    Case cases[] = {
        {"one cut frees the piece",
         LayoutOf({{{0, 0, 400, 1500}}}),
         {"400 from its left edge, 1500 long: piece 400 x 1500 comes off [trimming cut]\n",
          "\n      1 cut, 1.500 m long, in 0 stages\n", "\nIn all: 1 cut, 1.500 m long;"}},
        {"a strip first, then the trimming cut",
         LayoutOf({{{0, 0, 400, 500}}}),
         {"1000 x 1500, 500 from its top edge, 1000 long [stage 1]\n",
          "piece 400 x 500 comes off [trimming cut after stage 1]\n",
          "\n      2 cuts, 1.500 m long, in 1 stage\n", "\nIn all: 2 cuts, 1.500 m long;"}},
    };
    for (const Case& c : cases) {
        const std::string text = CutList(*c.layout, 5);
        for (const std::string& line : c.lines)
            EXPECT_NE(text.find(line), std::string::npos) << c.what << ": " << line << text;
    }
}

} // namespace
} // namespace korvan
