#pragma once

#include <string>
#include <string_view>

namespace korvan {

// A text reduced for comparing words the way people type them: lower case and
// without accents ("Länge" and "lange", "Quantité" and "quantite" fold alike).
// Covers the Latin letters of the western and central European languages;
// other characters stay as they are.
std::string Folded(std::string_view text);

} // namespace korvan
