// LeadingNumber against a slow model: blanks, tabs and line feeds removed
// first, the longest prefix that is a number found by trying every length,
// and the conversion left to strtod.
#include "shared/LeadingNumber.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

namespace {

bool IsNumber(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    std::size_t digits = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        ++at, ++digits;
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            ++at, ++digits;
        }
    }
    if (digits == 0) {
        return false;
    }
    if (at == text.size()) {
        return true;
    }
    if (std::string_view("EeDd").find(text[at]) == std::string_view::npos) {
        return false;
    }
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    std::size_t exponentDigits = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        ++at, ++exponentDigits;
    }
    return at == text.size() && exponentDigits > 0;
}

double Clamp(double value, bool overflow) {
    constexpr double Largest = std::numeric_limits<double>::max();
    // Too large gives the largest finite value; too small gives what strtod
    // makes of it (a subnormal or 0).
    if (overflow && std::isinf(value)) {
        return std::copysign(Largest, value);
    }
    return value == 0 ? 0.0 : value;
}

double Radix(std::string_view digits, int radix) {
    double value = 0;
    for (char c : digits) {
        const std::string_view all = "0123456789ABCDEF";
        const auto digit = all.find(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
        if (digit == std::string_view::npos || static_cast<int>(digit) >= radix) {
            break;
        }
        value = value * radix + static_cast<double>(digit);
    }
    return std::isinf(value) ? std::numeric_limits<double>::max() : value;
}

double Model(std::string_view text) {
    std::string kept;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') {
            kept += c;
        }
    }
    if (kept.size() >= 2 && kept[0] == '&' && (kept[1] == 'H' || kept[1] == 'h')) {
        return Radix(std::string_view(kept).substr(2), 16);
    }
    if (kept.size() >= 2 && kept[0] == '&' && (kept[1] == 'O' || kept[1] == 'o')) {
        return Radix(std::string_view(kept).substr(2), 8);
    }
    for (std::size_t length = kept.size(); length > 0; --length) {
        std::string prefix = kept.substr(0, length);
        if (!IsNumber(prefix)) {
            continue;
        }
        for (char& c : prefix) {
            if (c == 'D' || c == 'd') {
                c = 'e';
            }
        }
        errno = 0;
        const double value = std::strtod(prefix.c_str(), nullptr);
        return Clamp(value, errno == ERANGE);
    }
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double expected = Model(text);
    const double actual = korvan::LeadingNumber(text);
    if (!(expected == actual)) {
        std::abort();
    }
    return 0;
}
