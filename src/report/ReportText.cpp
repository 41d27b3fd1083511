#include "ReportText.h"

#include <cmath>
#include <cstdio>

namespace korvan {

namespace {

std::string Formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

std::string Millimetres(double value) {
    std::string text = Formatted("%.2f", value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

double RoundToMicrometre(double value) {
    return std::round(value * 1e6) / 1e6;
}

std::string SizeText(double xSize, double ySize) {
    return Millimetres(xSize) + " x " + Millimetres(ySize);
}

std::string SizeText(const Rect& rect) {
    return SizeText(rect.xSize, rect.ySize);
}

std::string SquareMetres(double mm2) {
    return Formatted("%.3f m²", mm2 / 1e6);
}

std::string Metres(double mm) {
    return Formatted("%.3f m", mm / 1e3);
}

std::string PercentText(double percent) {
    return Formatted("%.1f%%", percent);
}

} // namespace korvan
