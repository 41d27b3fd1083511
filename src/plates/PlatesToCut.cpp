#include "PlatesToCut.h"

namespace korvan {

namespace {

PartSize RowSize(const PlateTable& plates, int row) {
    return {plates.at(row, PlateTable::YSize), plates.at(row, PlateTable::XSize)};
}

PartSize CutSizeOfRow(const PlateTable& plates, int row, const PartBanding& banding) {
    return CutSizeOf(RowSize(plates, row), banding.edgesOf(row), banding.bands);
}

bool Banded(const PartBanding& banding, int row) {
    return banding.finishedSizes && banding.edgesOf(row).any();
}

} // namespace

PlateTable PlatesToCut(const PlateTable& plates, const PartBanding& banding) {
    PlateTable cut = plates;
    for (int row = 0; row < plates.rows(); ++row) {
        if (Banded(banding, row)) {
            const PartSize size = CutSizeOfRow(plates, row, banding);
            cut.set(row, PlateTable::YSize, static_cast<std::int16_t>(size.length));
            cut.set(row, PlateTable::XSize, static_cast<std::int16_t>(size.width));
        }
    }
    return cut;
}

int RowLeftNothing(const PlateTable& plates, const PartBanding& banding) {
    for (int row = 0; row < plates.rows() && plates.at(row, PlateTable::YSize) != 0; ++row) {
        if (!Banded(banding, row)) {
            continue;
        }
        const PartSize size = CutSizeOfRow(plates, row, banding);
        if (size.length < 1 || size.width < 1) {
            return row;
        }
    }
    return -1;
}

} // namespace korvan
