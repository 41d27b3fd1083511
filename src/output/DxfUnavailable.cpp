// Builds without dxflib (the Windows build) write no DXF files.
#include "DxfSheet.h"

namespace korvan {

std::optional<std::string> DxfSheet(const CncSheet&) {
    return std::nullopt;
}

bool HasDxfWriter() {
    return false;
}

} // namespace korvan
