#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvan {

// Text inside Korvan is UTF-8; the files are 8-bit text in Windows-1252, the
// code page that files written on Windows most often use.
std::string Windows1252ToUtf8(std::string_view bytes);

// Nothing when the text is not valid UTF-8 or holds a character that
// Windows-1252 cannot carry.
std::optional<std::string> Utf8ToWindows1252(std::string_view text);

// True when the bytes are valid UTF-8 throughout.
bool IsUtf8(std::string_view text);

} // namespace korvan
