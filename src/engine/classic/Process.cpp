#include "Process.h"

#include "ExpandPlates.h"
#include "Placement.h"
#include "ProcessLimits.h"
#include "shared/LeadingNumber.h"

#include <memory>
#include <utility>

namespace korvan {

ProcessInput ProcessInputOf(const Workspace& workspace) {
    return ProcessInputOf(workspace, workspace.plates);
}

ProcessInput ProcessInputOf(const Workspace& workspace, const PlateTable& plates) {
    const Settings& s = workspace.settings;
    return {plates,         s.MasterHeight,      s.MasterWidth,
            s.CutThickness, workspace.rotatable, &workspace.labels};
}

const PartLabels& ProcessInput::partLabels() const {
    static const PartLabels none;
    return labels ? *labels : none;
}

PlacementSettings ReadPlacementSettings(const ProcessInput& input) {
    return {LeadingNumber(input.MasterHeight), LeadingNumber(input.MasterWidth),
            LeadingNumber(input.CutThickness), input.rotatable};
}

PlacementSettings ReadPlacementSettings(const Workspace& workspace) {
    return ReadPlacementSettings(ProcessInputOf(workspace));
}

ProcessResult Process(const ProcessInput& input, Layout& layout, ProgressSink* progress) {
    if (input.plates.at(0, PlateTable::YSize) == 0)
        return {ProcessStatus::NothingToDo, std::nullopt, {}};

    // The layout records the numbers, and everything after (the fewest-sheets
    // search, the reports) reads them there.
    const PlacementSettings settings = ReadPlacementSettings(input);
    if (auto refusal = CheckProcessLimits(input.plates, settings))
        return {ProcessStatus::Refused, std::move(refusal), {}};

    // The new layout is built apart and taken over only when complete, so a
    // stopped run leaves the last layout as it was.
    auto work = std::make_unique<PlacementStorage>();
    const int n = ExpandPlates(input.plates, work->pieces);
    ExpandParts(input.plates, input.partLabels(), work->parts);
    const PlacementResult result = PlacePieces(*work, settings, progress);
    if (result.end == PlacementEnd::TooBig)
        return {ProcessStatus::TooBig, UserMessage{TooBigMessage}, {}};

    layout.pieces = work->pieces;
    // A plate list without names or grain leaves the layout as it always was.
    layout.labels = input.partLabels();
    if (layout.labels.empty())
        layout.parts.clear();
    else
        layout.parts.assign(work->parts.part.begin(), work->parts.part.begin() + n);
    layout.SheetCount = result.SheetCount;
    static_cast<PlacementSettings&>(layout) = settings;
    // Nothing of a layout the other engines made stays: PROCESS places on
    // whole mm, on the master plate size, in no cutting style.
    layout.exactPlaces.clear();
    layout.stock.clear();
    layout.materials.clear();
    layout.cutStyle = {};
    return {ProcessStatus::Complete, std::nullopt, {}};
}

ProcessResult Process(Workspace& workspace, ProgressSink* progress) {
    return Process(ProcessInputOf(workspace), workspace.layout, progress);
}

} // namespace korvan
