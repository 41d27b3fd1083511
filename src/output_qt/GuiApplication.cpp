#include "GuiApplication.h"

#include <cstdlib>

namespace korvan {

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
namespace {

bool HasEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

} // namespace
#endif

std::unique_ptr<QGuiApplication> EnsureGuiApplication() {
    if (QCoreApplication::instance() != nullptr)
        return nullptr;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (!HasEnvironment("QT_QPA_PLATFORM") && !HasEnvironment("DISPLAY") &&
        !HasEnvironment("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // Qt keeps references to these for the application's lifetime.
    static int argc = 1;
    static char name[] = "korvan";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace korvan
