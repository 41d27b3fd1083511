#pragma once

#include "DrawingSurface.h"

#include <string>
#include <vector>

namespace korvan {

// Breaks a line of text into lines no wider than `width` on the surface, at
// blanks where it can and inside a word only when one word alone is wider;
// each further line starts with `indent`, so it reads as the same entry. No
// character is ever left out: a list that wraps holds every name whole.
std::vector<std::string> WrapText(const std::string& line, float width,
                                  const DrawingSurface& surface, const std::string& indent = "   ");

// The same for every line, in order.
std::vector<std::string> WrapLines(const std::vector<std::string>& lines, float width,
                                   const DrawingSurface& surface,
                                   const std::string& indent = "   ");

} // namespace korvan
