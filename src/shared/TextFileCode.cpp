/*
 * Turns the bytes of a whole text file into UTF-8. A byte order mark decides first; without a
 * UTF-16 mark the bytes are tested as UTF-8, and Windows-1252 is the fallback. Utf16ToUtf8 has one
 * body for Windows and one for the other systems, and both give nothing on malformed UTF-16 rather
 * than a partly converted text.
 */
#include "TextFileCode.h"

#include "CodePage.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace korvan {

#ifdef _WIN32

// By the system's own conversion, which refuses unpaired surrogates.
std::optional<std::string> Utf16ToUtf8(std::string_view bytes, bool littleEndian) {
    if (bytes.size() % 2 != 0) {
        return std::nullopt;
    }
    std::wstring units(bytes.size() / 2, L'\0');
    for (std::size_t k = 0; k < units.size(); ++k) {
        const auto low = static_cast<unsigned char>(bytes[2 * k + (littleEndian ? 0 : 1)]);
        const auto high = static_cast<unsigned char>(bytes[2 * k + (littleEndian ? 1 : 0)]);
        // The shift binds before the or: the little-endian bytes 41 00 give low 0x41 and high
        // 0x00, so the unit 0x0041.
        units[k] = static_cast<wchar_t>(low | high << 8);
    }
    // WideCharToMultiByte treats a length of 0 as an error, so empty text is answered here.
    if (units.empty()) {
        return std::string();
    }
    const int length = static_cast<int>(units.size());
    // Without an output buffer the call only counts the bytes needed; the second call fills them
    // in.
    const int size = ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, units.data(), length,
                                           nullptr, 0, nullptr, nullptr);
    if (size <= 0) {
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, units.data(), length, text.data(), size,
                          nullptr, nullptr);
    return text;
}

#else

// By the C library's iconv.
std::optional<std::string> Utf16ToUtf8(std::string_view bytes, bool littleEndian) {
    const iconv_t converter = iconv_open("UTF-8", littleEndian ? "UTF-16LE" : "UTF-16BE");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    // A UTF-16 unit becomes at most three UTF-8 bytes; a pair, four.
    std::string text(bytes.size() / 2 * 3, '\0');
    char* in = const_cast<char*>(bytes.data()); // iconv does not write to it
    std::size_t inLeft = bytes.size();
    char* out = text.data();
    std::size_t outLeft = text.size();
    const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    // An unpaired surrogate or a cut-off unit at the end makes iconv return -1.
    if (result == static_cast<std::size_t>(-1) || inLeft != 0) {
        return std::nullopt;
    }
    text.resize(text.size() - outLeft);
    return text;
}

#endif

Utf16Mark Utf16MarkOf(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE")) {
        return Utf16Mark::LittleEndian;
    }
    return bytes.starts_with("\xFE\xFF") ? Utf16Mark::BigEndian : Utf16Mark::None;
}

std::optional<std::string> TextFileToUtf8(std::string_view bytes) {
    if (const Utf16Mark mark = Utf16MarkOf(bytes); mark != Utf16Mark::None) {
        return Utf16ToUtf8(bytes.substr(2), mark == Utf16Mark::LittleEndian);
    }
    // The mark is gone before the test, so marked bytes that are not UTF-8 are still read as
    // Windows-1252, without it.
    if (bytes.starts_with(Utf8Mark)) {
        bytes.remove_prefix(Utf8Mark.size());
    }
    return IsUtf8(bytes) ? std::string(bytes) : Windows1252ToUtf8(bytes);
}

} // namespace korvan
