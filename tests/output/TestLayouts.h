#pragma once

#include "engine/Layout.h"
#include "output/RecordingSurface.h"

#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace korvan {

// Readable failure output for recorded calls.
inline void PrintTo(const RecordingSurface::Call& call, std::ostream* os) {
    static const char* const kinds[] = {"Clear", "Line",   "LineBy", "SetPosition",
                                        "Print", "SetInk", "Fill"};
    *os << kinds[call.kind] << " (" << call.a.x << ", " << call.a.y << ") (" << call.b.x << ", "
        << call.b.y << ")";
    if (call.kind == RecordingSurface::Call::Print)
        *os << " \"" << call.text << "\"";
}

} // namespace korvan

namespace korvan::test {

// One PieceTable row: X position, Y position, X size, Y size.
struct Row {
    int x, y, xSize, ySize;
};

// A layout as PROCESS leaves it: the rows, then all zero.
inline std::unique_ptr<Layout> MakeLayout(double masterHeight, double masterWidth,
                                          std::initializer_list<Row> rows, int sheetCount) {
    auto layout = std::make_unique<Layout>();
    int r = 0;
    for (const Row& row : rows) {
        layout->pieces.set(r, PieceTable::XPosition, static_cast<std::int16_t>(row.x));
        layout->pieces.set(r, PieceTable::YPosition, static_cast<std::int16_t>(row.y));
        layout->pieces.set(r, PieceTable::XSize, static_cast<std::int16_t>(row.xSize));
        layout->pieces.set(r, PieceTable::YSize, static_cast<std::int16_t>(row.ySize));
        ++r;
    }
    layout->SheetCount = sheetCount;
    layout->masterHeight = masterHeight;
    layout->masterWidth = masterWidth;
    return layout;
}

// Three master plates: two pieces, one piece, two pieces.
inline std::unique_ptr<Layout> ThreeSheets() {
    return MakeLayout(1500, 1000,
                      {{0, 0, 600, 400},
                       {605, 0, 300, 200},
                       {0, 0, 500, 500},
                       {0, 0, 100, 100},
                       {0, 105, 100, 100}},
                      3);
}

using Call = RecordingSurface::Call;

inline Call Clear() {
    return {Call::Clear, {}, {}, {}};
}
inline Call Line(PointF from, PointF to) {
    return {Call::Line, from, to, {}};
}
inline Call LineBy(PointF offset, PointF end) {
    return {Call::LineBy, offset, end, {}};
}
inline Call MoveTo(PointF at) {
    return {Call::SetPosition, at, {}, {}};
}
inline Call Print(PointF at, std::string text) {
    return {Call::Print, at, {}, std::move(text)};
}

// The four outline lines of a master plate drawn from (left, top) to (right, bottom).
inline std::vector<Call> Outline(float left, float top, float right, float bottom) {
    return {Line({left, top}, {right, top}), Line({right, top}, {right, bottom}),
            Line({right, bottom}, {left, bottom}), Line({left, bottom}, {left, top})};
}

// A piece's rectangle drawn clockwise from its top-left corner.
inline std::vector<Call> Rectangle(float x, float y, float w, float h) {
    return {MoveTo({x, y}), LineBy({w, 0}, {x + w, y}), LineBy({0, h}, {x + w, y + h}),
            LineBy({-w, 0}, {x, y + h}), LineBy({0, -h}, {x, y})};
}

inline std::vector<std::string> PrintedTexts(const RecordingSurface& surface) {
    std::vector<std::string> texts;
    for (const Call& call : surface.calls())
        if (call.kind == Call::Print)
            texts.push_back(call.text);
    return texts;
}

template <typename... Parts> std::vector<Call> Concat(const Parts&... parts) {
    std::vector<Call> all;
    (all.insert(all.end(), parts.begin(), parts.end()), ...);
    return all;
}

} // namespace korvan::test
