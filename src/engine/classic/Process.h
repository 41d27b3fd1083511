#pragma once

#include "engine/Layout.h"
#include "engine/ProgressSink.h"
#include "engine/Workspace.h"
#include "plates/PlateTable.h"
#include "shared/UserMessage.h"

#include <optional>
#include <string>
#include <vector>

namespace korvan {

// What PROCESS starts from: the plate list, the settings texts as typed
// (Process reads the numbers at their start, and the layout records them),
// the rotation switch and the names and grain of the plate rows, if any.
struct ProcessInput {
    const PlateTable& plates;
    std::string MasterHeight;
    std::string MasterWidth;
    std::string CutThickness;
    bool rotatable = false;
    const PartLabels* labels = nullptr; // none: no names, every part may turn

    const PartLabels& partLabels() const;
};

enum class ProcessStatus {
    NothingToDo, // row 0 has Y size 0: nothing happens, silently
    Complete,    // the layout was replaced by the new one
    TooBig,      // a piece does not fit an empty master plate
    Refused,     // a limit of the tables or settings was exceeded
};

struct ProcessResult {
    ProcessStatus status = ProcessStatus::NothingToDo;
    std::optional<UserMessage> message; // set for TooBig and Refused
    // Complete only: what the user must know about the layout returned, one
    // line each (a fewest-sheets run says so when a layout failed its check).
    std::vector<std::string> notices;
    // Complete only: a fewest-sheets run whose search was cancelled through
    // its progress sink (the user's stop, a time limit) before it ended. The
    // layout is then the best the search had found by then, checked as ever,
    // or the classic one when the search had no complete layout yet.
    bool stoppedEarly = false;
};

inline constexpr const char* TooBigMessage = "A few plates are to big for the master plate!!";

// The program's state as the input of a run: its plate list, settings and
// switch.
ProcessInput ProcessInputOf(const Workspace& workspace);
// The same with another plate list in place of the workspace's (the sizes to
// cut of a list of finished sizes), which must outlive the input.
ProcessInput ProcessInputOf(const Workspace& workspace, const PlateTable& plates);

// The numbers at the start of the settings texts, as PROCESS reads them: the
// one place the texts are read. A processed layout records them; a report of
// a run that placed nothing reads them here.
PlacementSettings ReadPlacementSettings(const ProcessInput& input);

// The same on the program's state.
PlacementSettings ReadPlacementSettings(const Workspace& workspace);

// The PROCESS command without its window: checks the limits, expands the plate
// list and places every piece. `layout` is replaced only when the result is
// Complete (with the settings it was placed with); otherwise it keeps the last
// complete layout.
ProcessResult Process(const ProcessInput& input, Layout& layout, ProgressSink* progress = nullptr);

// The same on the program's state: its plate list, settings and switch, into
// its layout.
ProcessResult Process(Workspace& workspace, ProgressSink* progress = nullptr);

} // namespace korvan
