#pragma once

#include "engine/Layout.h"

namespace korvan::cli {

// What korvan-cli hands to its export module: the exports are drawn with Qt,
// which is loaded only when an export is asked for, so that a plain `process`
// starts without it. Empty texts mean "not asked for".
struct ExportRequest {
    const Layout* layout = nullptr;
    const char* header = ""; // the layout file's full path, or empty for standard input
    const char* pdf = "";
    const char* svg = "";
    const char* png = "";
    const char* labels = "";
    const char* labelFormat = ""; // a name LabelFormatNamed takes; empty for the default
    // Called once for each failed export, with the message for the user.
    void (*reportFailure)(void* context, const char* message) = nullptr;
    void* context = nullptr;
};

// The entry of the module: writes the requested exports and returns true when
// all were written. The version in the name changes with ExportRequest, so a
// module of another build is refused when it is looked up, not misused.
using WriteExportsEntry = bool (*)(const ExportRequest* request);
inline constexpr const char* WriteExportsSymbol = "korvan_write_exports_v2";

} // namespace korvan::cli
