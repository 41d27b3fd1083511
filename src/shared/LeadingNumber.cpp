#include "LeadingNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace korvan {
namespace {

constexpr double Largest = std::numeric_limits<double>::max();

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Blanks, tabs and line feeds do not count wherever they stand: "1 500" is 1500.
std::string WithoutBlanks(std::string_view text) {
    std::string kept;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') {
            kept += c;
        }
    }
    return kept;
}

int DigitValue(char c) {
    if (IsDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return 99;
}

// "&H1F" and "&O17": an unsigned whole number; too many digits give the
// largest finite value rather than infinity.
double RadixInteger(std::string_view digits, int radix) {
    double value = 0;
    for (char c : digits) {
        const int digit = DigitValue(c);
        if (digit >= radix) {
            break;
        }
        value = value * radix + digit;
    }
    return std::isfinite(value) ? value : Largest;
}

class DecimalReader {
public:
    explicit DecimalReader(std::string_view text) : text_(text) {}

    double read() {
        bool negative = false;
        if (peek() == '+' || peek() == '-') {
            negative = text_[at_++] == '-';
        }
        const std::string whole = digits();
        std::string fraction;
        if (peek() == '.') {
            ++at_;
            fraction = digits();
        }
        if (whole.empty() && fraction.empty()) {
            return 0;
        }
        const double magnitude = Convert(whole, fraction, exponent());
        return negative && magnitude != 0 ? -magnitude : magnitude;
    }

private:
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    std::string digits() {
        std::string read;
        while (IsDigit(peek())) {
            read += text_[at_++];
        }
        return read;
    }

    // "E" or "D", an optional sign and at least one digit; anything less is
    // not an exponent and ends the number before the letter. Saturated far
    // beyond what a double can reach.
    long exponent() {
        const char letter = peek();
        if (letter != 'E' && letter != 'e' && letter != 'D' && letter != 'd') {
            return 0;
        }
        std::size_t at = at_ + 1;
        bool negative = false;
        if (at < text_.size() && (text_[at] == '+' || text_[at] == '-')) {
            negative = text_[at++] == '-';
        }
        if (at >= text_.size() || !IsDigit(text_[at])) {
            return 0;
        }
        long value = 0;
        for (; at < text_.size() && IsDigit(text_[at]); ++at) {
            value = std::min(1'000'000L, value * 10 + (text_[at] - '0'));
        }
        at_ = at;
        return negative ? -value : value;
    }

    // The decimal order of the first significant digit, to tell an overflow
    // from an underflow; nothing when every digit is 0.
    static std::optional<long> Order(const std::string& whole, const std::string& fraction) {
        const auto inWhole = whole.find_first_not_of('0');
        if (inWhole != std::string::npos) {
            return static_cast<long>(whole.size() - inWhole) - 1;
        }
        const auto inFraction = fraction.find_first_not_of('0');
        if (inFraction != std::string::npos) {
            return -static_cast<long>(inFraction) - 1;
        }
        return std::nullopt;
    }

    static double Convert(const std::string& whole, const std::string& fraction, long exp) {
        const auto order = Order(whole, fraction);
        if (!order) {
            return 0;
        }
        const std::string text = (whole.empty() ? "0" : whole) +
                                 (fraction.empty() ? "" : "." + fraction) + "e" +
                                 std::to_string(exp);
        double value = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (result.ec == std::errc::result_out_of_range) {
            return *order + exp > 0 ? Largest : 0.0;
        }
        return value;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace

double LeadingNumber(std::string_view text) {
    const std::string kept = WithoutBlanks(text);
    const std::string_view view(kept);
    if (view.size() >= 2 && view[0] == '&') {
        if (view[1] == 'H' || view[1] == 'h') {
            return RadixInteger(view.substr(2), 16);
        }
        if (view[1] == 'O' || view[1] == 'o') {
            return RadixInteger(view.substr(2), 8);
        }
    }
    return DecimalReader(view).read();
}

} // namespace korvan
