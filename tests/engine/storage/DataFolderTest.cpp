/*
 * Sets up the places a data folder can come from and checks which one ResolveDataFolder takes: the
 * flag, then HIDEOUT_DATA_DIR, then XDG_DATA_HOME, then HOME. A case gives the values, the fixture
 * puts them into the environment with absolute paths moved under a temp folder, and the test
 * compares the result and looks for the folder on disk. The environment belongs to the whole
 * process, so the old values are saved first and restored afterwards.
 */
#include "engine/storage/DataFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Each source of the folder, relative to the test's temp folder; nullopt leaves it unset.
struct FolderCase {
    const char* name;
    std::string flag;
    std::optional<std::string> dataDir;
    std::optional<std::string> xdgDataHome;
    std::string expected;
};

class DataFolderTest : public ::testing::TestWithParam<FolderCase> {
protected:
    // SetUp saves and TearDown restores by position in this array, so saved[i] belongs to
    // kVariables[i].
    static constexpr const char* kVariables[] = {"HIDEOUT_DATA_DIR", "XDG_DATA_HOME", "HOME"};

    void SetUp() override {
        for (const char* name : kVariables) {
            // Null means unset and is kept as nullopt, so that TearDown removes the variable again
            // instead of leaving it empty.
            const char* value = getenv(name);
            saved.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
        Set("HIDEOUT_DATA_DIR", Within(GetParam().dataDir));
        Set("XDG_DATA_HOME", Within(GetParam().xdgDataHome));
        Set("HOME", folder.File("home"));
    }

    void TearDown() override {
        for (size_t i = 0; i < std::size(kVariables); ++i) Set(kVariables[i], saved[i]);
    }

    static void Set(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    // Absolute values are placed inside the temp folder; relative and empty ones are kept as is.
    std::optional<std::string> Within(const std::optional<std::string>& value) const {
        // "/env" becomes the temp path followed by "/env", while "relative/xdg" and "" pass
        // through unchanged.
        if (!value || !value->starts_with('/')) return value;
        return folder.Path() + *value;
    }

    test::TempFolder folder;
    std::vector<std::optional<std::string>> saved;
};

TEST_P(DataFolderTest, TakesTheFirstSourceThatIsSetAndCreatesTheFolder) {
    // An empty flag has to stay empty, since with the prefix it would name the temp folder itself.
    const std::string flag = GetParam().flag.empty() ? "" : folder.Path() + GetParam().flag;
    const std::string expected = folder.Path() + GetParam().expected;
    EXPECT_EQ(ResolveDataFolder(flag), expected);
    EXPECT_TRUE(fs::is_directory(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolderTest,
    ::testing::Values(FolderCase{"Flag", "/flag/data", "/env", "/xdg", "/flag/data"},
                      FolderCase{"Environment", "", "/env", "/xdg", "/env"},
                      FolderCase{"XdgDataHome", "", std::nullopt, "/xdg", "/xdg/hideout"},
                      FolderCase{"EmptyEnvironmentIsUnset", "", "", "/xdg", "/xdg/hideout"},
                      FolderCase{"RelativeXdgDataHomeIsIgnored", "", std::nullopt, "relative/xdg",
                                 "/home/.local/share/hideout"},
                      FolderCase{"Home", "", std::nullopt, std::nullopt, "/home/.local/share/hideout"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace engine
