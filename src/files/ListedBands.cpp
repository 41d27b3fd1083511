/*
 * Goes through the four edges of each part and appends to the job's bands the names they lack.
 */
#include "ListedBands.h"

#include <algorithm>

namespace korvan {

void ListBands(Job& job) {
    for (const JobPart& part : job.parts)
        for (const std::string* name :
             {&part.edges.length1, &part.edges.length2, &part.edges.width1, &part.edges.width2}) {
            const auto same = [name](const EdgeBand& band) { return band.name == *name; };
            // Bands added for earlier edges are searched too, so a repeated name is added once.
            if (!name->empty() && std::none_of(job.bands.begin(), job.bands.end(), same))
                job.bands.push_back({*name, 0, 0, 0});
        }
}

} // namespace korvan
