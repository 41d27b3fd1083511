#include "ScanPlacement.h"

#include "engine/classic/ExpandPlates.h"
#include "engine/classic/StoredValue.h"

#include <utility>
#include <vector>

namespace korvan::scan {

namespace {

struct Size {
    int x = 0;
    int y = 0;
    int count = 0;
};

struct Region {
    double x, y, width, height;
    bool stripEnd;
};

std::vector<Size> SizesOf(const PlateTable& plates) {
    std::vector<Size> sizes;
    for (int row = 0; row < PlateListEnd(plates); ++row) {
        const int count = PiecesOfQuantity(plates.at(row, PlateTable::Quantity));
        if (count == 0)
            continue;
        const int x = plates.at(row, PlateTable::XSize);
        const int y = plates.at(row, PlateTable::YSize);
        bool known = false;
        for (Size& size : sizes)
            if (size.x == x && size.y == y) {
                size.count += count;
                known = true;
            }
        if (!known)
            sizes.push_back({x, y, count});
    }
    return sizes;
}

// The tallest size that fits, the widest of equally tall ones; -1 if none.
int Tallest(const std::vector<Size>& sizes, double freeWidth, double freeHeight) {
    int best = -1;
    for (int k = 0; k < static_cast<int>(sizes.size()); ++k) {
        const Size& s = sizes[k];
        if (s.x > freeWidth || s.y > freeHeight)
            continue;
        if (best < 0 || s.y > sizes[best].y || (s.y == sizes[best].y && s.x > sizes[best].x))
            best = k;
    }
    return best;
}

} // namespace

Result Place(const PlateTable& plates, const PlacementSettings& settings, PieceTable& pieces) {
    const double MH = settings.masterHeight;
    const double MW = settings.masterWidth;
    const double kerf = settings.kerf;
    std::vector<Size> sizes = SizesOf(plates);
    std::vector<Region> regions;
    Result result;
    bool turned = false;
    double X = 0, Y = 0, freeWidth = 0, freeHeight = 0;

    auto turnAll = [&] {
        for (Size& s : sizes)
            std::swap(s.x, s.y);
    };
    enum { NewMasterPlate, NewStrip, StripStart, InStrip, TakeNext } step = NewMasterPlate;
    for (;;) {
        if (step == NewMasterPlate) {
            X = Y = 0;
            freeHeight = MH;
            ++result.SheetCount;
            step = NewStrip;
        } else if (step == NewStrip) {
            regions.clear();
            freeWidth = MW;
            step = StripStart;
        } else if (step == TakeNext) {
            const Region r = regions.back();
            regions.pop_back();
            X = r.x;
            Y = r.y;
            freeWidth = r.width;
            freeHeight = r.height;
            step = r.stripEnd ? NewStrip : InStrip;
        } else {
            if (sizes.empty())
                return result;
            const int k = Tallest(sizes, freeWidth, freeHeight);
            if (k < 0) {
                if (step == StripStart && freeHeight == MH && freeWidth == MW) {
                    result.tooBig = true;
                    return result;
                }
                if (!turned && settings.rotatable) {
                    turned = true;
                    turnAll();
                    continue;
                }
                if (turned)
                    turnAll();
                turned = false;
                step = step == StripStart ? NewMasterPlate : TakeNext;
                continue;
            }
            const int w = sizes[k].x;
            const int h = sizes[k].y;
            if (--sizes[k].count == 0)
                sizes.erase(sizes.begin() + k);
            const int row = result.placed++;
            pieces.set(row, PieceTable::XPosition, StoredValue(X));
            pieces.set(row, PieceTable::YPosition, StoredValue(Y));
            pieces.set(row, PieceTable::XSize, static_cast<std::int16_t>(w));
            pieces.set(row, PieceTable::YSize, static_cast<std::int16_t>(h));
            auto stored = [](double v) { return static_cast<double>(StoredValue(v)); };
            if (step == StripStart) {
                if (w == freeWidth) {
                    Y = Y + kerf + h;
                    freeHeight = freeHeight - kerf - h;
                    step = NewStrip;
                    continue;
                }
                regions.push_back(
                    {stored(X), stored(Y + kerf + h), 0, stored(freeHeight - kerf - h), true});
                X = X + kerf + w;
                freeHeight = h;
                freeWidth = MW - X;
                step = InStrip;
                continue;
            }
            if (w < freeWidth)
                regions.push_back({stored(X + kerf + w), stored(Y), stored(freeWidth - kerf - w),
                                   stored(freeHeight), false});
            if (h == freeHeight) {
                step = TakeNext;
                continue;
            }
            Y = Y + kerf + h;
            freeWidth = w;
            freeHeight = freeHeight - kerf - h;
        }
    }
}

} // namespace korvan::scan
