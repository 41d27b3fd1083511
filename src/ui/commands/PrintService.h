#pragma once

namespace korvan::ui {

// True when printers are set up on this system (or a print server elsewhere is
// named) but the print service (CUPS) does not answer, so no printer can be
// found. False when there is simply no printer, or no print service to ask.
bool PrintServiceDown();

} // namespace korvan::ui
