#include "OffcutList.h"

#include "SheetRuns.h"
#include "engine/cuts/GuillotineCuts.h"
#include "shared/CodePage.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace korvan {

namespace {

bool WorthKeeping(int length, int width, const OffcutKeeping& keeping) {
    return (length >= keeping.minLength && width >= keeping.minWidth) ||
           (length >= keeping.minWidth && width >= keeping.minLength);
}

std::string Whole(double mm) {
    return std::to_string(static_cast<long>(std::floor(mm + 1e-9)));
}

std::string CostText(double cost) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, cost).ptr;
    return std::string(text, end);
}

// A name as a CSV field the stock list reader takes back as it is.
std::string Field(std::string name) {
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    if (name.find_first_of(",;\t\"") == std::string::npos)
        return name;
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}

std::string_view BaseName(std::string_view path) {
#ifdef _WIN32
    const std::size_t slash = path.find_last_of("/\\");
#else
    const std::size_t slash = path.rfind('/');
#endif
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string DateText(std::time_t now) {
    std::tm day{};
#ifdef _WIN32
    localtime_s(&day, &now);
#else
    localtime_r(&now, &day);
#endif
    char text[16];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d", &day);
    return std::string(text, length);
}

} // namespace

OffcutJob OffcutJobOf(std::string_view input, std::string_view offcuts, std::time_t now) {
    const std::string_view file = BaseName(input == "-" ? offcuts : input);
    return {IsUtf8(file) ? std::string(file) : Windows1252ToUtf8(file), DateText(now)};
}

std::string OffcutList(const Layout& layout, double kerf, const OffcutKeeping& keeping,
                       const OffcutJob& job, int& kept) {
    // The offcuts of a job of materials are boards of their master plate's
    // material, for the next job to plan that material on.
    std::string csv = layout.hasMaterials() ? "name,quantity,length,width,cost,material\n"
                                            : "name,quantity,length,width,cost\n";
    kept = 0;
    if (!layout.processed())
        return csv;
    int sheet = 0;
    for (const SheetRows& rows : layout.sheets()) {
        ++sheet;
        const auto cuts = FindGuillotineCuts(layout, rows, kerf);
        if (!cuts)
            continue;
        const Rect own = layout.sheetArea(sheet - 1);
        const std::string origin = " of sheet " + std::to_string(sheet) + " (" + Whole(own.ySize) +
                                   "x" + Whole(own.xSize) + ") from " + job.file + " on " +
                                   job.date;
        int number = 0;
        for (const Rect& offcut : cuts->offcuts) {
            const std::string length = Whole(offcut.ySize);
            const std::string width = Whole(offcut.xSize);
            if (!WorthKeeping(std::stoi(length), std::stoi(width), keeping))
                continue;
            csv +=
                Field("offcut " + std::to_string(sheet) + "-" + std::to_string(++number) + origin) +
                ",1," + length + "," + width + "," + CostText(keeping.cost) +
                (layout.hasMaterials() ? "," + Field(layout.sheetMaterial(sheet - 1))
                                       : std::string()) +
                "\n";
            ++kept;
        }
    }
    return csv;
}

} // namespace korvan
