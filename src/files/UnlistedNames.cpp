/*
 * Completes a job's lists of materials and bands with the names its parts and stock use, keeping
 * the entries already there.
 */
#include "UnlistedNames.h"

#include <algorithm>

namespace korvan {
namespace {

template <class Entry> void Add(std::vector<Entry>& list, const std::string& name) {
    if (name.empty() || std::any_of(list.begin(), list.end(),
                                    [&name](const Entry& entry) { return entry.name == name; }))
        return;
    // Only the name is set; the rest keeps the entry's defaults. Skipping empty and known names
    // makes a second run change nothing.
    Entry entry;
    entry.name = name;
    list.push_back(std::move(entry));
}

} // namespace

void ListUnlistedNames(Job& job) {
    for (const JobPart& part : job.parts) {
        Add(job.materials, part.material);
        for (const std::string* band :
             {&part.edges.length1, &part.edges.length2, &part.edges.width1, &part.edges.width2})
            Add(job.bands, *band);
    }
    for (const JobStock& stock : job.stock)
        Add(job.materials, stock.material);
}

} // namespace korvan
