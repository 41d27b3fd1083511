#pragma once

#include <string>

namespace korvan {

// A message for the user, shown in a modal box with the stop icon and one OK
// button. The core never shows anything itself: it hands such a message to
// whichever front end called it.
struct UserMessage {
    std::string text;
    std::string title = "Korvan";

    bool operator==(const UserMessage&) const = default;
};

} // namespace korvan
