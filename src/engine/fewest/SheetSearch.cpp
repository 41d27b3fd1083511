/*
 * Drives the search: the stages run one after another on a single SearchRun, whose solution pool
 * carries the best layout from each stage to the next. The result is a sorted copy of what the
 * pool holds at the end.
 */
#include "SheetSearch.h"

#include "SearchLog.h"
#include "SearchStage.h"
#include "SheetBounds.h"

#include <algorithm>
#include <ctime>

namespace korvan {

namespace {

// The stages in the order they run.
const SearchStage* const Stages[] = {&ConstructionStage, &ChainsStage, &CoverStage,
                                     &RestStage,         &ExactStage,  &SequenceStage};

// The stable sort leaves equally covered sheets in the order the search gave them, which keeps the
// result reproducible.
void FullestFirst(std::vector<SheetContent>& sheets) {
    std::stable_sort(
        sheets.begin(), sheets.end(),
        [](const SheetContent& a, const SheetContent& b) { return a.coveredArea > b.coveredArea; });
}

double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Runs one stage within its share of the bar, from `from` percent, and logs
// what it did.
void RunStage(const SearchStage& stage, SearchRun& run, double from, SearchLog* log) {
    // These readings must be taken before the stage runs, as the log reports differences. With no
    // layout yet, `before` is INT_MAX, and the log gets the count after the stage instead, so the
    // first layout does not show as a huge saving.
    const int before = run.solutions.sheets();
    const std::size_t improvements = run.solutions.improvements().size();
    const double cpu = CpuSeconds();
    run.progress.enter(stage.name, from, from + stage.barShare);
    stage.run(run);
    if (log != nullptr)
        log->ran(stage.name, before == INT_MAX ? run.solutions.sheets() : before,
                 run.solutions.sheets(),
                 static_cast<int>(run.solutions.improvements().size() - improvements),
                 CpuSeconds() - cpu, stage.budget(run));
}

} // namespace

int SearchRun::LowerBoundOf(const SheetProblem& problem) {
    return LowerBound(problem);
}

std::vector<SheetContent> SearchFewestSheets(const SheetProblem& problem,
                                             const FewestSheetsOptions& settings,
                                             ProgressSink* progress) {
    const ThreadPool threads = ThreadPool::For(settings);
    SearchRun run(problem, std::clamp(settings.effort, 1, MaxEffort), threads, progress,
                  settings.log);
    double from = 0;
    for (const SearchStage* stage : Stages) {
        if (stage->applies(run))
            RunStage(*stage, run, from, settings.log);
        // Advances for a skipped stage too, so each stage starts at the same percentage whichever
        // others ran.
        from += stage->barShare;
    }
    if (!run.cancelled())
        run.progress.finish();
    // Empty when no complete layout was offered, as after an early cancel.
    std::vector<SheetContent> best = run.solutions.incumbent();
    FullestFirst(best);
    return best;
}

} // namespace korvan
