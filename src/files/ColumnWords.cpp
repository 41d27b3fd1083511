#include "ColumnWords.h"

#include "shared/FoldedText.h"

#include <algorithm>

namespace korvan {
namespace {

// Signs beyond ASCII that stand between words ("Länge × Breite", "Preis€").
constexpr std::array<std::string_view, 15> Signs{"×", "€", "£", "–", "—", "‘", "’", "“",
                                                 "”", "„", "«", "»", "·", "°", "…"};

bool IsWordByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           static_cast<unsigned char>(c) >= 0x80;
}

std::size_t SignAt(std::string_view text, std::size_t at) {
    for (std::string_view sign : Signs)
        if (text.substr(at, sign.size()) == sign)
            return sign.size();
    return 0;
}

// The folded words; a double quote is a word of its own, as it may be the
// unit inches ("Length (\")").
std::vector<std::string> WordsOf(std::string_view text) {
    const std::string folded = Folded(text);
    std::vector<std::string> words;
    std::string word;
    const auto endWord = [&] {
        if (!word.empty())
            words.push_back(std::move(word));
        word.clear();
    };
    for (std::size_t at = 0; at < folded.size();) {
        if (const std::size_t sign = SignAt(folded, at)) {
            endWord();
            at += sign;
        } else if (IsWordByte(folded[at])) {
            word += folded[at++];
        } else {
            endWord();
            if (folded[at++] == '"')
                words.push_back("\"");
        }
    }
    endWord();
    return words;
}

// A known word or phrase as it is compared.
struct Entry {
    std::vector<std::string> words;
    PartsColumn column;
    bool weak;  // names its column only when no other known word stands beside it
    bool alone; // names its column only as the cell's one word
};

// Words that often qualify others: "Part length", "Teil Breite", "Board name".
bool IsWeak(std::string_view word) {
    for (std::string_view weak : {"part", "teil", "onderdeel", "board", "plaat", "platte"})
        if (word == weak)
            return true;
    return false;
}

// "No." heads a quantity alone; with other words it numbers something
// ("Item no.", "Pos. Nr.", "yes/no").
bool IsAlone(std::string_view word) {
    return word == "no.";
}

const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> all;
        for (const PartsColumnWords& column : ColumnWords())
            for (std::string_view word : column.words)
                all.push_back({WordsOf(word), column.column, IsWeak(word), IsAlone(word)});
        return all;
    }();
    return entries;
}

// The number of words `entry` matches from `at` on, or 0.
std::size_t Matches(const Entry& entry, const std::vector<std::string>& words, std::size_t at) {
    if (entry.words.empty() || at + entry.words.size() > words.size() ||
        (entry.alone && words.size() != entry.words.size()))
        return 0;
    if (!std::equal(entry.words.begin(), entry.words.end(), words.begin() + static_cast<long>(at)))
        return 0;
    return entry.words.size();
}

// The entry with the most words matching from `at` on (the first of those).
const Entry* LongestAt(const std::vector<std::string>& words, std::size_t at, std::size_t& length) {
    const Entry* longest = nullptr;
    length = 0;
    for (const Entry& entry : Entries())
        if (const std::size_t matched = Matches(entry, words, at); matched > length) {
            longest = &entry;
            length = matched;
        }
    return longest;
}

void AddOnce(std::vector<PartsColumn>& columns, PartsColumn column) {
    if (std::find(columns.begin(), columns.end(), column) == columns.end())
        columns.push_back(column);
}

} // namespace

