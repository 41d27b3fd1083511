#include "PatternCover.h"

#include "Construction.h"
#include "SearchRandom.h"
#include "SheetFill.h"
#include "SheetPieces.h"
#include "StripFill.h"

#include <algorithm>
#include <cmath>
#include <glpk.h>
#include <memory>
#include <numeric>

namespace korvan {

namespace {

// 200 nodes: the covers found on the generated instance sets took under 120;
// each node re-solves the relaxation, so a hopeless programme stops within
// about a second.
constexpr int NodeLimit = 200;
// At most 40 million simplex iterations times fills in branch and bound: the
// node limit alone let one 80-piece job take 45 s on 15000 fills, and with
// 150 million the six teams' covers of `classX-n080-03` (80 pieces) took
// 24.7 s of CPU on two cores, in vain (`taskset -c 0,1 korvan_sheets_report
// DIR --threads 2`); the covers found on the generated instance sets took 5
// to 29 million.
constexpr std::int64_t SimplexWork = 40'000'000;
// Up to 3000 fills, branching looks at the simplex tableau (see solveInteger);
// on the generated instance sets that found two covers more and lost one
// with over 8000 fills.
constexpr std::size_t TableauBranchingMost = 3000;
// Up to 30 rounds of pricing: the relaxation seldom gains after that.
constexpr int PricingRounds = 30;
// The noise on the price orders of each round (see ShakenOrder).
constexpr double PriceNoise[] = {0.0, 0.1, 0.3};
// At most 200 million knapsack cells of strip pricing in one cover (about a
// fifth of a second here); past that only the search's fills price, so a job
// with long sheets and many sizes stays quick.
constexpr std::int64_t StripCells = 200'000'000;
// Any fixed seed keeps the cover repeatable.
constexpr std::uint64_t PricingSeed = 0x636F766572ULL;
// Below this a reduced cost counts as none, above it as one.
constexpr double Tolerance = 1e-6;

// GLPK keeps its state per thread until it is freed: a session silences its
// terminal output and frees that state at the end, so that a thread that
// searched (the window's, for one) leaves nothing behind.
struct SolverSession {
    SolverSession() { glp_term_out(GLP_OFF); }
    ~SolverSession() { glp_free_env(); }
    SolverSession(const SolverSession&) = delete;
    SolverSession& operator=(const SolverSession&) = delete;
};

struct ProblemDeleter {
    void operator()(glp_prob* p) const { glp_delete_prob(p); }
};

// The cover as an integer programme over some fills of the pool:
//   min sum x_p  s.t.  sum_p a_tp x_p >= count_t for every type t,
//                      sum_p x_p <= sheets - 1,  x_p integer >= 0.
class Programme {
public:
    // Without `sheets` the number of fills is free (for pricing).
    Programme(const SheetProblem& problem, std::optional<int> sheets)
        : problem_(problem), lp_(glp_create_prob()) {
        glp_set_obj_dir(lp_.get(), GLP_MIN);
        const int types = static_cast<int>(problem.types.size());
        glp_add_rows(lp_.get(), types + 1);
        for (int t = 0; t < types; ++t)
            glp_set_row_bnds(lp_.get(), t + 1, GLP_LO,
                             problem.types[static_cast<std::size_t>(t)].count, 0);
        if (sheets)
            glp_set_row_bnds(lp_.get(), types + 1, GLP_UP, 0, *sheets - 1);
        else
            glp_set_row_bnds(lp_.get(), types + 1, GLP_FR, 0, 0);
    }

    // Adds fill `k` of the pool as a column.
    void add(const PatternPool& pool, std::size_t k) {
        const int column = glp_add_cols(lp_.get(), 1);
        std::vector<int> rows{0};
        std::vector<double> values{0};
        int most = 1; // a fill used more often than any of its types needs adds nothing
        for (const auto& [type, n] : pool.pattern(k)) {
            const int count = problem_.types[static_cast<std::size_t>(type)].count;
            most = std::max(most, (count + n - 1) / n);
            rows.push_back(type + 1);
            values.push_back(n);
        }
        rows.push_back(static_cast<int>(problem_.types.size()) + 1);
        values.push_back(1);
        glp_set_mat_col(lp_.get(), column, static_cast<int>(rows.size()) - 1, rows.data(),
                        values.data());
        glp_set_col_kind(lp_.get(), column, GLP_IV);
        glp_set_col_bnds(lp_.get(), column, GLP_DB, 0, most);
        glp_set_obj_coef(lp_.get(), column, 1);
        fills_.push_back(k);
    }

