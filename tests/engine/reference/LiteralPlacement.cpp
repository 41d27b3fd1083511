#include "LiteralPlacement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace korvan::literal {

namespace {

using Cell = std::int16_t;

Cell xSize(const PieceTable& t, int row) {
    return t.at(row, PieceTable::XSize);
}
Cell ySize(const PieceTable& t, int row) {
    return t.at(row, PieceTable::YSize);
}

void exchangeRows(PieceTable& t, int a, int b) {
    for (int c = 0; c < PieceTable::Columns; ++c) {
        const Cell keep = t.at(a, c);
        t.set(a, c, t.at(b, c));
        t.set(b, c, keep);
    }
}

// Half to even, spelled out rather than left to the rounding mode.
Cell roundHalfEven(double v) {
    const double lower = std::floor(v);
    const double diff = v - lower;
    double r = lower;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(lower, 2.0) != 0.0))
        r = lower + 1;
    return static_cast<Cell>(r);
}

struct Region {
    Cell x, y, width, height, kind; // kind 0 = strip end, 1 = inner
};

} // namespace

int ExpandPlates(const PlateTable& plates, PieceTable& pieces) {
    int n = 0;
    for (int row = 0; row <= 100; ++row) {
        if (plates.at(row, PlateTable::YSize) == 0)
            break;
        int q = plates.at(row, PlateTable::Quantity);
        if (q == 0)
            continue;
        if (q < 1)
            q = 1;
        for (int k = 0; k < q; ++k) {
            pieces.set(n, PieceTable::XSize, plates.at(row, PlateTable::XSize));
            pieces.set(n, PieceTable::YSize, plates.at(row, PlateTable::YSize));
            n = n + 1;
        }
    }
    for (int row = n; row <= 10000; ++row)
        for (int c = 0; c < 4; ++c)
            pieces.set(row, c, 0);
    return n;
}

int OrderByWidth(PieceTable& t, int i, double freeWidth) {
    int j;
    bool exchanged;
    do {
        exchanged = false;
        for (j = i + 1; xSize(t, j) != 0; ++j) {
            const bool jFits = xSize(t, j) <= freeWidth;
            const bool prevFits = xSize(t, j - 1) <= freeWidth;
            if (jFits && (!prevFits || xSize(t, j) > xSize(t, j - 1))) {
                exchangeRows(t, j - 1, j);
                exchanged = true;
            }
        }
    } while (exchanged);
    return j;
}

void OrderByHeight(PieceTable& t, int i, double freeWidth, double freeHeight) {
    bool exchanged;
    do {
        exchanged = false;
        for (int j = i + 1; xSize(t, j) != 0 && xSize(t, j) <= freeWidth; ++j) {
            const bool jFits = ySize(t, j) <= freeHeight;
            const bool prevFits = ySize(t, j - 1) <= freeHeight;
            if (jFits && (!prevFits || ySize(t, j) > ySize(t, j - 1))) {
                exchangeRows(t, j - 1, j);
                exchanged = true;
            }
        }
    } while (exchanged);
}

void TurnRemaining(PieceTable& t, int i) {
    for (int j = i; xSize(t, j) != 0; ++j) {
        const Cell x = xSize(t, j);
        t.set(j, PieceTable::XSize, ySize(t, j));
        t.set(j, PieceTable::YSize, x);
    }
}

Outcome Process(const PlateTable& plates, PieceTable& t, double MH, double MW, double kerf,
                bool rotatable, ProgressSink* progress, EmptyPlateRule rule) {
    const int n = ExpandPlates(plates, t);
    float max = static_cast<float>(n);
    if (progress)
        progress->setMax(max);

    int i = 0;
    int SheetCount = 0;
    bool Turned = false;
    double X = 0, Y = 0, freeWidth = 0, freeHeight = 0;
    std::vector<Region> RegionStack;
    int deepest = 0;
    auto push = [&](const Region& r) {
        RegionStack.push_back(r);
        deepest = std::max(deepest, static_cast<int>(RegionStack.size()));
    };
    double w = 0, h = 0;

    // Select: true when a piece remains.
    auto select = [&]() {
        if (i <= max && progress)
            progress->setValue(i);
        const int e = OrderByWidth(t, i, freeWidth);
        max = static_cast<float>(e);
        if (progress)
            progress->setMax(max);
        OrderByHeight(t, i, freeWidth, freeHeight);
        w = xSize(t, i);
        h = ySize(t, i);
        return xSize(t, i) != 0;
    };
    auto fits = [&]() { return w <= freeWidth && h <= freeHeight; };
    auto placePiece = [&]() {
        t.set(i, PieceTable::XPosition, roundHalfEven(X));
        t.set(i, PieceTable::YPosition, roundHalfEven(Y));
        i = i + 1;
    };

    enum { NewMasterPlate, NewStrip, StripStart, InStrip, TakeNext } state = NewMasterPlate;
    for (;;) {
        switch (state) {
        case NewMasterPlate:
            X = 0;
            Y = 0;
            freeHeight = MH;
            SheetCount = SheetCount + 1;
            state = NewStrip;
            break;
        case NewStrip:
            RegionStack.clear();
            freeWidth = MW;
            state = StripStart;
            break;
        case StripStart:
            if (!select())
                return {false, SheetCount, i, deepest};
            if (!fits()) {
                const bool empty = freeHeight == MH && freeWidth == MW;
                if (empty && rule == EmptyPlateRule::TooBigFirst)
                    return {true, SheetCount, i, deepest};
                if (!Turned && rotatable) {
                    Turned = true;
                    TurnRemaining(t, i);
                    break; // repeat Strip start
                }
                if (empty)
                    return {true, SheetCount, i, deepest};
                Turned = false;
                if (rotatable)
                    TurnRemaining(t, i);
                state = NewMasterPlate;
                break;
            }
            placePiece();
            if (w == freeWidth) {
                Y = Y + kerf + h;
                freeHeight = freeHeight - kerf - h;
                state = NewStrip;
                break;
            }
            push({roundHalfEven(X), roundHalfEven(Y + kerf + h), 0,
                  roundHalfEven(freeHeight - kerf - h), 0});
            X = X + kerf + w;
            freeHeight = h;
            freeWidth = MW - X;
            state = InStrip;
            break;
        case InStrip:
            if (!select())
                return {false, SheetCount, i, deepest};
            if (!fits()) {
                if (!Turned && rotatable) {
                    Turned = true;
                    TurnRemaining(t, i);
                    break; // repeat In strip
                }
                Turned = false;
                if (rotatable)
                    TurnRemaining(t, i);
                state = TakeNext;
                break;
            }
            placePiece();
            if (w < freeWidth)
                push({roundHalfEven(X + kerf + w), roundHalfEven(Y),
                      roundHalfEven(freeWidth - kerf - w), roundHalfEven(freeHeight), 1});
            if (h == freeHeight) {
                state = TakeNext;
                break;
            }
            Y = Y + kerf + h;
            freeWidth = w;
            freeHeight = freeHeight - kerf - h;
            break; // repeat In strip
        case TakeNext: {
            const Region r = RegionStack.back();
            RegionStack.pop_back();
            X = r.x;
            Y = r.y;
            freeWidth = r.width;
            freeHeight = r.height;
            state = r.kind == 0 ? NewStrip : InStrip;
            break;
        }
        }
    }
}

} // namespace korvan::literal
