#pragma once

#include <QIcon>
#include <QPixmap>

namespace korvan::ui {

// The program's own pictures, built into the program.
QIcon ProgramIcon();   // 32 x 32
QPixmap IconPicture(); // the same picture, as the main window shows it
QPixmap Banner();      // 428 x 136, the help window's banner

} // namespace korvan::ui
