#pragma once

#include "plates/PlateTable.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace korvan::fuzz {

// The fuzzer's input read as a stream of small numbers; past its end every
// read gives 0, so any input makes a complete case.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    unsigned word() { return byte() | (static_cast<unsigned>(byte()) << 8); }
    bool empty() const { return at_ >= size_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// A settings text: mostly a plain number from base to base + spread - 1,
// sometimes a number with a fraction or letters after it, sometimes raw bytes.
inline std::string SettingText(Bytes& in, unsigned base, unsigned spread) {
    const auto kind = in.byte() % 8;
    const auto number = base + in.word() % spread;
    switch (kind) {
    case 0: {
        std::string raw;
        for (int i = in.byte() % 6; i > 0; --i)
            raw += static_cast<char>(in.byte());
        return raw;
    }
    case 1:
        return std::to_string(number) + "." + std::to_string(in.byte() % 10);
    case 2:
        return std::to_string(number) + "mm";
    default:
        return std::to_string(number);
    }
}

// Fills up to `rows` rows of the plate list while input lasts: quantities
// from -1 to maxQuantity - 2, sizes from -10 to 1689, so that refusals and
// zero rows come up too.
inline void FillPlates(Bytes& in, PlateTable& plates, int rows, int maxQuantity) {
    plates.clear();
    for (int row = 0; row < rows && !in.empty(); ++row) {
        plates.set(row, PlateTable::Quantity,
                   static_cast<std::int16_t>(int(in.byte() % maxQuantity) - 1));
        plates.set(row, PlateTable::YSize, static_cast<std::int16_t>(int(in.word() % 1700) - 10));
        plates.set(row, PlateTable::XSize, static_cast<std::int16_t>(int(in.word() % 1700) - 10));
    }
}

// A broken promise ends the run, so that the fuzzer keeps the input.
inline void Require(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace korvan::fuzz
