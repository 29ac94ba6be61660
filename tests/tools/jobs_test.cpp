#include "tools/jobs.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

namespace varnock {
namespace {

/// Asked of the running process rather than of the compiler, so that it holds whichever compiler built it.
bool AddressSanitizerIsLoaded() {
    return dlsym(RTLD_DEFAULT, "__asan_init") != nullptr;
}

// Volatile, so that the compiler keeps the block that nothing reads.
int* volatile lostBlock = nullptr;

TEST(Jobs, AJobThatLeaksHasFailedInTheSanitizerBuild) {
    if (!AddressSanitizerIsLoaded()) GTEST_SKIP() << "only the sanitizer build checks for leaks";
    const std::vector<JobResult> results = RunJobs(2, [](int index) {
        if (index == 1) {
            lostBlock = new int[64];
            lostBlock = nullptr;
        }
        return JobResult{true, "job " + std::to_string(index)};
    });
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[0].passed) << results[0].output;
    EXPECT_FALSE(results[1].passed);
    EXPECT_THAT(results[1].output, testing::HasSubstr("leaked memory"));
}

}  // namespace
}  // namespace varnock
