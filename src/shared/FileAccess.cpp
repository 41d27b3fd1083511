// What both systems share of reading and replacing files.
#include "FileAccess.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <random>
#include <utility>

namespace korvan {
namespace fs = std::filesystem;

std::optional<std::string> ReadWholeFile(const fs::path& path, std::size_t maxBytes) {
    auto start = ReadFileStart(path, maxBytes);
    if (start.problem || !start.whole) {
        return std::nullopt;
    }
    return std::move(start.bytes);
}

std::string_view WholeLines(const FileStart& start) {
    std::string_view bytes = start.bytes;
    if (!start.whole) {
        const auto end = bytes.find_last_of("\r\n");
        bytes = bytes.substr(0, end == std::string_view::npos ? 0 : end + 1);
    }
    return bytes;
}

fs::path TemporaryName(const fs::path& target, unsigned attempt) {
    static std::mt19937 random{std::random_device{}()};
    auto name = target.filename();
    name += ".tmp-" + std::to_string(random() % 1'000'000) + "-" + std::to_string(attempt);
    return target.parent_path() / name;
}

std::string SystemReason(int error, FileUse use) {
    switch (error) {
    case EACCES:
    case EPERM:
        return "no permission";
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return "no space left on the disk";
    case ENOENT:
        return use == FileUse::Reading ? "no such file" : "no such folder";
    case ENOTDIR:
        return "no such folder";
    case EISDIR:
        return "it is a folder";
    case EROFS:
        return "the disk is read-only";
    case EFBIG:
        return "the file is larger than this process may write";
    case ENAMETOOLONG:
        return "the name is too long";
#ifdef ELOOP
    case ELOOP:
        return "too many links in the path";
#endif
    case EIO:
        return "the disk reported an error";
    default:
        return std::strerror(error);
    }
}

std::string ReasonLine(std::string_view reason) {
    std::string line(reason);
    if (!line.empty()) {
        line[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(line[0])));
        line += '.';
    }
    return line;
}

} // namespace korvan
