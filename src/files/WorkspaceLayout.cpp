#include "WorkspaceLayout.h"

namespace korvan {

LayoutData LayoutOf(const Workspace& workspace) {
    LayoutData data;
    data.rotatable = workspace.rotatable;
    data.CutThickness = workspace.settings.CutThickness;
    data.MasterHeight = workspace.settings.MasterHeight;
    data.MasterWidth = workspace.settings.MasterWidth;
    data.plates = workspace.plates;
    return data;
}

void TakeLayout(const LayoutData& data, Workspace& workspace) {
    workspace.plates = data.plates;
    workspace.labels = {}; // a layout file has no names or grain for its rows
    workspace.settings.CutThickness = data.CutThickness;
    workspace.settings.MasterHeight = data.MasterHeight;
    workspace.settings.MasterWidth = data.MasterWidth;
    workspace.rotatable = data.rotatable;
}

} // namespace korvan
