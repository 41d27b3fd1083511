#pragma once

#include "Job.h"

#include <optional>
#include <string>
#include <vector>

namespace korvan {

// The edge bands of a job: its parts' band names against its band list.

// Gives the parts of `job` the bands of its band list (job.bands). A mark's
// default band (DefaultBandName) becomes the list's first band, unless the
// list holds a band of that name. A job without a band list gets a band of
// no thickness, overlength or cost for each name its parts use, each named in
// `unlisted` so that the user hears of it. With a list, a name it lacks is
// refused (UnknownBand) and the job is left as it was, unless `unknown` adds
// it as a band of its own too (the window, which has no band list to give).
enum class UnknownBands { Refused, Added };
std::optional<std::string> ResolveBands(Job& job, std::vector<std::string>* unlisted = nullptr,
                                        UnknownBands unknown = UnknownBands::Refused);

// The first band name of a part that the job's band list does not hold:
// "the part \"Side\" has the band \"Oak 2\" on its edge L1, which the band
// list does not hold; ..."; nothing when every name is listed.
std::optional<std::string> UnknownBand(const Job& job);

// The edge banding of the job's parts, by plate row as the engines take them
// (PartLabels::banding): empty when no part has a band.
PartBanding BandingOf(const Job& job);

} // namespace korvan
