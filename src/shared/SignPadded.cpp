#include "SignPadded.h"

namespace korvan {

std::string SignPadded(long long value) {
    // The blank stands where a minus sign would, so columns of numbers line up.
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

} // namespace korvan
