#pragma once

#include <csignal>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace korvan::test {

// Exit codes of a check run in a child process.
inline constexpr int ChildPassed = 0;
inline constexpr int ChildFailed = 1;
inline constexpr int ChildCannotDropPrivileges = 77;

struct ChildOptions {
    // Become the unprivileged user "nobody" first, so that permission bits
    // hold even when the tests run as root.
    bool unprivileged = false;
    // A check that blocks is ended by SIGALRM after this many seconds, so a
    // hang shows as a failure instead of a stuck test run.
    unsigned hangGuardSeconds = 20;
};

inline bool RunsAsRoot() {
    return ::geteuid() == 0;
}

inline bool DropToNobody() {
    constexpr uid_t nobody = 65534;
    return ::setgroups(0, nullptr) == 0 && ::setresgid(nobody, nobody, nobody) == 0 &&
           ::setresuid(nobody, nobody, nobody) == 0;
}

// Runs check in a forked child and returns its exit code, or 128 plus the
// signal that ended it. The child reports only through the exit code.
inline int RunInChild(const std::function<int()>& check, ChildOptions options = {}) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(options.hangGuardSeconds);
        if (options.unprivileged && !DropToNobody()) {
            ::_exit(ChildCannotDropPrivileges);
        }
        ::_exit(check());
    }
    if (child < 0) {
        return -1;
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

inline std::string DescribeChildResult(int result) {
    switch (result) {
    case ChildPassed:
        return "passed";
    case ChildFailed:
        return "the check failed";
    case ChildCannotDropPrivileges:
        return "could not become the user nobody";
    case 128 + SIGALRM:
        return "hung";
    default:
        return "ended with " + std::to_string(result);
    }
}

// Runs check in a child without the access that permission bits deny: as
// root the child first becomes "nobody", as root passes every permission
// check.
inline int RunWithoutRootPowers(const std::function<int()>& check) {
    return RunInChild(check, {.unprivileged = RunsAsRoot()});
}

} // namespace korvan::test
