#include "engine/storage/PrefStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// Runs SQL on the file through a connection of its own, as another program would.
void RunSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::vector<std::string> ErrorLines() {
    std::vector<std::string> errors;
    for (const std::string& line : LogCapture::Lines())
        if (line.starts_with("error: ")) errors.push_back(line);
    return errors;
}

class PrefStoreTest : public ::testing::Test {
protected:
    void SetUp() override { LogCapture::Clear(); }

    test::TempFolder folder;
    const std::string path = PrefsPathIn(folder.Path());
};

// What one key reads as through each typed getter, with the defaults -1, -1.5 and "none".
struct TypedCase {
    const char* name;
    std::function<void(PrefStore&)> write;
    int asInt;
    float asFloat;
    std::string asString;
};

class PrefStoreTypedTest : public PrefStoreTest, public ::testing::WithParamInterface<TypedCase> {
protected:
    void ExpectReads(const PrefStore& store) {
        EXPECT_EQ(store.GetInt("key", -1), GetParam().asInt);
        EXPECT_EQ(store.GetFloat("key", -1.5f), GetParam().asFloat);
        EXPECT_EQ(store.GetString("key", "none"), GetParam().asString);
    }
};

TEST_P(PrefStoreTypedTest, ReadsTheLastWrittenTypeOnlyBeforeAndAfterReopen) {
    {
        PrefStore store(path);
        GetParam().write(store);
        ExpectReads(store);
        store.Commit();
    }
    PrefStore reopened(path);
    ExpectReads(reopened);
    EXPECT_TRUE(ErrorLines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrefStoreTypedTest,
    ::testing::Values(
        TypedCase{"Absent", [](PrefStore&) {}, -1, -1.5f, "none"},
        TypedCase{"Int", [](PrefStore& s) { s.SetInt("key", 42); }, 42, -1.5f, "none"},
        TypedCase{"Float", [](PrefStore& s) { s.SetFloat("key", 0.25f); }, -1, 0.25f, "none"},
        TypedCase{"StringOfDigits", [](PrefStore& s) { s.SetString("key", "42"); }, -1, -1.5f, "42"},
        TypedCase{"IntReplacedByString",
                  [](PrefStore& s) {
                      s.SetInt("key", 7);
                      s.SetString("key", "seven");
                  },
                  -1, -1.5f, "seven"},
        TypedCase{"StringReplacedByFloat",
                  [](PrefStore& s) {
                      s.SetString("key", "half");
                      s.SetFloat("key", 0.5f);
                  },
                  -1, 0.5f, "none"},
        TypedCase{"TypeChangedInALaterFrame",
                  [](PrefStore& s) {
                      s.SetFloat("key", 2.0f);
                      s.Commit();
                      s.SetInt("key", 2);
                  },
                  2, -1.5f, "none"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefStoreTest, LastWriteOfAFrameIsReadAtOnceAndIsTheOneKept) {
    {
        PrefStore store(path);
        store.SetInt("PlayerCash", 10);
        EXPECT_EQ(store.GetInt("PlayerCash", 0), 10);
        store.SetInt("PlayerCash", store.GetInt("PlayerCash", 0) + 200);
        EXPECT_EQ(store.GetInt("PlayerCash", 0), 210);
        store.Commit();
        store.SetInt("PlayerCash", 5);
        EXPECT_EQ(store.GetInt("PlayerCash", 0), 5);
        store.Commit();
    }
    EXPECT_EQ(PrefStore(path).GetInt("PlayerCash", 0), 5);
}

TEST_F(PrefStoreTest, ExtremeValuesSurviveReopenWithoutAnExplicitCommit) {
    const std::string nested = folder.File("not/yet/there/prefs.sqlite");
    const float floats[] = {0.1f, -0.0f, FLT_MIN, FLT_MAX, -FLT_MAX, std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    const std::string strings[] = {"", "Übung 漢字 ✓", std::string("nul\0inside", 10), std::string(100000, 'x'),
                                   "'); DROP TABLE prefs; --"};
    const int ints[] = {INT_MIN, INT_MAX, 0, -1};
    {
        PrefStore store(nested);
        for (size_t i = 0; i < std::size(ints); ++i) store.SetInt("int" + std::to_string(i), ints[i]);
        for (size_t i = 0; i < std::size(floats); ++i) store.SetFloat("float" + std::to_string(i), floats[i]);
        for (size_t i = 0; i < std::size(strings); ++i) store.SetString("string" + std::to_string(i), strings[i]);
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.SetString(std::string("key\0with nul", 12), "odd key");
        store.SetString("", "empty key");
    }
    PrefStore store(nested);
    for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(store.GetInt("int" + std::to_string(i), 7), ints[i]);
    for (size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(store.GetFloat("float" + std::to_string(i), 7.0f)),
                  std::bit_cast<uint32_t>(floats[i]))
            << floats[i];
    for (size_t i = 0; i < std::size(strings); ++i)
        EXPECT_EQ(store.GetString("string" + std::to_string(i), "?"), strings[i]) << i;
    EXPECT_TRUE(std::isnan(store.GetFloat("nan", 7.0f)));
    EXPECT_EQ(store.GetString(std::string("key\0with nul", 12), "?"), "odd key");
    EXPECT_EQ(store.GetString("key", "?"), "?");
    EXPECT_EQ(store.GetString("", "?"), "empty key");
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(PrefStoreTest, ProcessKilledRightAfterItsFrameCommitLosesNothing) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // No orderly shutdown: no destructor, no atexit handler, no close of the database.
        PrefStore store(path);
        store.SetInt("LevelSelected", 4);
        store.SetInt("PlayerCash", 30);
        store.SetString("RateURL", "https://example.com/rate");
        store.Commit();
        store.SetInt("LevelSelected", 5);
        store.SetFloat("Volume", 0.75f);
        store.Commit();
        kill(getpid(), SIGKILL);
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    PrefStore store(path);
    EXPECT_EQ(store.GetInt("LevelSelected", 1), 5);
    EXPECT_EQ(store.GetInt("PlayerCash", 0), 30);
    EXPECT_EQ(store.GetString("RateURL", ""), "https://example.com/rate");
    EXPECT_EQ(store.GetFloat("Volume", 1.0f), 0.75f);
    EXPECT_TRUE(ErrorLines().empty());
}

// Bytes that are not a SQLite file, or a SQLite file that is not a preference store.
struct CorruptCase {
    const char* name;
    std::function<void(const std::string& path)> make;
};

class PrefStoreCorruptTest : public PrefStoreTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(PrefStoreCorruptTest, IsMovedAsideReportedOnceAndReplacedByAFreshStore) {
    GetParam().make(path);
    const std::string oldBytes = ReadBytes(path);
    const std::string oldWal = ReadBytes(path + "-wal");
    LogCapture::Clear();
    {
        PrefStore store(path);
        const std::vector<std::string> errors = ErrorLines();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(path + ".corrupt-1"), std::string::npos) << errors[0];

        EXPECT_EQ(store.GetInt("LevelSelected", 1), 1);
        EXPECT_EQ(store.GetString("RateURL", ""), "");
        store.SetInt("LevelSelected", 3);
        store.Commit();
    }
    // Compared as booleans: a failure should not print kilobytes of binary.
    EXPECT_TRUE(ReadBytes(path + ".corrupt-1") == oldBytes);
    EXPECT_TRUE(ReadBytes(path + ".corrupt-1-wal") == oldWal);

    PrefStore reopened(path);
    EXPECT_EQ(reopened.GetInt("LevelSelected", 1), 3);
    EXPECT_EQ(ErrorLines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrefStoreCorruptTest,
    ::testing::Values(
        CorruptCase{"GarbageBytes",
                    [](const std::string& path) {
                        std::string garbage;
                        for (int i = 0; i < 5000; ++i) garbage += char(i * 7 + 3);
                        WriteBytes(path, garbage);
                    }},
        CorruptCase{"GarbageWithAWriteAheadLog",
                    [](const std::string& path) {
                        WriteBytes(path, std::string(8192, '\x55'));
                        WriteBytes(path + "-wal", std::string(4096, '\x66'));
                    }},
        CorruptCase{"TruncatedHeader", [](const std::string& path) { WriteBytes(path, "SQLite format 3"); }},
        CorruptCase{"OtherProgramsDatabase",
                    [](const std::string& path) { RunSql(path, "CREATE TABLE scores (name TEXT, points INTEGER)"); }},
        CorruptCase{"PrefsTableOfAnotherShape",
                    [](const std::string& path) {
                        RunSql(path, "CREATE TABLE prefs (key TEXT, value TEXT); INSERT INTO prefs VALUES ('a', 'b')");
                    }},
        CorruptCase{"DamagedPage",
                    [](const std::string& path) {
                        {
                            PrefStore store(path);
                            for (int i = 0; i < 400; ++i)
                                store.SetString("key" + std::to_string(i), std::string(100, char('a' + i % 26)));
                        }
                        std::string bytes = ReadBytes(path);
                        ASSERT_GT(bytes.size(), 3 * 4096u);
                        std::fill(bytes.begin() + 4096, bytes.begin() + 2 * 4096, '\x55');
                        WriteBytes(path, bytes);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefStoreTest, MovedAsideFileTakesTheFirstUnusedName) {
    WriteBytes(path + ".corrupt-1", "first");
    WriteBytes(path + ".corrupt-2-wal", "second");
    WriteBytes(path, "third is garbage too");
    PrefStore store(path);
    EXPECT_EQ(ReadBytes(path + ".corrupt-1"), "first");
    EXPECT_EQ(ReadBytes(path + ".corrupt-2-wal"), "second");
    EXPECT_FALSE(fs::exists(path + ".corrupt-2"));
    EXPECT_EQ(ReadBytes(path + ".corrupt-3"), "third is garbage too");
}

TEST_F(PrefStoreTest, RowsOfTheWrongTypeAreReportedByKeyAndTheRestIsKept) {
    {
        PrefStore store(path);
        store.SetInt("LevelSelected", 6);
        store.SetInt("PlayerCash", 100);
        store.SetFloat("Volume", 0.5f);
    }
    RunSql(path,
           "UPDATE prefs SET value = 'lots' WHERE key = 'PlayerCash';"
           "UPDATE prefs SET kind = 9 WHERE key = 'Volume'");
    LogCapture::Clear();
    {
        PrefStore store(path);
        const std::vector<std::string> errors = ErrorLines();
        ASSERT_EQ(errors.size(), 2u);
        for (const std::string& error : errors) EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_EQ(LogCapture::Count("\"PlayerCash\""), 1u);
        EXPECT_EQ(LogCapture::Count("\"Volume\""), 1u);

        EXPECT_EQ(store.GetInt("LevelSelected", 1), 6);
        EXPECT_EQ(store.GetInt("PlayerCash", 0), 0);
        EXPECT_EQ(store.GetFloat("Volume", 1.0f), 1.0f);
        store.SetInt("PlayerCash", 20);
    }
    LogCapture::Clear();
    PrefStore repaired(path);
    EXPECT_EQ(repaired.GetInt("PlayerCash", 0), 20);
    EXPECT_EQ(ErrorLines().size(), 1u);  // Volume was not written again
}

/// Caps the size of files this process may write, so that growing one fails as on a full disk.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes) {
        // A write past the cap then fails with EFBIG instead of the signal killing the process.
        previousHandler_ = signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit capped = saved_;
        capped.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &capped);
    }
    ~FileSizeCap() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    sighandler_t previousHandler_{};
};

TEST_F(PrefStoreTest, FailedSaveIsReportedOnceAndRetriedUntilItSucceeds) {
    {
        PrefStore store(path);
        store.SetInt("LevelSelected", 2);
        store.Commit();
        {
            const FileSizeCap cap(fs::file_size(path + "-wal"));
            store.SetInt("LevelSelected", 3);
            store.SetString("RateURL", "https://example.com/rate");
            store.Commit();
            store.SetInt("PlayerCash", 10);
            store.Commit();
        }
        EXPECT_EQ(store.GetInt("LevelSelected", 1), 3);
        EXPECT_EQ(store.GetInt("PlayerCash", 0), 10);
        const std::vector<std::string> errors = ErrorLines();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
        store.Commit();  // room again
    }
    const PrefStore reopened(path);
    EXPECT_EQ(reopened.GetInt("LevelSelected", 1), 3);
    EXPECT_EQ(reopened.GetString("RateURL", ""), "https://example.com/rate");
    EXPECT_EQ(reopened.GetInt("PlayerCash", 0), 10);
    EXPECT_EQ(ErrorLines().size(), 1u);
}

// Reads and writes still work for the session; nothing is moved, nothing is saved.
void ExpectInMemoryOnly(PrefStore& store, const std::string& path) {
    const std::vector<std::string> errors = ErrorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
    EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
    store.SetInt("LevelSelected", 2);
    store.Commit();
    EXPECT_EQ(store.GetInt("LevelSelected", 1), 2);
    EXPECT_EQ(ErrorLines().size(), 1u);
}

TEST_F(PrefStoreTest, FolderInPlaceOfTheFileIsReportedAndKept) {
    fs::create_directory(path);
    PrefStore store(path);
    ExpectInMemoryOnly(store, path);
    EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(PrefStoreTest, SecondStoreOnTheSameFileLeavesTheFirstOneAlone) {
    PrefStore first(path);
    first.SetInt("LevelSelected", 4);
    first.Commit();
    LogCapture::Clear();
    {
        PrefStore second(path);
        ExpectInMemoryOnly(second, path);
    }
    first.SetInt("PlayerCash", 10);
    first.Commit();
    EXPECT_EQ(first.GetInt("LevelSelected", 1), 4);
    EXPECT_EQ(ErrorLines().size(), 1u);
}

}  // namespace
}  // namespace engine
