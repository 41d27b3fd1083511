#include "BandTotals.h"

#include "PieceBands.h"
#include "ReportText.h"

#include <algorithm>
#include <cstdio>

namespace korvan {

namespace {

std::string Fixed(double value, int places) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", places, value);
    return text;
}

// A name as one CSV value: quoted when it holds a comma, a quote or a line
// break, its quotes doubled.
std::string CsvName(const std::string& name) {
    if (name.find_first_of(",\"\r\n") == std::string::npos)
        return name;
    std::string quoted = "\"";
    for (const char c : name)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

} // namespace

std::vector<BandTotal> BandTotals(const Layout& layout) {
    const PartBanding& banding = layout.labels.banding;
    std::vector<BandTotal> totals;
    if (banding.empty() || !layout.processed())
        return totals;
    // A band the list lacks (a parts list read without one) counts its edges
    // with no overlength or cost, after the list's bands.
    std::vector<EdgeBand> bands = banding.bands;
    for (const PartEdges& edges : banding.edges)
        for (const std::string* name :
             {&edges.length1, &edges.length2, &edges.width1, &edges.width2})
            if (!name->empty() && banding.band(*name) == nullptr &&
                std::none_of(bands.begin(), bands.end(),
                             [&](const EdgeBand& band) { return band.name == *name; }))
                bands.push_back({*name, 0, 0, 0});
    for (const EdgeBand& band : bands)
        totals.push_back({band.name, 0, 0, 0});
    const auto add = [&](const std::string& name, int edgeLength) {
        const auto band = std::find_if(bands.begin(), bands.end(),
                                       [&](const EdgeBand& each) { return each.name == name; });
        if (name.empty() || band == bands.end())
            return;
        BandTotal& total = totals[static_cast<std::size_t>(band - bands.begin())];
        ++total.edges;
        total.length += edgeLength + band->overlength;
    };
    for (const SheetRows& rows : layout.sheets())
        for (int row = rows.firstRow; row < rows.firstRow + rows.pieceCount; ++row)
            if (const auto piece = PieceBandsOf(layout, row)) {
                add(piece->edges.length1, piece->finished.length);
                add(piece->edges.length2, piece->finished.length);
                add(piece->edges.width1, piece->finished.width);
                add(piece->edges.width2, piece->finished.width);
            }
    for (std::size_t k = 0; k < totals.size(); ++k)
        totals[k].cost = totals[k].length / 1000 * bands[k].costPerMetre;
    std::erase_if(totals, [](const BandTotal& total) { return total.edges == 0; });
    return totals;
}

std::string BandTotalsText(const std::vector<BandTotal>& totals) {
    if (totals.empty())
        return {};
    std::string text = "Edge bands (edges, length with overlength, cost):\n";
    double cost = 0;
    for (const BandTotal& total : totals) {
        text += "  " + total.name + ": " + std::to_string(total.edges) +
                (total.edges == 1 ? " edge, " : " edges, ") + Metres(total.length) + ", cost " +
                Fixed(total.cost, 2) + '\n';
        cost += total.cost;
    }
    return text + "Edge banding cost: " + Fixed(cost, 2) + '\n';
}

std::string BandTotalsCsv(const std::vector<BandTotal>& totals) {
    std::string csv = "band,edges,length_m,cost\n";
    for (const BandTotal& total : totals)
        csv += CsvName(total.name) + ',' + std::to_string(total.edges) + ',' +
               Fixed(total.length / 1000, 3) + ',' + Fixed(total.cost, 2) + '\n';
    return csv;
}

} // namespace korvan
