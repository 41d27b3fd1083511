#pragma once

#include "EngineTestSupport.h"
#include "LiteralPlacement.h"
#include "engine/classic/ExpandPlates.h"
#include "engine/classic/Placement.h"

#include <memory>
#include <string>
#include <vector>

namespace korvan::test {

// What a layout run leaves: how it ended, the master plates used, the placed
// rows, and the whole table when it completed.
struct Outcome {
    bool tooBig = false;
    int SheetCount = 0;
    std::vector<PieceRow> placed;
    bool operator==(const Outcome&) const = default;
};

inline std::vector<PieceRow> Placed(const PieceTable& t, int count) {
    std::vector<PieceRow> rows;
    for (int row = 0; row < count; ++row)
        rows.push_back(RowOf(t, row));
    return rows;
}

inline Outcome RunEngine(const PlateTable& plates, const PlacementSettings& settings,
                         ProgressSink* progress = nullptr, PieceTable* table = nullptr) {
    auto storage = std::make_unique<PlacementStorage>();
    ExpandPlates(plates, storage->pieces);
    const PlacementResult result = PlacePieces(*storage, settings, progress);
    if (table)
        *table = storage->pieces;
    return {result.end == PlacementEnd::TooBig, result.SheetCount,
            Placed(storage->pieces, result.placed)};
}

inline Outcome RunLiteral(const PlateTable& plates, const PlacementSettings& settings,
                          ProgressSink* progress = nullptr, PieceTable* table = nullptr) {
    auto pieces = std::make_unique<PieceTable>();
    const literal::Outcome result =
        literal::Process(plates, *pieces, settings.masterHeight, settings.masterWidth,
                         settings.kerf, settings.rotatable, progress);
    if (table)
        *table = *pieces;
    return {result.tooBig, result.SheetCount, Placed(*pieces, result.placed)};
}

struct Engine {
    const char* name;
    Outcome (*run)(const PlateTable&, const PlacementSettings&, ProgressSink*, PieceTable*);
};

inline const Engine Engines[] = {{"engine", RunEngine}, {"literal", RunLiteral}};

} // namespace korvan::test
