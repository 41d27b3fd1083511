/*
 * Matches the band names on the parts' edges with the job's band list. ResolveBands works on a
 * copy of the job: it replaces the default name, adds missing bands where allowed, and lets
 * UnknownBand judge the result before the copy takes the job's place. BandingOf then gathers the
 * bands, edges and sizes, without checking names itself.
 */
#include "JobBands.h"

#include <algorithm>
#include <array>

namespace korvan {

namespace {

struct Edge {
    // A pointer to member, so that one loop can read or change all four edges through
    // `part.edges.*edge.band`.
    std::string PartEdges::*band;
    const char* name;
};
constexpr std::array<Edge, 4> Edges{{{&PartEdges::length1, "L1"},
                                     {&PartEdges::length2, "L2"},
                                     {&PartEdges::width1, "W1"},
                                     {&PartEdges::width2, "W2"}}};

bool Listed(const std::vector<EdgeBand>& bands, const std::string& name) {
    return std::any_of(bands.begin(), bands.end(),
                       [&](const EdgeBand& band) { return band.name == name; });
}

// "the part \"Side\"", or by its place and size when it has no name.
std::string PartText(const JobPart& part, std::size_t index) {
    if (!part.name.empty())
        return "the part \"" + part.name + "\"";
    return "the part " + std::to_string(part.length) + " x " + std::to_string(part.width) +
           " mm (part " + std::to_string(index + 1) + " of the list)";
}

} // namespace

// Reports the first unlisted name, going part by part and then L1, L2, W1, W2. An empty name means
// no band on that edge and passes.
std::optional<std::string> UnknownBand(const Job& job) {
    for (std::size_t k = 0; k < job.parts.size(); ++k)
        for (const Edge& edge : Edges) {
            const std::string& band = job.parts[k].edges.*edge.band;
            if (!band.empty() && !Listed(job.bands, band))
                return PartText(job.parts[k], k) + " has the band \"" + band + "\" on its edge " +
                       edge.name +
                       ", which the band list does not hold; add the band to the list or "
                       "correct its name";
        }
    return std::nullopt;
}

std::optional<std::string> ResolveBands(Job& job, std::vector<std::string>* unlisted,
                                        UnknownBands unknown) {
    const bool hasList = !job.bands.empty();
    const bool adds = !hasList || unknown == UnknownBands::Added;
    // With a list that lacks the default name, that name means the list's first band: if the list
    // holds only "Oak", such an edge becomes "Oak". Without a list the default name is added like
    // any other.
    const bool defaultIsFirst = hasList && !Listed(job.bands, DefaultBandName);
    Job resolved = job;
    for (JobPart& part : resolved.parts)
        for (const Edge& edge : Edges) {
            std::string& band = part.edges.*edge.band;
            if (band == DefaultBandName && defaultIsFirst)
                band = resolved.bands.front().name;
            // Looked up in the growing copy, so a name used on ten edges is added and reported
            // once.
            if (adds && !band.empty() && !Listed(resolved.bands, band)) {
                resolved.bands.push_back({band, 0, 0, 0});
                if (unlisted != nullptr)
                    unlisted->push_back(band);
            }
        }
    // Can refuse only when nothing was added, so `unlisted` gains no names on a refusal, and `job`
    // is left as it was.
    if (auto refusal = UnknownBand(resolved))
        return refusal;
    job = std::move(resolved);
    return std::nullopt;
}

PartBanding BandingOf(const Job& job) {
    PartBanding banding;
    const bool any = std::any_of(job.parts.begin(), job.parts.end(),
                                 [](const JobPart& part) { return part.edges.any(); });
    // Without a banded edge the result stays as constructed, even when the job has bands or
    // finished sizes.
    if (!any)
        return banding;
    banding.bands = job.bands;
    banding.finishedSizes = job.settings.finishedSizes;
    // Parts without bands get entries too: position k in both `edges` and `sizes` belongs to part
    // k.
    for (const JobPart& part : job.parts) {
        banding.edges.push_back(part.edges);
        banding.sizes.push_back({part.length, part.width});
    }
    return banding;
}

} // namespace korvan
