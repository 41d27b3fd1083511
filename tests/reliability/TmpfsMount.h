#pragma once

#include "ChildProcess.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/mount.h>

namespace korvan::test {

// A small memory file system mounted on a fresh folder for one test, to make
// a disk full or read-only for real, root included. Mounting needs root and
// may be refused inside a container; whyNot() then says why, for the skip
// notice. Unmounted when the test ends.
class TmpfsMount {
public:
    TmpfsMount(std::filesystem::path folder, std::size_t bytes) : folder_(std::move(folder)) {
        std::filesystem::create_directories(folder_);
        if (!RunsAsRoot()) {
            whyNot_ = "mounting a tmpfs needs root, and the tests run as an ordinary user";
            return;
        }
        const auto options = "size=" + std::to_string(bytes) + ",mode=0755";
        if (::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) !=
            0) {
            whyNot_ = std::string("mounting a tmpfs was refused: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~TmpfsMount() {
        if (mounted_) {
            ::umount2(folder_.c_str(), MNT_DETACH);
        }
    }
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& whyNot() const { return whyNot_; }
    const std::filesystem::path& path() const { return folder_; }

    // Every write now fails with "read-only file system", for root too.
    bool makeReadOnly() {
        return ::mount("tmpfs", folder_.c_str(), "tmpfs",
                       MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
    }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
    std::string whyNot_;
};

} // namespace korvan::test
