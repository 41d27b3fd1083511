/*
 * Holds the best complete layout and replaces it only with one that outranks it. The offering
 * thread is the sole writer, so it reads the incumbent without the lock; the lock covers just the
 * replacement and the copy made by best().
 */
#include "SolutionPool.h"

#include "SolutionRank.h"

#include <algorithm>
#include <utility>

namespace korvan {

// The problem is held by reference and must outlive the pool.
SolutionPool::SolutionPool(const SheetProblem& problem, int lowerBound, ProgressSink* listener,
                           SearchLog* log)
    : problem_(problem), lowerBound_(lowerBound), listener_(listener), log_(log) {}

// With sheets of area 100 covered by 90 and 40, the least is 40 and the room 60.
std::int64_t SolutionPool::lastRoom(const std::vector<SheetContent>& sheets) const {
    std::int64_t least = problem_.sheetArea();
    for (const SheetContent& s : sheets)
        least = std::min(least, s.coveredArea);
    return problem_.sheetArea() - least;
}

bool SolutionPool::offer(std::vector<SheetContent> sheets, const char* stage, int team) {
    // Must come before the ranking: an empty sheet would count as a sheet and make the last room a
    // whole sheet.
    std::erase_if(sheets, [](const SheetContent& s) { return s.pieces.empty(); });
    int placed = 0;
    for (const SheetContent& s : sheets)
        placed += static_cast<int>(s.pieces.size());
    if (placed != problem_.pieceCount() || sheets.empty())
        return false;
    if (log_ != nullptr)
        log_->offered(team, static_cast<int>(sheets.size()));
    // Every sheet of one problem costs the same: the count is the cost.
    const auto count = [](const std::vector<SheetContent>& s) { return double(s.size()); };
    // A full tie is refused too, so the earlier layout stays.
    if (!empty() && !Outranks(
                        count(sheets), sheets.size(), [&] { return lastRoom(sheets); },
                        count(incumbent_), incumbent_.size(), [&] { return lastRoom(incumbent_); }))
        return false;
    {
        const std::lock_guard lock(mutex_);
        incumbent_ = std::move(sheets);
    }
    // `sheets` has been moved from by now, so the count is read from the incumbent.
    improvements_.push_back({stage, static_cast<int>(incumbent_.size())});
    if (listener_ != nullptr)
        listener_->improved(static_cast<int>(incumbent_.size()), stage);
    return true;
}

std::vector<SheetContent> SolutionPool::best() const {
    const std::lock_guard lock(mutex_);
    return incumbent_;
}

void SolutionPool::keepFills(std::size_t teams, std::size_t capacity) {
    // Replaces all earlier sets, so references obtained from fills() are no longer valid
    // afterwards.
    fills_.assign(teams, PatternPool(capacity));
}

PatternPool& SolutionPool::fills(std::size_t team) {
    // Throws std::out_of_range unless keepFills made a set for this team.
    return fills_.at(team);
}

} // namespace korvan
