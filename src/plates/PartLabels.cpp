#include "PartLabels.h"

#include <algorithm>

namespace korvan {

namespace {

const std::string NoName;

template <typename T> const T* At(const std::vector<T>& values, int row) {
    const auto index = static_cast<std::size_t>(row);
    return row >= 0 && index < values.size() ? &values[index] : nullptr;
}

} // namespace

const std::string& PartLabels::name(int row) const {
    const std::string* text = At(names, row);
    return text ? *text : NoName;
}

bool PartLabels::mayTurn(int row) const {
    const Grain* value = At(grain, row);
    return !value || *value == Grain::Free;
}

bool PartLabels::sameLabel(int row, int other) const {
    return name(row) == name(other) && mayTurn(row) == mayTurn(other);
}

PartLabels LabelsOf(const PartsList& list) {
    PartLabels labels;
    // As plates() gives the rows: the last plate row stays empty.
    const std::size_t rows = std::min(list.parts.size(), std::size_t{PlateTable::Rows - 1});
    for (std::size_t row = 0; row < rows; ++row) {
        if (list.hasNames)
            labels.names.push_back(list.parts[row].name);
        if (list.hasGrain)
            labels.grain.push_back(list.parts[row].grain);
    }
    return labels;
}

} // namespace korvan