    // Solves the linear relaxation, from the last basis; false when it has
    // no solution (no cover with fewer sheets at all).
    bool relax() {
        glp_smcp simplex;
        glp_init_smcp(&simplex);
        simplex.msg_lev = GLP_MSG_OFF;
        return glp_simplex(lp_.get(), &simplex) == 0 && glp_get_status(lp_.get()) == GLP_OPT;
    }

    double bound() const { return glp_get_obj_val(lp_.get()); }

    // What the relaxation pays for one more piece of each type.
    std::vector<double> prices() const {
        std::vector<double> p(problem_.types.size());
        for (std::size_t t = 0; t < p.size(); ++t)
            p[t] = std::max(0.0, glp_get_row_dual(lp_.get(), static_cast<int>(t) + 1));
        return p;
    }

    // The fills that can be part of a cover with fewer than `sheets` sheets,
    // by the relaxation's reduced costs: a fill with reduced cost r, used at
    // all, raises the relaxation's bound by r at least.
    std::vector<std::size_t> candidates(int sheets) const {
        const double room = (sheets - 1) - bound() + Tolerance;
        std::vector<std::size_t> kept;
        for (std::size_t p = 0; p < fills_.size(); ++p) {
            const int column = static_cast<int>(p) + 1;
            if (glp_get_col_stat(lp_.get(), column) != GLP_NL ||
                glp_get_col_dual(lp_.get(), column) <= room)
                kept.push_back(fills_[p]);
        }
        return kept;
    }

    // Branch and bound from the solved relaxation, for at most NodeLimit
    // nodes and SimplexWork, or until a cover meets `lowerBound`. True when
    // it found a cover.
    bool solveInteger(int lowerBound, ProgressSink* progress) {
        Stop stop{lowerBound, static_cast<std::int64_t>(fills_.size()), progress};
        glp_iocp options;
        glp_init_iocp(&options);
        options.msg_lev = GLP_MSG_OFF;
        options.cb_func = OnNode;
        options.cb_info = &stop;
        // The default branching (Driebeck and Tomlin's) looks at the simplex
        // tableau for each fractional fill: it finds more covers, yet past a
        // few thousand fills a node costs seconds; the most fractional fill
        // is cheap to find.
        options.br_tech = fills_.size() <= TableauBranchingMost ? GLP_BR_DTH : GLP_BR_MFV;
        glp_intopt(lp_.get(), &options);
        const int status = glp_mip_status(lp_.get());
        return status == GLP_OPT || status == GLP_FEAS;
    }

    // Each fill of the pool the integer solution uses, as often as it does.
    std::vector<std::size_t> used() const {
        std::vector<std::size_t> fills;
        for (std::size_t p = 0; p < fills_.size(); ++p) {
            const long uses = std::lround(glp_mip_col_val(lp_.get(), static_cast<int>(p) + 1));
            for (long k = 0; k < uses; ++k)
                fills.push_back(fills_[p]);
        }
        return fills;
    }
    std::size_t size() const { return fills_.size(); }

