#pragma once

#include <cstddef>
#include <cstdint>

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

} // namespace korvan::fuzz
