#include "DrawingSurface.h"

#include <algorithm>

namespace korvan {

namespace {

// A digit of the output font at 8 points is about 89 twips wide; most
// letters are narrower, so an estimate by digits errs on the safe side.
constexpr float CharacterWidth = 90;

} // namespace

float EstimatedTextWidth(const std::string& text) {
    // Characters, not bytes: continuation bytes of UTF-8 start with 10.
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    return CharacterWidth * static_cast<float>(characters);
}

} // namespace korvan
