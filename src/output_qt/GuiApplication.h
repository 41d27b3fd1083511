#pragma once

#include <QGuiApplication>
#include <memory>

namespace korvan {

// Creates the QGuiApplication that drawing text on Qt needs, when none exists
// yet (otherwise returns nothing). On a Unix system without a display (neither
// DISPLAY nor WAYLAND_DISPLAY set) it chooses Qt's offscreen platform, unless
// QT_QPA_PLATFORM already names one, so batch exports run on servers.
std::unique_ptr<QGuiApplication> EnsureGuiApplication();

} // namespace korvan
