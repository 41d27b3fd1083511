// The parts-list reader on 15 MB lists: the time, and the most memory the
// reader holds at once as a multiple of the file's size ("peak_per_byte").
// Memory is counted at operator new; libcsv's own buffer, which grows to the
// longest value, comes on top. Lists: a file of separators, a file of one long
// quoted name, 700000 ordinary rows of 50 named parts, and as many rows whose
// first length ("1.200") only the list's decimal mark reads, so that the
// whole list is read once more for it.
#include "files/PartsList.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <string>

namespace {

std::size_t heldBytes = 0;
std::size_t peakBytes = 0;

void* Counted(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr)
        throw std::bad_alloc();
    heldBytes += malloc_usable_size(block);
    peakBytes = std::max(peakBytes, heldBytes);
    return block;
}

void Released(void* block) {
    if (block == nullptr)
        return;
    heldBytes -= malloc_usable_size(block);
    std::free(block);
}

constexpr std::size_t FileSize = 15 * 1024 * 1024;

std::string Separators() {
    return "quantity,length,width\n2,800,500\n" + std::string(FileSize, ',');
}

std::string LongName() {
    return "name,quantity,length,width\n\"" + std::string(FileSize, 'a') + "\",1,800,500\n";
}

std::string OrdinaryRows() {
    std::string list = "name,quantity,length,width\n";
    for (int row = 0; list.size() < FileSize; ++row)
        list +=
            "Part " + std::to_string(row % 50) + ",1," + std::to_string(100 + row % 50) + ",200\n";
    return list;
}

std::string ThousandsRows() {
    std::string list = "name;quantity;length;width\nPart;1;1.200;200\n";
    for (int row = 0; list.size() < FileSize; ++row)
        list +=
            "Part " + std::to_string(row % 50) + ";1;" + std::to_string(100 + row % 50) + ";200\n";
    return list;
}

void ReadParts(benchmark::State& state, std::string (*make)()) {
    const std::string list = make();
    for (auto _ : state) {
        const std::size_t before = heldBytes;
        peakBytes = heldBytes;
        auto read = korvan::ReadPartsList(list);
        benchmark::DoNotOptimize(read);
        state.counters["peak_per_byte"] =
            static_cast<double>(peakBytes - before) / static_cast<double>(list.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * list.size()));
}

BENCHMARK_CAPTURE(ReadParts, separators, Separators)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadParts, long_name, LongName)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadParts, ordinary_rows, OrdinaryRows)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadParts, thousands_rows, ThousandsRows)->Unit(benchmark::kMillisecond);

} // namespace

void* operator new(std::size_t size) {
    return Counted(size);
}
void* operator new[](std::size_t size) {
    return Counted(size);
}
void operator delete(void* block) noexcept {
    Released(block);
}
void operator delete[](void* block) noexcept {
    Released(block);
}
void operator delete(void* block, std::size_t) noexcept {
    Released(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    Released(block);
}

BENCHMARK_MAIN();
