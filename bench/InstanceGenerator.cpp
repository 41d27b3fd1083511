// korvan_instances: writes the ten classic classes of two-dimensional bin
// packing instances as layout files, from their published definitions
// (random sizes in ranges relative to a square master plate), so that the
// layout engines can be compared on them. Rotation on, cutting thickness 0.
//
//   korvan_instances OUTDIR [SEED]
//
// Classes I to VI: master plate 10, 30, 40, 100, 100, 300; sides drawn from
// 1-10, 1-10, 1-35, 1-35, 1-100, 1-100. Classes VII to X: master plate 100 and
// four kinds of piece (wide and low, narrow and tall, large, small), one kind
// making 70% of the pieces, the others 10% each. 20, 40, 60, 80 and 100
// pieces, ten instances each: 500 files.
//
//   korvan_instances --from LISTING OUTDIR
//
// writes the instances of a listing instead, one per line as the published
// instance collections list them: "name;n;W;H;w,h[,count];...", the master
// plate W x H and each piece w x h (count times). Each becomes NAME.kvn, with
// rotation on and cutting thickness 0; a line that does not read so is named
// on standard error and skipped.
#include "ClassicClasses.h"
#include "engine/fewest/SearchRandom.h"
#include "files/LayoutFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace korvan;
using namespace korvan::bench;

namespace {

LayoutData Instance(SearchRandom& random, int cls, int n) {
    std::map<std::pair<int, int>, int> sizes; // equal sizes share one plate row
    for (int k = 0; k < n; ++k)
        ++sizes[ClassicPiece(random, cls)];
    LayoutData data;
    data.rotatable = true;
    data.CutThickness = "0";
    data.MasterHeight = data.MasterWidth = std::to_string(ClassicSheetSide(cls));
    int row = 0;
    for (const auto& [size, count] : sizes) {
        data.plates.set(row, PlateTable::Quantity, static_cast<std::int16_t>(count));
        data.plates.set(row, PlateTable::XSize, static_cast<std::int16_t>(size.first));
        data.plates.set(row, PlateTable::YSize, static_cast<std::int16_t>(size.second));
        ++row;
    }
    return data; // row `row` stays zero and ends the list
}

// One instance of a listing line, or nothing when the line does not read.
std::optional<std::pair<std::string, LayoutData>> ListedInstance(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, ';');)
        fields.push_back(field);
    if (fields.size() < 5 || fields[0].empty())
        return std::nullopt;
    std::map<std::pair<int, int>, int> sizes;
    for (std::size_t k = 4; k < fields.size(); ++k) {
        int w = 0, h = 0, count = 1;
        if (std::sscanf(fields[k].c_str(), "%d,%d,%d", &w, &h, &count) < 2 || w < 1 || h < 1 ||
            count < 1 || w > 32767 || h > 32767)
            return std::nullopt;
        sizes[{w, h}] += count;
    }
    LayoutData data;
    data.rotatable = true;
    data.CutThickness = "0";
    data.MasterWidth = fields[2];
    data.MasterHeight = fields[3];
    int row = 0;
    for (const auto& [size, count] : sizes) {
        if (count > 32767 || row + 1 >= PlateTable::Rows) // the last row ends the list
            return std::nullopt;
        data.plates.set(row, PlateTable::Quantity, static_cast<std::int16_t>(count));
        data.plates.set(row, PlateTable::XSize, static_cast<std::int16_t>(size.first));
        data.plates.set(row, PlateTable::YSize, static_cast<std::int16_t>(size.second));
        ++row;
    }
    return std::pair{fields[0], std::move(data)};
}

int WriteListed(const char* listing, const std::filesystem::path& out) {
    std::ifstream in(listing);
    if (!in) {
        std::fprintf(stderr, "%s cannot be read\n", listing);
        return 1;
    }
    std::filesystem::create_directories(out);
    for (std::string line; std::getline(in, line);) {
        if (line.empty())
            continue;
        const auto instance = ListedInstance(line);
        if (!instance) {
            std::fprintf(stderr, "skipped: %.40s\n", line.c_str());
            continue;
        }
        if (auto failure = SaveFile(out / (instance->first + ".kvn"), instance->second)) {
            std::fprintf(stderr, "%s\n", failure->text.c_str());
            return 1;
        }
    }
    return 0;
}

const char* const Roman[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--from")
        return WriteListed(argv[2], argv[3]);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "Usage: korvan_instances OUTDIR [SEED]\n"
                             "       korvan_instances --from LISTING OUTDIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    SearchRandom random(argc == 3 ? std::stoull(argv[2]) : 2026);
    for (int cls = 1; cls <= 10; ++cls)
        for (int n = 20; n <= 100; n += 20)
            for (int k = 1; k <= 10; ++k) {
                char name[64];
                std::snprintf(name, sizeof name, "class%s-n%03d-%02d.kvn", Roman[cls - 1], n, k);
                if (auto failure = SaveFile(out / name, Instance(random, cls, n))) {
                    std::fprintf(stderr, "%s\n", failure->text.c_str());
                    return 1;
                }
            }
    return 0;
}
