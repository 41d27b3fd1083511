#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvan {

// Text files as spreadsheets and editors save them, read as Korvan's UTF-8
// text: UTF-16 with a byte order mark ("Unicode text"), UTF-8 with or without
// its mark, or else Windows-1252.

// UTF-16 text in the given byte order, without its mark, as UTF-8; nothing
// when the bytes are not UTF-16 throughout.
std::optional<std::string> Utf16ToUtf8(std::string_view bytes, bool littleEndian);

// Whether the bytes start with a UTF-16 byte order mark, and which.
enum class Utf16Mark { None, LittleEndian, BigEndian };
Utf16Mark Utf16MarkOf(std::string_view bytes);

// A whole text file as UTF-8 text, its byte order mark taken off; nothing
// when it starts as UTF-16 but is not UTF-16 throughout.
std::optional<std::string> TextFileToUtf8(std::string_view bytes);

} // namespace korvan
