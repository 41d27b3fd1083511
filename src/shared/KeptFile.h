#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace korvan {

// A file a window keeps its state in between runs, such as the stock list
// beside the settings file, and what Korvan last read from it or wrote to
// it: another program may change the file while Korvan runs, and that change
// is noticed before Korvan writes over it.
class KeptFile {
public:
    KeptFile() = default;
    // Files larger than maxBytes are not read; they count as unreadable.
    KeptFile(std::filesystem::path path, std::size_t maxBytes);

    const std::filesystem::path& path() const { return path_; }
    bool empty() const { return path_.empty(); }

    // Takes the file as it is now as what Korvan knows of it, after Korvan
    // read it.
    void remember();
    // Whether the file is no longer what Korvan last read or wrote: changed,
    // made or removed by another program.
    bool changedOutside() const;

    // Replaces the file whole (see ReplaceFileSafely), or removes it; the
    // reason of a failure, or nothing.
    std::optional<std::string> replace(std::string_view bytes);
    std::optional<std::string> remove();

private:
    // A file that is missing, that cannot be read, or its bytes.
    struct Seen {
        bool exists = false;
        std::optional<std::string> bytes;

        bool operator==(const Seen&) const = default;
    };
    Seen look() const;

    std::filesystem::path path_;
    std::size_t maxBytes_ = 0;
    Seen known_;
};

} // namespace korvan
