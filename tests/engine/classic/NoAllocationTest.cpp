#include "EngineRuns.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

// Counts the allocations of this test program, so that a test can show that
// a stretch of code makes none.
namespace {
long allocations = 0;
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace korvan {
namespace {

using namespace test;

// The placement works in storage set up before it starts: nothing is allocated
// while it places, with rotation, many plate types and a too-big stop alike.
TEST(Placement, AllocatesNothingWhilePlacing) {
    PlateTable plates;
    for (int row = 0; row < 60; ++row) {
        plates.set(row, PlateTable::Quantity, static_cast<std::int16_t>(1 + row % 7));
        plates.set(row, PlateTable::YSize, static_cast<std::int16_t>(90 + 37 * row % 900));
        plates.set(row, PlateTable::XSize, static_cast<std::int16_t>(120 + 53 * row % 1300));
    }
    PlateTable tooBig = plates;
    tooBig.set(60, PlateTable::Quantity, 1);
    tooBig.set(60, PlateTable::YSize, 3000);
    tooBig.set(60, PlateTable::XSize, 3000);

    auto storage = std::make_unique<PlacementStorage>();
    RecordingProgress progress;
    progress.calls.reserve(100000);
    for (const PlateTable* list : {&plates, &tooBig}) {
        ExpandPlates(*list, storage->pieces);
        const long before = allocations;
        PlacePieces(*storage, {1220, 2440, 4, true}, &progress);
        EXPECT_EQ(allocations, before);
    }
}

} // namespace
} // namespace korvan
