#pragma once

#include "engine/CutStyle.h"
#include "shared/UserMessage.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace korvan {

// The cutting style the window's fewest sheets keeps to, kept between runs in
// a small text file beside the settings file (whose format is fixed), one
// `name = value` line each, with the command line's words for the values:
//
//   stages = 3
//   first-cut = along-width
//   trim = 10
//
// A line left out keeps the default; blank lines are skipped. The file is
// read as every text file Korvan reads: UTF-8 with or without its byte order
// mark, UTF-16 with one, or Windows-1252 (see TextFileToUtf8).

inline constexpr const char* CutStyleFileName = "Korvan-style.txt";

// The largest trim taken, in mm: a master plate is never larger.
inline constexpr double MaxTrim = 16383;

// A trim as typed: mm from 0 to MaxTrim, a full stop or a comma before any
// fraction, blanks around. Nothing when the text is not such a number.
std::optional<double> ReadTrim(std::string_view text);

// A trim as the file and the window write it, so that ReadTrim reads back
// the same number: the shortest decimal digits, never an exponent.
std::string TrimText(double trim);

// The style as the file holds it, LF line ends.
std::string CutStyleText(const CutStyle& style);

// Reads the style from the file's bytes; the reason, with the line it
// concerns, when it is not one.
std::variant<CutStyle, std::string> ReadCutStyleText(std::string_view bytes);

// Reads the style file at `path`. A file that cannot be read or does not hold
// a style gives the message, naming the file and the line that is wrong;
// `refusedNote` ends it, saying what became of the style.
std::variant<CutStyle, UserMessage> LoadCutStyleFile(const std::filesystem::path& path,
                                                     const std::string& refusedNote);

} // namespace korvan
