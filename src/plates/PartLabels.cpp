#include "PartLabels.h"

#include <algorithm>

namespace korvan {

namespace {

const std::string NoName;

template <typename T> const T* At(const std::vector<T>& values, int row) {
    const auto index = static_cast<std::size_t>(row);
    return row >= 0 && index < values.size() ? &values[index] : nullptr;
}

bool HoldsPart(const PlateTable& plates, int row, const Part& part) {
    return plates.at(row, PlateTable::Quantity) == part.quantity &&
           plates.at(row, PlateTable::YSize) == part.length &&
           plates.at(row, PlateTable::XSize) == part.width;
}

// For each plate row, the part of the list it holds, or -1. A part is held by
// one row at most, by its own row first, so that parts of equal sizes and
// quantities do not trade names.
std::vector<int> PartRows(const PartsList& list, const PlateTable& plates) {
    const int parts = std::min(static_cast<int>(list.parts.size()), plates.rows() - 1);
    std::vector<int> partOf(static_cast<std::size_t>(plates.rows()), -1);
    std::vector<bool> held(static_cast<std::size_t>(parts), false);
    const auto hold = [&](int row, int part) {
        partOf[static_cast<std::size_t>(row)] = part;
        held[static_cast<std::size_t>(part)] = true;
    };
    for (int row = 0; row < parts; ++row) {
        if (HoldsPart(plates, row, list.parts[static_cast<std::size_t>(row)]))
            hold(row, row);
    }
    for (int row = 0; row < plates.rows(); ++row) {
        for (int part = 0; part < parts && partOf[static_cast<std::size_t>(row)] < 0; ++part) {
            if (!held[static_cast<std::size_t>(part)] &&
                HoldsPart(plates, row, list.parts[static_cast<std::size_t>(part)]))
                hold(row, part);
        }
    }
    return partOf;
}

bool AnyEdges(const PartsList& list) {
    return list.hasEdges && std::any_of(list.parts.begin(), list.parts.end(),
                                        [](const Part& part) { return part.edges.any(); });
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

const std::string& PartLabels::material(int row) const {
    const std::string* text = At(materials, row);
    return text ? *text : NoName;
}

bool PartLabels::sameLabel(int row, int other) const {
    return name(row) == name(other) && mayTurn(row) == mayTurn(other) &&
           material(row) == material(other) && banding.edgesOf(row) == banding.edgesOf(other);
}

PartLabels LabelsOf(const PartsList& list) {
    PartLabels labels;
    const bool edges = AnyEdges(list);
    // As plates() gives the rows, one a part.
    for (std::size_t row = 0; row < list.parts.size(); ++row) {
        if (list.hasNames)
            labels.names.push_back(list.parts[row].name);
        if (list.hasGrain)
            labels.grain.push_back(list.parts[row].grain);
        if (list.hasMaterials)
            labels.materials.push_back(list.parts[row].material);
        if (edges) {
            labels.banding.edges.push_back(list.parts[row].edges);
            labels.banding.sizes.push_back({list.parts[row].length, list.parts[row].width});
        }
    }
    return labels;
}

PartLabels KeptLabels(const PartsList& list, const PlateTable& plates) {
    const std::vector<int> partOf = PartRows(list, plates);
    const auto last =
        std::find_if(partOf.rbegin(), partOf.rend(), [](int part) { return part >= 0; });
    PartLabels kept;
    const bool edges = AnyEdges(list);
    const auto rows = static_cast<std::size_t>(partOf.rend() - last);
    for (std::size_t row = 0; row < rows; ++row) {
        const Part* part =
            partOf[row] < 0 ? nullptr : &list.parts[static_cast<std::size_t>(partOf[row])];
        if (list.hasNames)
            kept.names.push_back(part ? part->name : std::string());
        if (list.hasGrain)
            kept.grain.push_back(part ? part->grain : Grain::Free);
        if (list.hasMaterials)
            kept.materials.push_back(part ? part->material : std::string());
        if (edges) {
            kept.banding.edges.push_back(part ? part->edges : PartEdges{});
            kept.banding.sizes.push_back(part ? PartSize{part->length, part->width} : PartSize{});
        }
    }
    return kept;
}

} // namespace korvan