    // Each fill of the pool the relaxation uses, and how much, the most used
    // first.
    std::vector<std::pair<std::size_t, double>> relaxedUses() const {
        std::vector<std::pair<std::size_t, double>> uses;
        for (std::size_t p = 0; p < fills_.size(); ++p) {
            const double x = glp_get_col_prim(lp_.get(), static_cast<int>(p) + 1);
            if (x > Tolerance)
                uses.push_back({fills_[p], x});
        }
        std::stable_sort(uses.begin(), uses.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        return uses;
    }

private:
    // When branch and bound stops early.
    struct Stop {
        int lowerBound = 0;
        std::int64_t fills = 0;
        ProgressSink* progress = nullptr;
    };

    static void OnNode(glp_tree* tree, void* info) {
        const Stop& stop = *static_cast<const Stop*>(info);
        const int lowerBound = stop.lowerBound;
        int active = 0, nodes = 0, total = 0;
        glp_ios_tree_size(tree, &active, &nodes, &total);
        if (stop.progress)
            stop.progress->setValue(PricingRounds + std::min(total, NodeLimit));
        const std::int64_t work = glp_get_it_cnt(glp_ios_get_prob(tree)) * stop.fills;
        if (total > NodeLimit || work > SimplexWork || Cancelled(stop.progress))
            glp_ios_terminate(tree);
        else if (glp_ios_reason(tree) == GLP_IBINGO &&
                 glp_mip_obj_val(glp_ios_get_prob(tree)) <= lowerBound + 0.5)
            glp_ios_terminate(tree);
    }

    const SheetProblem& problem_;
    std::unique_ptr<glp_prob, ProblemDeleter> lp_;
    std::vector<std::size_t> fills_; // the pool's fill of each column
};

// The types with pieces, best value per area first at `prices`, each key
// shaken by up to `noise`; types the prices leave at nothing come last,
// largest first.
std::vector<int> PriceOrder(const SheetProblem& problem, const std::vector<double>& prices,
                            double noise, SearchRandom& random) {
    std::vector<int> order(problem.types.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<double> key(order.size());
    std::vector<std::int64_t> area(order.size());
    for (std::size_t t = 0; t < order.size(); ++t) {
        area[t] = std::int64_t{problem.types[t].width} * problem.types[t].height;
        key[t] = prices[t] / static_cast<double>(area[t]) * (1 + noise * (2 * random.unit() - 1));
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const auto i = static_cast<std::size_t>(a), j = static_cast<std::size_t>(b);
        return key[i] != key[j] ? key[i] > key[j] : area[i] > area[j];
    });
    return order;
}

// Fills sheets from the whole piece list with the pieces the relaxation
// prices highest per area first, and adds those worth more than a sheet to
// the pool and the programme. The number of fills added.
int PriceFills(const SheetProblem& problem, const PieceCounts& all,
               const std::vector<FillRecipe>& recipes, SearchRandom& random, PatternPool& pool,
               Programme& programme, std::int64_t& stripCells) {
    const std::vector<double> prices = programme.prices();
    int added = 0;
    auto offer = [&](const SheetContent& sheet) {
        double value = 0;
        for (const PlacedPiece& p : sheet.pieces)
            value += prices[static_cast<std::size_t>(p.type)];
        const std::size_t before = pool.size();
        if (value > 1 + Tolerance)
            pool.add(sheet);
        if (pool.size() > before) {
            programme.add(pool, before);
            ++added;
        }
    };
    for (const FirstCut direction : {FirstCut::AlongWidth, FirstCut::AlongHeight})
        if ((problem.style.firstCut == FirstCut::Any || problem.style.firstCut == direction) &&
            stripCells < StripCells)
            offer(BestStripFill(problem, all, prices, direction, &stripCells));
    for (const double noise : PriceNoise) {
        const std::vector<int> order = PriceOrder(problem, prices, noise, random);
        for (const FillRecipe& recipe : recipes) {
            PieceCounts left = all;
            offer(FillSheet(problem, left, order, recipe));
        }
    }
    return added;
}

// Prices new fills for the demand until none pays or `rounds` are done; false
// when the relaxation has no solution.
bool Price(const SheetProblem& problem, const PieceCounts& demand,
           const std::vector<FillRecipe>& recipes, SearchRandom& random, PatternPool& pool,
           Programme& relaxation, int rounds, ProgressSink* progress) {
    std::int64_t stripCells = 0;
    for (int r = 0; r < rounds; ++r) {
        if (progress)
            progress->setValue(r);
        if (!relaxation.relax() || Cancelled(progress))
            return false;
        if (PriceFills(problem, demand, recipes, random, pool, relaxation, stripCells) == 0)
            break;
    }
    return relaxation.relax();
}

// Takes pieces of the types in `surplus` off the sheets, the emptiest sheets
// first; the piece that starts a sheet (at 0, 0) only when `starts`, which
// leaves the sheet without a start: it is marked in `restart`.
void TakeSurplus(const SheetProblem& problem, std::vector<SheetContent>& sheets,
                 PieceCounts& surplus, bool starts, std::vector<char>& restart) {
    for (std::size_t k = 0; k < sheets.size(); ++k) {
        SheetContent& s = sheets[k];
        std::erase_if(s.pieces, [&](const PlacedPiece& piece) {
            int& extra = surplus[static_cast<std::size_t>(piece.type)];
            const bool start = piece.x == 0 && piece.y == 0;
            if (extra <= 0 || (start && !starts))
                return false;
            --extra;
            restart[k] = restart[k] || start;
            const PieceType& type = problem.types[static_cast<std::size_t>(piece.type)];
            s.coveredArea -= std::int64_t{type.width} * type.height;
            return true;
        });
    }
}

// The sheet's pieces filled anew from an empty sheet, by the first pairing
// of piece order and recipe that places them all; nothing when none does.
std::optional<SheetContent> Refill(const SheetProblem& problem, const SheetContent& sheet,
                                   const std::vector<FillRecipe>& recipes) {
    PieceCounts pieces(problem.types.size(), 0);
    for (const PlacedPiece& p : sheet.pieces)
        ++pieces[static_cast<std::size_t>(p.type)];
    return FillWithAll(problem, pieces, DistinctOrders(problem), recipes);
}

// The chosen fills, then pieces held twice taken off the emptiest of them.
// A sheet lies from (0, 0): one whose first piece had to go is filled anew,
// and when that fails there is no cover (nothing).
std::optional<std::vector<SheetContent>> CoverOf(const SheetProblem& problem,
                                                 const PatternPool& pool,
                                                 const std::vector<std::size_t>& fills,
                                                 const std::vector<FillRecipe>& recipes) {
    std::vector<SheetContent> sheets;
    for (const std::size_t k : fills)
        sheets.push_back(pool.fill(k));
    PieceCounts surplus(problem.types.size(), 0);
    for (const SheetContent& s : sheets)
        for (const PlacedPiece& piece : s.pieces)
            ++surplus[static_cast<std::size_t>(piece.type)];
    for (std::size_t t = 0; t < surplus.size(); ++t)
        surplus[t] -= problem.types[t].count;
    std::stable_sort(
        sheets.begin(), sheets.end(),
        [](const SheetContent& a, const SheetContent& b) { return a.coveredArea < b.coveredArea; });
    std::vector<char> restart(sheets.size(), 0);
    TakeSurplus(problem, sheets, surplus, false, restart);
    TakeSurplus(problem, sheets, surplus, true, restart);
    for (std::size_t k = 0; k < sheets.size(); ++k) {
        if (!restart[k] || sheets[k].pieces.empty())
            continue;
        std::optional<SheetContent> filled = Refill(problem, sheets[k], recipes);
        if (!filled)
            return std::nullopt;
        sheets[k] = std::move(*filled);
    }
    std::erase_if(sheets, [](const SheetContent& s) { return s.pieces.empty(); });
    return sheets;
}

} // namespace

bool CanCoverWithPatterns() {
    return true;
}

std::optional<std::vector<SheetContent>> CoverWithPatterns(const SheetProblem& problem,
                                                           PatternPool pool, int sheets,
                                                           int lowerBound, ProgressSink* progress,
                                                           RelaxedCover* relaxed) {
    if (relaxed)
        relaxed->clear();
    if (sheets <= lowerBound)
        return std::nullopt;
    // The bar runs once more: through the pricing rounds, then the nodes.
    if (progress)
        progress->setMax(static_cast<float>(PricingRounds + NodeLimit));
    const SolverSession session; // outlives the programmes below
    Programme relaxation(problem, std::nullopt);
    for (std::size_t k = 0; k < pool.size(); ++k)
        relaxation.add(pool, k);
    const std::vector<FillRecipe> recipes = SearchRecipes();
    SearchRandom random(PricingSeed);
    const PieceCounts demand = AllPieces(problem);
    // Most problems stop here: no fewer sheets even with fractions of fills.
    if (!Price(problem, demand, recipes, random, pool, relaxation, PricingRounds, progress))
        return std::nullopt;
    if (relaxed)
        for (const auto& [k, uses] : relaxation.relaxedUses())
            relaxed->push_back({pool.fill(k), uses});
    if (std::ceil(relaxation.bound() - Tolerance) >= sheets)
        return std::nullopt;
    Programme programme(problem, sheets);
    for (const std::size_t k : relaxation.candidates(sheets))
        programme.add(pool, k);
    if (!programme.relax() || !programme.solveInteger(lowerBound, progress))
        return std::nullopt;
    std::optional<std::vector<SheetContent>> cover =
        CoverOf(problem, pool, programme.used(), recipes);
    if (!cover || static_cast<int>(cover->size()) >= sheets)
        return std::nullopt;
    return cover;
}

} // namespace korvan
