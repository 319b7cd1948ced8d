// Where the save file goes, from the environment a desktop session gives the game.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

#include "platform/SavePath.h"

namespace qb {
namespace {

// Compares the default save path with the expected one under a table of environments. Each case
// sets or unsets XDG_DATA_HOME and HOME before the test body and puts the earlier values back
// afterwards, because the variables belong to the whole process and would reach later tests.
struct Environment {
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    std::string expected;
};

class SavePathTest : public testing::TestWithParam<Environment> {
protected:
    void SetUp() override {
        saved_ = {Read("XDG_DATA_HOME"), Read("HOME"), ""};
        Put("XDG_DATA_HOME", GetParam().xdgDataHome);
        Put("HOME", GetParam().home);
    }
    void TearDown() override {
        Put("XDG_DATA_HOME", saved_.xdgDataHome);
        Put("HOME", saved_.home);
    }

private:
    static std::optional<std::string> Read(const char* name) {
        const char* value = getenv(name);
        // Unset and empty stay apart, as nullopt and "", so that restoring is exact and the table
        // can try both.
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Put(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    Environment saved_;
};

TEST_P(SavePathTest, FollowsTheDataFolderRules) {
    EXPECT_EQ(DefaultSavePath(), GetParam().expected);
}

// Only an absolute XDG_DATA_HOME is followed. Unset, empty or relative, it gives way to
// .local/share under HOME, and without HOME the path is relative.
INSTANTIATE_TEST_SUITE_P(
    Environments, SavePathTest,
    testing::Values(Environment{"/data", "/home/kim", "/data/quillby2/save.db"},
                    Environment{std::nullopt, "/home/kim", "/home/kim/.local/share/quillby2/save.db"},
                    Environment{"", "/home/kim", "/home/kim/.local/share/quillby2/save.db"},
                    Environment{"relative/data", "/home/kim", "/home/kim/.local/share/quillby2/save.db"},
                    Environment{std::nullopt, std::nullopt, "quillby2/save.db"}));

}  // namespace
}  // namespace qb
