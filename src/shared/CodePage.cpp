/*
 * Converts text between UTF-8 and Windows-1252 and settles which of the two a file uses. On
 * reading, TakeFileCode strips the mark from the file's bytes and its answer goes to
 * FileValueToText; on writing, FileCodeFor looks at the texts first and its answer goes to
 * TextToFileValue. Both directions pass through code points one character at a time and share the
 * HighControls table. No state is kept between calls, so the caller carries the FileCode.
 */
#include "CodePage.h"

#include <array>
#include <cstdint>

namespace korvan {
namespace {

// Windows-1252 bytes 0x80 ... 0x9F. The five bytes the code page leaves
// undefined map to the C1 code points of the same number, so every byte
// survives a round trip.
constexpr std::array<char32_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CodePointOf(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? HighControls[byte - 0x80] : char32_t{byte};
}

// Only bytes 0x80 to 0x9F differ from their code points, so the table is searched last: U+20AC is
// found at index 0 and gives 0x80, while U+0080 is not in the table and gives nothing.
std::optional<unsigned char> ByteOf(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<unsigned char>(codePoint);
    }
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == codePoint) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

// Three bytes are enough, as the largest code point CodePointOf returns is 0x2122. 0x20AC becomes
// E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

// Decodes one UTF-8 sequence at text[at], strictly: no overlong forms, no
// surrogates, nothing above U+10FFFF. Advances at past it.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    int length = 0;
    char32_t c = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    // The subtraction cannot wrap as long as the caller passes at inside the text.
    if (text.size() - at < static_cast<std::size_t>(length)) {
        return std::nullopt;
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        c = (c << 6) | (next & 0x3F);
    }
    // The bytes C0 80 decode to 0, below the 0x80 a two-byte form must reach, so they are refused;
    // a lead of F5 to F7 gets this far and fails on the upper bound.
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return std::nullopt;
    }
    at += length;
    return c;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (char byte : bytes) {
        AppendUtf8(text, CodePointOf(static_cast<unsigned char>(byte)));
    }
    return text;
}

std::optional<std::string> Utf8ToWindows1252(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto codePoint = DecodeUtf8(text, at);
        const auto byte = codePoint ? ByteOf(*codePoint) : std::nullopt;
        if (!byte) {
            return std::nullopt;
        }
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}

bool IsUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        if (!DecodeUtf8(text, at)) {
            return false;
        }
    }
    return true;
}

// The mark is gone after the first call, so the answer must be kept: asking again would give
// Windows1252 for the same file.
FileCode TakeFileCode(std::string_view& bytes) {
    if (bytes.starts_with(Utf8Mark)) {
        bytes.remove_prefix(Utf8Mark.size());
        return FileCode::Utf8;
    }
    return FileCode::Windows1252;
}

std::string FileValueToText(std::string_view value, FileCode code) {
    return code == FileCode::Utf8 ? std::string(value) : Windows1252ToUtf8(value);
}

// Text that is not valid UTF-8 also fails the conversion and so selects Utf8; an empty list gives
// Windows1252.
FileCode FileCodeFor(std::initializer_list<std::string_view> texts) {
    for (const auto text : texts) {
        if (!Utf8ToWindows1252(text)) {
            return FileCode::Utf8;
        }
    }
    return FileCode::Windows1252;
}

// The UTF-8 mark is not added here, as this converts single values and the mark belongs once at
// the file's start.
std::string TextToFileValue(std::string_view text, FileCode code) {
    if (code == FileCode::Utf8) {
        return std::string(text);
    }
    return Utf8ToWindows1252(text).value_or(std::string(text));
}

} // namespace korvan
