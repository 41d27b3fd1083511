#include "ProcessLimits.h"

#include "ExpandPlates.h"

#include <string>

namespace korvan {

namespace {

// Rows are counted from 1, as the user counts them.
std::optional<UserMessage> CheckPlateRows(const PlateTable& plates) {
    const int end = PlateListEnd(plates);
    for (int row = 0; row < end; ++row) {
        if (plates.at(row, PlateTable::Quantity) == 0)
            continue; // adds nothing
        const std::string name = "plate row " + std::to_string(row + 1);
        if (plates.at(row, PlateTable::XSize) <= 0)
            return UserMessage{"The X size of " + name + " must be more than 0."};
        if (plates.at(row, PlateTable::YSize) < 0)
            return UserMessage{"The Y size of " + name + " must not be negative."};
    }
    return std::nullopt;
}

std::optional<UserMessage> CheckPieceCount(const PlateTable& plates) {
    long total = 0;
    const int end = PlateListEnd(plates);
    for (int row = 0; row < end; ++row)
        total += PiecesOfQuantity(plates.at(row, PlateTable::Quantity));
    if (total <= MaxPieces)
        return std::nullopt;
    return UserMessage{"The plate list gives " + std::to_string(total) + " plates; at most " +
                       std::to_string(MaxPieces) + " plates can be processed."};
}

std::optional<UserMessage> CheckSettings(const PlacementSettings& s) {
    const std::string limit = std::to_string(static_cast<int>(MaxStoredSize));
    // Written so that a value that is not a number is refused as well.
    if (!(s.kerf >= 0))
        return UserMessage{"The cutting thickness must not be negative."};
    if (!(s.masterHeight + s.kerf <= MaxStoredSize))
        return UserMessage{"The master plate height with the cutting thickness added is above " +
                           limit + " mm."};
    if (!(s.masterWidth + s.kerf <= MaxStoredSize))
        return UserMessage{"The master plate width with the cutting thickness added is above " +
                           limit + " mm."};
    return std::nullopt;
}

} // namespace

std::optional<UserMessage> CheckProcessLimits(const PlateTable& plates,
                                              const PlacementSettings& settings) {
    if (auto message = CheckPlateRows(plates))
        return message;
    if (auto message = CheckPieceCount(plates))
        return message;
    return CheckSettings(settings);
}

std::optional<UserMessage> CheckProcessRows(const PlateTable& plates) {
    const int rows = PlateListEnd(plates);
    if (rows <= PlateTable::Rows)
        return std::nullopt;
    const std::string most = std::to_string(PlateTable::Rows);
    return UserMessage{"The plate list has " + std::to_string(rows) +
                       " rows; PROCESS lays out at most " + most +
                       ", so the other rows would not be cut.\r\nPlan it with fewest sheets, "
                       "which plans every row, or split it into lists of at most " +
                       most + " rows."};
}

} // namespace korvan
