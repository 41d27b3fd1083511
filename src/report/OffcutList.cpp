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

// The offcuts worth keeping of master plate `sheet` (from 1) and the `count`
// identical ones from it on, each as one kind of stock of that quantity.
void KeepOffcuts(const Layout& layout, const SheetRows& rows, int sheet, int count, double kerf,
                 const OffcutKeeping& keeping, const OffcutJob& job, StockList& kept) {
    const auto cuts = FindGuillotineCuts(layout, rows, kerf);
    if (!cuts)
        return;
    const Rect own = layout.sheetArea(sheet - 1);
    const std::string sheets = count == 1 ? " of sheet " + std::to_string(sheet)
                                          : " of sheets " + std::to_string(sheet) + "-" +
                                                std::to_string(sheet + count - 1);
    const std::string origin = sheets + " (" + Whole(own.ySize) + "x" + Whole(own.xSize) +
                               ") from " + job.file + " on " + job.date;
    int number = 0;
    for (const Rect& offcut : cuts->offcuts) {
        const int length = std::stoi(Whole(offcut.ySize));
        const int width = std::stoi(Whole(offcut.xSize));
        if (!WorthKeeping(length, width, keeping))
            continue;
        const std::string name =
            "offcut " + std::to_string(sheet) + "-" + std::to_string(++number) + origin;
        kept.push_back({name, count, length, width, keeping.cost, layout.sheetMaterial(sheet - 1),
                        StockKind::Offcut});
    }
}

} // namespace

OffcutJob OffcutJobOf(std::string_view input, std::string_view offcuts, std::time_t now) {
    const std::string_view file = BaseName(input == "-" ? offcuts : input);
    return {IsUtf8(file) ? std::string(file) : Windows1252ToUtf8(file), DateText(now)};
}

StockList KeptOffcuts(const Layout& layout, double kerf, const OffcutKeeping& keeping,
                      const OffcutJob& job, OffcutRows rows) {
    StockList kept;
    if (rows == OffcutRows::EachRun) {
        for (const SheetRun& run : SheetRuns(layout))
            KeepOffcuts(layout, run.rows, run.firstSheet, run.count, kerf, keeping, job, kept);
        return kept;
    }
    if (!layout.processed())
        return kept;
    int sheet = 0;
    for (const SheetRows& sheetRows : layout.sheets())
        KeepOffcuts(layout, sheetRows, ++sheet, 1, kerf, keeping, job, kept);
    return kept;
}

std::string OffcutList(const Layout& layout, double kerf, const OffcutKeeping& keeping,
                       const OffcutJob& job, int& kept) {
    // The offcuts of a job of materials are boards of their master plate's
    // material, for the next job to plan that material on.
    const bool materials = layout.hasMaterials();
    std::string csv =
        std::string("name,quantity,length,width,cost") + (materials ? ",material" : "") + ",kind\n";
    const StockList offcuts = KeptOffcuts(layout, kerf, keeping, job);
    for (const StockSheet& offcut : offcuts)
        csv += Field(offcut.name) + ",1," + std::to_string(offcut.length) + "," +
               std::to_string(offcut.width) + "," + CostText(offcut.cost) +
               (materials ? "," + Field(offcut.material) : std::string()) + ",offcut\n";
    kept = static_cast<int>(offcuts.size());
    return csv;
}

} // namespace korvan
