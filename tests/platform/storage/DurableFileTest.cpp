#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "platform/storage/DurableFile.h"
#include "support/TestWorld.h"

namespace platform::testing {
namespace {

namespace fs = std::filesystem;

// Two games saving into one data folder at the same moment: every save of each succeeds, and the
// file holds one of the two texts in full.
TEST(DurableFileTest, TwoProcessesReplacingOneFileBothSucceed) {
    TestWorld t;
    const fs::path file = t.dataDir() / "prefs.json";
    const std::string mine(3000, 'a'), theirs(2000, 'b');
    constexpr int kSaves = 150;
    const auto saveMany = [&](const std::string& text) {
        int failures = 0;
        for (int i = 0; i < kSaves; ++i)
            failures += DurableFile::Replace(file, text).empty() ? 0 : 1;
        return failures;
    };

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(std::min(saveMany(theirs), 100));
    const int myFailures = saveMany(mine);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    EXPECT_EQ(myFailures, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::string held;
    ASSERT_EQ(DurableFile::Read(file, held), "");
    EXPECT_THAT(held, ::testing::AnyOf(mine, theirs));
    for (const auto& e : fs::directory_iterator(t.dataDir()))
        EXPECT_EQ(e.path().filename(), "prefs.json");  // no temporary file is left
}

}  // namespace
}  // namespace platform::testing
