#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korvan {

// The columns a parts list, a stock list or a band list can have: the edge
// columns of a part's four edges (L1, L2, W1, W2) and a band's thickness and
// overlength among them, and a stock list's kind: bought board or offcut.
enum class PartsColumn {
    Quantity,
    Length,
    Width,
    Name,
    Grain,
    Cost,
    Material,
    EdgeL1,
    EdgeL2,
    EdgeW1,
    EdgeW2,
    Thickness,
    Overlength,
    Kind
};
inline constexpr std::size_t PartsColumnCount = 14;

// What a column is called in messages ("quantity") and the words and phrases
// a header names it with, in English, Dutch, German, French, Spanish, Italian
// and Polish.
struct PartsColumnWords {
    PartsColumn column;
    const char* what;
    std::vector<std::string_view> words;
};
const std::array<PartsColumnWords, PartsColumnCount>& ColumnWords();

// A header cell read word by word: the columns its known words name and the
// words around them. "Length (mm)" names the length with "mm" around it,
// "Sens du fil" the grain, "price per sheet" the cost; "Länge × Breite" names
// both the length and the width, which no column can be.
struct HeaderCell {
    std::vector<PartsColumn> columns; // each once, in the order their words stand
    std::vector<std::string> others;  // the other words, folded: "mm", "direction"
};

// The words are compared folded (case and accents do not matter) and split at
// blanks and punctuation; a phrase matches its words in order, the longest
// first ("nombre de pièces" is a quantity where "nombre" alone is a name). A
// word that often qualifies another ("Part length") names its column only
// when no other known word stands beside it, and "No." the quantity only
// alone ("Item no." numbers items).
HeaderCell ReadHeaderCell(std::string_view text);

} // namespace korvan
