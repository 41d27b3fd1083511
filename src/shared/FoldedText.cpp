/*
 * Folds UTF-8 text one character at a time. ASCII bytes are lowered directly, longer sequences are
 * decoded and looked up in a table of letter groups, and what the table lacks is copied through
 * unchanged.
 */
#include "FoldedText.h"

#include "CodePage.h"

#include <array>

namespace korvan {
namespace {

// Accented letters in both cases and the plain letters they fold to.
struct Fold {
    std::string_view letters;
    std::string_view plain;
};
constexpr std::array<Fold, 22> Folds{{
    {"àáâãäåāăąÀÁÂÃÄÅĀĂĄ", "a"},
    {"æÆ", "ae"},
    {"çćĉčÇĆĈČ", "c"},
    {"ďđĎĐ", "d"},
    {"èéêëēėęěÈÉÊËĒĖĘĚ", "e"},
    {"ğĞ", "g"},
    {"ìíîïīįıÌÍÎÏĪĮİ", "i"},
    {"ĺľłĹĽŁ", "l"},
    {"ñńňÑŃŇ", "n"},
    {"òóôõöøōőÒÓÔÕÖØŌŐ", "o"},
    {"œŒ", "oe"},
    {"ŕřŔŘ", "r"},
    {"śšşŚŠŞ", "s"},
    {"ß", "ss"},
    {"ťţŤŢ", "t"},
    {"ùúûüūůűųÙÚÛÜŪŮŰŲ", "u"},
    {"ýÿÝŸ", "y"},
    {"źżžŹŻŽ", "z"},
    {"þÞ", "th"},
    {"ðÐ", "d"},
    {"\u00A0", " "}, // a no-break space, as spreadsheets write between words
    {"\u202F", " "},
}};

std::string_view PlainOf(char32_t codePoint) {
    // Each entry is decoded afresh, DecodeUtf8 moving the offset on from letter to letter, until
    // one matches.
    for (const Fold& fold : Folds) {
        std::size_t at = 0;
        while (at < fold.letters.size())
            if (DecodeUtf8(fold.letters, at) == codePoint)
                return fold.plain;
    }
    return {};
}

} // namespace

std::string Folded(std::string_view text) {
    std::string folded;
    // The result never outgrows the text: a letter in the table takes at least two bytes, its
    // replacement at most two.
    folded.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const char byte = text[at];
        if (static_cast<unsigned char>(byte) < 0x80) {
            folded += byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
            ++at;
            continue;
        }
        const std::size_t start = at;
        const auto codePoint = DecodeUtf8(text, at);
        if (!codePoint) {
            folded += byte; // not UTF-8: kept byte for byte
            // Going on from start rather than from at retries the very next byte, so one bad byte
            // cannot swallow a good letter.
            at = start + 1;
            continue;
        }
        const std::string_view plain = PlainOf(*codePoint);
        folded += plain.empty() ? text.substr(start, at - start) : plain;
    }
    return folded;
}

} // namespace korvan
