// What both systems share of reading and replacing files.
#include "FileAccess.h"

#include "StagedFile.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

namespace korvan {
namespace fs = std::filesystem;

// A file of exactly maxBytes bytes still counts as whole; one byte more gives nothing rather than
// a cut-off text.
std::optional<std::string> ReadWholeFile(const fs::path& path, std::size_t maxBytes) {
    auto start = ReadFileStart(path, maxBytes);
    if (start.problem || !start.whole) {
        return std::nullopt;
    }
    return std::move(start.bytes);
}

// The result is a view into start.bytes, so start must outlive it. In a cut-off file the bytes up
// to and including the last CR or LF are kept; without one the result is empty.
std::string_view WholeLines(const FileStart& start) {
    std::string_view bytes = start.bytes;
    if (!start.whole) {
        const auto end = bytes.find_last_of("\r\n");
        bytes = bytes.substr(0, end == std::string_view::npos ? 0 : end + 1);
    }
    return bytes;
}

namespace detail {

std::variant<StagedFile, std::string> StageTarget(const fs::path& path, std::string_view bytes) {
    // A path such as "folder/" names no file to rename onto.
    if (path.filename().empty()) {
        return "no file name";
    }
    // As many links as the system itself follows before it calls it a loop.
    constexpr int MostLinks = 40;
    fs::path target = path;
    std::error_code error;
    // Links are resolved here so that the later rename replaces the file at the end of the chain,
    // not the link. The loop also ends on a name that does not exist, which lets a link to a
    // missing file create it.
    for (int links = 0; fs::is_symlink(fs::symlink_status(target, error)); ++links) {
        const fs::path next = fs::read_symlink(target, error);
        if (error || links == MostLinks) {
            return "the link " + PathText(path) + " cannot be followed";
        }
        // A relative link counts from the folder the link is in, not from the working folder: a/b
        // naming c leads to a/c.
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return StagedFile{target, {}, bytes, false};
}

} // namespace detail

namespace {

// Stages one file and adds it to staged; the reason when it cannot be.
std::optional<std::string> StageOne(const FileContent& file,
                                    std::vector<detail::StagedFile>& staged) {
    auto stage = detail::StageTarget(file.path, file.bytes);
    if (auto* problem = std::get_if<std::string>(&stage)) {
        return std::move(*problem);
    }
    auto& target = std::get<detail::StagedFile>(stage);
    // StageFile fills in target, so it is moved into the list only afterwards; a file that fails
    // here never enters the list.
    if (auto problem = detail::StageFile(target)) {
        return problem;
    }
    staged.push_back(std::move(target));
    return std::nullopt;
}

// Throws away the staged contents not yet in place.
void DiscardAll(const std::vector<detail::StagedFile>& staged) {
    for (const detail::StagedFile& file : staged) {
        detail::DiscardFile(file);
    }
}

// The staged files in the order they are put in place: those written into
// the target itself first, as they may still fail for want of room; the
// renames that follow fail only when the disk itself does.
std::vector<std::size_t> CommitOrder(const std::vector<detail::StagedFile>& staged) {
    std::vector<std::size_t> order;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t k = 0; k < staged.size(); ++k) {
            // Pass 0 takes the files without a temporary, pass 1 the others: if only the second of
            // three has none, the order is 1, 0, 2.
            if (staged[k].temporary.empty() == (pass == 0)) {
                order.push_back(k);
            }
        }
    }
    return order;
}

} // namespace

std::optional<FileFailure> ReplaceFilesSafely(std::span<const FileContent> files) {
    std::vector<detail::StagedFile> staged;
    for (std::size_t k = 0; k < files.size(); ++k) {
        // One entry is added per file and the first failure ends the loop, so staged[k] belongs to
        // files[k] and the indexes in order are places in the caller's list.
        if (auto reason = StageOne(files[k], staged)) {
            DiscardAll(staged);
            return FileFailure{k, std::move(*reason)};
        }
    }
    const std::vector<std::size_t> order = CommitOrder(staged);
    for (std::size_t done = 0; done < order.size(); ++done) {
        if (auto reason = detail::CommitFile(staged[order[done]])) {
            // Discarding starts after the failed file: CommitFile deals with its own temporary,
            // which on Windows may stay on purpose as the only copy of the contents.
            for (std::size_t left = done + 1; left < order.size(); ++left) {
                detail::DiscardFile(staged[order[left]]);
            }
            return FileFailure{order[done], std::move(*reason)};
        }
    }
    return std::nullopt;
}

std::optional<std::string> ReplaceFileSafely(const fs::path& path, std::string_view bytes) {
    const FileContent file{path, bytes};
    auto failure = ReplaceFilesSafely(std::span(&file, 1));
    return failure ? std::optional(std::move(failure->reason)) : std::nullopt;
}

// Staying in target's folder lets the file be renamed into place without a copy. The attempt
// number keeps names apart even when the random part repeats: b.txt on attempt 3 may give
// b.txt.tmp-4821-3.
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
        // Writing creates a missing file, so there ENOENT points to a missing folder.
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
        // toupper must not be given a negative char, hence the inner cast. An empty reason stays
        // empty, without a full stop.
        line[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(line[0])));
        line += '.';
    }
    return line;
}

} // namespace korvan
