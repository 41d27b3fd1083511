// The search gives the same layout on one thread, two and every core: each
// case is a small classic instance on which a different stage of the search
// saves a master plate, so that each stage's way of splitting its work into
// units and combining them is covered.
#include "ClassicClasses.h"
#include "engine/fewest/SearchLog.h"
#include "engine/fewest/SheetSearch.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace korvan {
namespace {

struct Case {
    int cls;    // the classic class, I to X
    int pieces; // drawn one by one from seed cls + 100 * seed
    int seed;
    const char* saves; // the stage that saves a master plate there
};

SheetProblem ClassicProblem(const Case& c) {
    SearchRandom random(static_cast<std::uint64_t>(c.seed * 100 + c.cls));
    SheetProblem problem;
    problem.sheetWidth = problem.sheetHeight = bench::ClassicSheetSide(c.cls);
    problem.rotatable = true;
    for (int k = 0; k < c.pieces; ++k) {
        const auto [w, h] = bench::ClassicPiece(random, c.cls);
        problem.types.push_back({w, h, 1, k, false});
    }
    return problem;
}

// Every piece's type, place and turn, sheet by sheet.
std::string Text(const std::vector<SheetContent>& sheets) {
    std::string text;
    for (const SheetContent& sheet : sheets) {
        for (const PlacedPiece& p : sheet.pieces)
            text += std::to_string(p.type) + "@" + std::to_string(p.x) + "," + std::to_string(p.y) +
                    (p.turned ? "t " : " ");
        text += "| ";
    }
    return text;
}

class ThreadCount : public testing::TestWithParam<Case> {};

TEST_P(ThreadCount, GivesTheSameLayoutOnOneTwoAndEveryCore) {
    const SheetProblem problem = ClassicProblem(GetParam());
    SearchLog log;
    FewestSheetsOptions options{1, true};
    options.threadCount = 1;
    options.log = &log;
    const std::vector<SheetContent> one = SearchFewestSheets(problem, options);
    options.log = nullptr;
    for (const int threads : {2, 0}) {
        options.threadCount = threads;
        EXPECT_EQ(Text(SearchFewestSheets(problem, options)), Text(one)) << threads << " threads";
    }
    int saved = 0;
    for (const SearchLog::Stage& stage : log.stages())
        if (stage.name == GetParam().saves)
            saved = stage.saved;
    EXPECT_GT(saved, 0) << GetParam().saves << " saves nothing here";
}

INSTANTIATE_TEST_SUITE_P(Stages, ThreadCount,
                         testing::Values(Case{4, 60, 8, "ruin and recreate"},
                                         Case{8, 20, 8, "cover by whole fills"},
                                         Case{10, 20, 1, "search of the rest"},
                                         Case{5, 30, 29, "exhaustive search"},
                                         Case{4, 60, 1, "sequence search"}),
                         [](const testing::TestParamInfo<Case>& param) {
                             std::string name = param.param.saves;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

} // namespace
} // namespace korvan
