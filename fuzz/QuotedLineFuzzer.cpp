// The quoted-line reader on arbitrary bytes: it must end, never read past the
// input, and give back every value that the writer wrote.
#include "shared/QuotedLine.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    korvan::QuotedLineReader reader(bytes);
    std::vector<std::string> values;
    while (auto value = reader.next()) {
        if (value->size() > size || values.size() > size + 1) {
            std::abort(); // a value longer than the input, or a reader that never ends
        }
        values.push_back(*value);
    }

    // Whatever the writer accepts must read back unchanged, one value a line.
    std::string written;
    std::vector<std::string> kept;
    for (const auto& value : values) {
        if (korvan::FitsQuotedLine(value)) {
            korvan::AppendQuotedLine(written, value);
            kept.push_back(value);
        }
    }
    korvan::QuotedLineReader again(written);
    for (const auto& value : kept) {
        auto read = again.next();
        if (!read || *read != value) {
            std::abort();
        }
    }
    if (again.next()) {
        std::abort();
    }
    return 0;
}
