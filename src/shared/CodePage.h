#pragma once

#include <initializer_list>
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

// Decodes one UTF-8 sequence at text[at], strictly: no overlong forms, no
// surrogates, nothing above U+10FFFF. Advances at past it; nothing when the
// bytes there are no such sequence.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& at);

// True when the bytes are valid UTF-8 throughout.
bool IsUtf8(std::string_view text);

// A file whose values need a character outside Windows-1252 is written in
// UTF-8 and begins with the UTF-8 byte order mark, so it is told apart on
// reading; every other file stays Windows-1252, as files written on Windows.
inline constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
enum class FileCode { Windows1252, Utf8 };

// The code of a file's bytes; a UTF-8 mark is taken off the bytes.
FileCode TakeFileCode(std::string_view& bytes);

// A value read from a file as text. A UTF-8 file's values are taken as they
// are, so a value that is not valid UTF-8 (a file name in another code) is
// written back byte for byte.
std::string FileValueToText(std::string_view value, FileCode code);

// The code that carries every one of the texts: Windows-1252 when it can.
FileCode FileCodeFor(std::initializer_list<std::string_view> texts);

// A text as the bytes of a file in the given code; a Windows-1252 file is
// only chosen by FileCodeFor for texts it carries.
std::string TextToFileValue(std::string_view text, FileCode code);

} // namespace korvan
