// A parts list larger than the memory there is: the reader refuses it with
// its message instead of ending the program with std::bad_alloc.
#include "ChildProcess.h"
#include "files/PartsList.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__)
#define KORVAN_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVAN_ADDRESS_SANITIZER 1
#endif
#endif

namespace korvan {
namespace {

// The address space the process takes now, from /proc/self/statm.
std::size_t AddressSpaceNow() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

TEST(HostilePartsList, TooLargeForTheMemoryIsRefused) {
#ifdef KORVAN_ADDRESS_SANITIZER
    GTEST_SKIP() << "AddressSanitizer reserves more address space than a limit allows";
#endif
    const int result = test::RunInChild([] {
        // One name of 24 MB: the reader keeps it more than once.
        const std::string list = "name,quantity,length,width\n\"" +
                                 std::string(24 * 1024 * 1024, 'a') + "\",1,800,500\n";
        const rlimit limit{AddressSpaceNow() + 16 * 1024 * 1024, RLIM_INFINITY};
        if (::setrlimit(RLIMIT_AS, &limit) != 0)
            return test::ChildFailed;
        const auto read = ReadPartsList(list);
        const auto* problem = std::get_if<PartsListProblem>(&read);
        return problem != nullptr &&
                       *problem == PartsListProblem{0, "there is not enough memory to read it; "
                                                       "split it into smaller lists or close "
                                                       "other programs."}
                   ? test::ChildPassed
                   : test::ChildFailed;
    });
    EXPECT_EQ(result, test::ChildPassed) << test::DescribeChildResult(result);
}

} // namespace
} // namespace korvan