const std::array<PartsColumnWords, PartsColumnCount>& ColumnWords() {
    static const std::array<PartsColumnWords, PartsColumnCount> words{{
        {PartsColumn::Quantity,
         "quantity",
         {"quantity", "qty",      "pcs",       "pieces",
          "count",    "no.",      "aantal",    "stuks",
          "Anzahl",   "Stück",    "Stückzahl", "Stk",
          "Menge",    "quantité", "qté",       "nombre de pièces",
          "cantidad", "unidades", "piezas",    "quantità",
          "pezzi",    "ilość",    "liczba",    "szt",
          "sztuk"}},
        {PartsColumn::Length,
         "length",
         {"length", "lengte", "Länge", "Laenge", "longueur", "largo", "longitud", "lunghezza",
          "długość"}},
        {PartsColumn::Width,
         "width",
         {"width", "breedte", "Breite", "largeur", "ancho", "anchura", "larghezza", "szerokość"}},
        {PartsColumn::Name,
         "name",
         {"name", "part", "description", "label", "naam", "omschrijving", "onderdeel",
          "Bezeichnung", "Benennung", "Teil", "désignation", "nom", "nombre", "descripción",
          "descrizione", "denominazione", "nazwa", "opis"}},
        {PartsColumn::Grain,
         "grain",
         {"grain", "nerf", "nerfrichting", "Maserung", "Holzmaserung", "Maserrichtung",
          "Faserrichtung", "Faserverlauf", "Laufrichtung", "fil", "veinage", "veta", "venatura",
          "usłojenie", "słoje", "słojów"}},
        {PartsColumn::Cost,
         "cost",
         {"cost", "costs", "price", "kosten", "prijs", "kostprijs", "Preis", "prix", "coût",
          "precio", "coste", "costo", "prezzo", "cena", "koszt"}},
        {PartsColumn::Material,
         "material",
         {"material", "materials", "materiaal", "plaatmateriaal", "Werkstoff", "Plattenmaterial",
          "Platte", "matériau", "matière", "materiale", "materiał", "board", "plaat"}},
        // "Edge L1", "Kante L1", "Kant L1", "Band L1" and "L1" name their
        // column by the word L1; a phrase with the digit on its own names it
        // whole ("Edge length 1" is no second length column).
        {PartsColumn::EdgeL1,
         "edge L1",
         {"L1", "edge length 1", "Kante Länge 1", "Kante Laenge 1", "kant lengte 1",
          "chant longueur 1", "canto largo 1", "bordo lunghezza 1", "obrzeże długość 1"}},
        {PartsColumn::EdgeL2,
         "edge L2",
         {"L2", "edge length 2", "Kante Länge 2", "Kante Laenge 2", "kant lengte 2",
          "chant longueur 2", "canto largo 2", "bordo lunghezza 2", "obrzeże długość 2"}},
        {PartsColumn::EdgeW1,
         "edge W1",
         {"W1", "B1", "edge width 1", "Kante Breite 1", "kant breedte 1", "chant largeur 1",
          "canto ancho 1", "bordo larghezza 1", "obrzeże szerokość 1"}},
        {PartsColumn::EdgeW2,
         "edge W2",
         {"W2", "B2", "edge width 2", "Kante Breite 2", "kant breedte 2", "chant largeur 2",
          "canto ancho 2", "bordo larghezza 2", "obrzeże szerokość 2"}},
        {PartsColumn::Thickness,
         "thickness",
         {"thickness", "thick", "dikte", "Dicke", "Stärke", "épaisseur", "espesor", "grosor",
          "spessore", "grubość"}},
        {PartsColumn::Overlength,
         "overlength",
         {"overlength", "overhang", "extra length", "overmaat", "Überstand", "Zugabe",
          "Längenzugabe", "surlongueur", "sobrelongitud", "sovralunghezza", "naddatek"}},
        // Not "type" nor "Art": stock lists name the board's type (MDF, oak)
        // so, and the kind is bought board or offcut.
        {PartsColumn::Kind, "kind", {"kind", "soort", "sorte", "rodzaj"}},
    }};
    return words;
}

HeaderCell ReadHeaderCell(std::string_view text) {
    const std::vector<std::string> words = WordsOf(text);
    HeaderCell cell;
    std::vector<PartsColumn> weak;
    std::vector<std::string> weakWords;
    for (std::size_t at = 0; at < words.size();) {
        std::size_t length = 0;
        const Entry* entry = LongestAt(words, at, length);
        if (entry == nullptr) {
            cell.others.push_back(words[at++]);
            continue;
        }
        if (entry->weak) {
            AddOnce(weak, entry->column);
            weakWords.push_back(words[at]);
        } else {
            AddOnce(cell.columns, entry->column);
        }
        at += length;
    }
    if (cell.columns.empty())
        cell.columns = std::move(weak);
    else
        cell.others.insert(cell.others.end(), weakWords.begin(), weakWords.end());
    return cell;
}

} // namespace korvan
