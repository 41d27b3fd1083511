/*
 * Notices outside changes by comparing whole contents: remember, replace and remove renew the
 * snapshot in known_, and changedOutside reads the file afresh against it.
 */
#include "KeptFile.h"

#include "FileAccess.h"

#include <system_error>
#include <utility>

namespace korvan {

namespace fs = std::filesystem;

KeptFile::KeptFile(fs::path path, std::size_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes) {}

KeptFile::Seen KeptFile::look() const {
    std::error_code error;
    // Any other status error goes on to the read, so an unreadable file stays distinct from a
    // missing one.
    if (fs::status(path_, error).type() == fs::file_type::not_found) {
        return {};
    }
    return {true, ReadWholeFile(path_, maxBytes_)};
}

void KeptFile::remember() {
    known_ = look();
}

bool KeptFile::changedOutside() const {
    return look() != known_;
}

std::optional<std::string> KeptFile::replace(std::string_view bytes) {
    auto problem = ReplaceFileSafely(path_, bytes);
    // After a failed save the earlier snapshot stands.
    if (!problem) {
        known_ = {true, std::string(bytes)};
    }
    return problem;
}

std::optional<std::string> KeptFile::remove() {
    std::error_code error;
    // A file already gone gives false without an error and counts as removed.
    if (!fs::remove(path_, error) && error) {
        return SystemReason(error.value(), FileUse::Writing);
    }
    known_ = {};
    return std::nullopt;
}

} // namespace korvan
