#pragma once

#include "FewestSheetsOptions.h"
#include "engine/Layout.h"
#include "engine/ProgressSink.h"
#include "engine/classic/Process.h"

namespace korvan {

// Fewest sheets: a second engine beside PROCESS that searches for a layout on
// as few master plates as it can find, for a batch run where material counts
// more than a layout that is the same every time the list changes a little.
//
// What it searches: guillotine layouts, which a panel saw cuts with straight
// edge-to-edge cuts, each removing exactly the cutting thickness, in any
// number of stages. Sizes are grown by the cutting thickness (SheetProblem),
// which turns the saw's rule - a cutting thickness between neighbours, none at
// the master plate's edges, as PROCESS does it - into plain edge-to-edge
// packing.
//
// How: the usual tools of two-dimensional guillotine bin packing with
// rotation. A multi-start of constructive heuristics (piece orders x filling
// piece by piece, rectangle by rectangle or by best fit x choice of free
// rectangle x split rule, PieceOrders and SheetFill) fills sheet after
// sheet, each with the fill that covers most; then a goal-driven ruin and
// recreate (SheetSearch) empties the least covered sheet into a pool and
// refills small groups of sheets from their own pieces and the pool until the
// pool is empty, again and again. Where many small pieces share each sheet,
// a sequence search (SequencePack) opens one sheet fewer all at once and
// searches the order in which pieces go to the free rectangle of any sheet
// where they fit best. An area bound and a bound through dual
// feasible functions (SheetBounds) stop it once no layout can use fewer
// sheets. The least covered master plate goes last, and its pieces are packed
// as tightly towards the top or the left as the heuristics can, so that its
// offcut is large.
//
// What it promises: the limits and refusals of PROCESS apply unchanged (the
// classic placement runs first), and so does its too-big message, followed
// by the plates too big, by part and size; whatever is returned
// is checked with CheckLayout under the settings as given; the result never
// uses more master plates than the classic layout, which is kept when the
// search finds nothing better (with the same count, the search's layout is
// taken only when its last master plate leaves a larger offcut) and without
// a search when the lower bound already meets its count; and the same input
// and effort give the same layout on every machine and run. The blade is
// planned as it is: with a fraction of a tenth or a hundredth of a mm the
// search works on that grid (SheetProblem), and a finer fraction is refused
// (Refused, BladeTooFine). PROCESS rounds its places to whole mm, so its
// layout may fail the check then: a search layout that holds replaces it
// with as many master plates or fewer, and otherwise the result's notices
// say that it does not hold. A search layout that fails the check stops a
// debug build; a release build keeps the classic layout and says so there.
// Like Process, but with the layout on the fewest master plates found. A
// `progress` that says it was cancelled stops the search between its steps:
// the result is then the best layout found so far (the classic one, if the
// search had not completed its first layout), marked stoppedEarly. While it
// searches, `progress` hears of each better layout the search holds
// (ProgressSink::improved).
// A cutting style in the options (FewestSheetsOptions::style) binds every
// sheet fill to k-stage strips in the chosen direction on the master plate
// less its trim; the check then covers the style too, the classic layout is
// kept only when it keeps the style, and a piece that does not fit within the
// trim gives TooBig. With a stage limit and the first cut left open, the
// search runs three times, with the direction open and with each direction
// asked for, and keeps the best (fewest master plates, then the largest offcut
// on the last, then the least sawing): three times the work, at once on
// threads of their own with `threads`.
// Time at the default effort on two cores (`taskset -c 0,1
// korvan_sheets_report DIR --threads 2` on the generated sets,
// docs/engine.md): 1.09 s a 100-piece file on average on the first set,
// 1.34 s on the second, at most 8.4 s and 9.1 s a file. From effort 7 a
// dense list of many small pieces that stays one sheet above the lower bound
// takes the sequence search's longer run (up to 107.6 s a file on the second
// set, `--effort 7 --threads 2` under taskset -c 2-14 beside other work). The work of effort e is e
// (e + 1) / 2 times that of effort 1 for the chains (ChainWork), e times for the sequence search.
ProcessResult ProcessFewestSheets(const ProcessInput& input, Layout& layout,
                                  const FewestSheetsOptions& options = {},
                                  ProgressSink* progress = nullptr);

// The same on the program's state: its plate list, settings and switch, into
// its layout.
ProcessResult ProcessFewestSheets(Workspace& workspace, const FewestSheetsOptions& options = {},
                                  ProgressSink* progress = nullptr);

} // namespace korvan
