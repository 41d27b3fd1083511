#pragma once

#include "shared/UserMessage.h"

#include <ostream>

namespace korvan {

// Failed expectations show the message's text and title instead of bytes.
inline void PrintTo(const UserMessage& message, std::ostream* out) {
    *out << "{\"" << message.text << "\", \"" << message.title << "\"}";
}

} // namespace korvan
