/*
 * Runs PrefStore against real SQLite files in a temp folder, through normal use, a killed process,
 * damaged files, a full disk, locks held by others and read-only storage. The usual path is to
 * write through one store, let Commit or the destructor save, then open another store on the same
 * path and compare. A store keeps others out of its file while it is open, so an inner scope
 * closes the first one before the next is opened. Errors are checked through LogCapture, whose
 * lines are shared and pile up until cleared; tests clear it again where only later lines should
 * count.
 */
#include "engine/storage/PrefStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "FileSizeCap.h"
#include "PermissionsApply.h"
#include "SqliteSleepHook.h"
#include "TempFolder.h"
#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that can't be opened reads as an empty string. The corrupt-file test relies on this when
// it compares the -wal files of cases that have none.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so it is flushed and closed at the end of the statement and whoever
// opens the file next sees all the bytes.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// Every file of the folder with its bytes, by name.
std::vector<std::pair<std::string, std::string>> FolderContents(const std::string& folder) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.emplace_back(entry.path().string(), ReadBytes(entry.path().string()));
    // The order of a directory_iterator is unspecified; sorting makes two snapshots of the same
    // folder compare equal.
    std::sort(files.begin(), files.end());
    return files;
}

/// Runs SQL on the file through a connection of its own, as another program would.
void RunSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // A failing ASSERT returns from this helper alone, and the calling test goes on.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The float's bit pattern (so that -0 and 0 differ): libc++ 13 has no std::bit_cast.
uint32_t Bits(float f) {
    uint32_t bits = 0;
    // Copying the bytes avoids reading a float through an integer pointer, which is undefined
    // behaviour.
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

// Picks the error lines out of everything captured since the last Clear, so a count covers each
// store opened since then and not just the latest.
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
    // Must stay below folder: members are initialised in order of declaration, and this one is
    // built from the folder's path.
    const std::string path = PrefsPathIn(folder.Path());
};

// What one key reads as through each typed getter, with the defaults -1, -1.5 and "none".
struct TypedCase {
    const char* name;
    // Runs on an empty store and may commit by itself, which moves a value into the file before it
    // is replaced.
    std::function<void(PrefStore&)> write;
    int asInt;
    float asFloat;
    std::string asString;
};

class PrefStoreTypedTest : public PrefStoreTest, public ::testing::WithParamInterface<TypedCase> {
protected:
    // Reads the same key as all three types. A getter whose type is not the one last written must
    // return its default without converting: after SetString("key", "42"), GetInt gives -1 and not
    // 42.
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
        // Checks the values while the store that wrote them is open; the reads further down check
        // what came back from the file.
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
                      // The int is still pending when the string replaces it, so GetInt must fall
                      // back to -1 even though 7 was written in the same frame.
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
                      // Puts the float into the file first, so the int has to replace a stored
                      // value and not just a pending one.
                      s.SetFloat("key", 2.0f);
                      s.Commit();
                      s.SetInt("key", 2);
                  },
                  2, -1.5f, "none"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PrefStoreTest, LastWriteOfAFrameIsReadAtOnceAndIsTheOneKept) {
    {
        PrefStore store(path);
        store.SetInt("PlayerCash", 10);
        EXPECT_EQ(store.GetInt("PlayerCash", 0), 10);
        // Reads a value that is not committed yet: 10 + 200 gives 210 only if pending writes are
        // visible to getters.
        store.SetInt("PlayerCash", store.GetInt("PlayerCash", 0) + 200);
        EXPECT_EQ(store.GetInt("PlayerCash", 0), 210);
        store.Commit();
        // Starts a second frame that overwrites a value already in the file; the reopened store
        // must see 5 and not 210.
        store.SetInt("PlayerCash", 5);
        EXPECT_EQ(store.GetInt("PlayerCash", 0), 5);
        store.Commit();
    }
    EXPECT_EQ(PrefStore(path).GetInt("PlayerCash", 0), 5);
}

TEST_F(PrefStoreTest, ExtremeValuesSurviveReopenWithoutAnExplicitCommit) {
    // None of these parent folders exists, so the store has to create them before it can open the
    // file.
    const std::string nested = folder.File("not/yet/there/prefs.sqlite");
    const float floats[] = {0.1f, -0.0f, FLT_MIN, FLT_MAX, -FLT_MAX, std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    // The string with a NUL is built with its length of 10, since the constructor from a plain
    // literal would stop after "nul".
    const std::string strings[] = {"", "Übung 漢字 ✓", std::string("nul\0inside", 10), std::string(100000, 'x'),
                                   "'); DROP TABLE prefs; --"};
    const int ints[] = {INT_MIN, INT_MAX, 0, -1};
    {
        // Commit is never called on this store; its destructor has to save everything at the end
        // of the scope.
        PrefStore store(nested);
        for (size_t i = 0; i < std::size(ints); ++i) store.SetInt("int" + std::to_string(i), ints[i]);
        for (size_t i = 0; i < std::size(floats); ++i) store.SetFloat("float" + std::to_string(i), floats[i]);
        for (size_t i = 0; i < std::size(strings); ++i) store.SetString("string" + std::to_string(i), strings[i]);
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.SetString(std::string("key\0with nul", 12), "odd key");
        store.SetString("", "empty key");
    }
    PrefStore store(nested);
    // The default 7 is not among the values written, so a lost row can't pass for a stored one.
    for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(store.GetInt("int" + std::to_string(i), 7), ints[i]);
    for (size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(Bits(store.GetFloat("float" + std::to_string(i), 7.0f)), Bits(floats[i]))
            << floats[i];
    for (size_t i = 0; i < std::size(strings); ++i)
        EXPECT_EQ(store.GetString("string" + std::to_string(i), "?"), strings[i]) << i;
    // NaN is unequal even to itself, so this asks just whether it is one. SQLite turns a NaN bound
    // as a double into NULL, which makes it a case of its own.
    EXPECT_TRUE(std::isnan(store.GetFloat("nan", 7.0f)));
    EXPECT_EQ(store.GetString(std::string("key\0with nul", 12), "?"), "odd key");
    // Nothing was stored under "key". A store that cut keys at the NUL would find "odd key" here.
    EXPECT_EQ(store.GetString("key", "?"), "?");
    EXPECT_EQ(store.GetString("", "?"), "empty key");
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(PrefStoreTest, ProcessKilledRightAfterItsFrameCommitLosesNothing) {
    // The store lives in a child process, so that it can be killed while the test carries on in
    // the parent.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // No orderly shutdown: no destructor, no atexit handler, no close of the database.
        PrefStore store(path);
        store.SetInt("LevelSelected", 4);
        store.SetInt("PlayerCash", 30);
        store.SetString("RateURL", "https://example.com/rate");
        store.Commit();
        // Overwrites a key of the first commit and leaves the others alone, so the parent can tell
        // whether both commits arrived: LevelSelected must be 5 and PlayerCash still 30.
        store.SetInt("LevelSelected", 5);
        store.SetFloat("Volume", 0.75f);
        store.Commit();
        kill(getpid(), SIGKILL);
        // Reached only if the kill failed. The child must not return into the test framework, and
        // the exit status then fails the check in the parent.
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Proves that the child died by the signal; after an orderly exit the reads below would say
    // nothing about a crash.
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
    // Leaves the bad file at the given path, and in some cases a -wal next to it, before the
    // tested store is opened.
    std::function<void(const std::string& path)> make;
};

class PrefStoreCorruptTest : public PrefStoreTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(PrefStoreCorruptTest, IsMovedAsideReportedOnceAndReplacedByAFreshStore) {
    GetParam().make(path);
    // Taken before the store opens, because afterwards the path holds the fresh database.
    const std::string oldBytes = ReadBytes(path);
    const std::string oldWal = ReadBytes(path + "-wal");
    // A case may use a PrefStore itself to build its file, so counting starts here.
    LogCapture::Clear();
    {
        PrefStore store(path);
        const std::vector<std::string> errors = ErrorLines();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(path + ".corrupt-1"), std::string::npos) << errors[0];

        // The replacement starts out empty, so getters return their defaults; the write below
        // shows that it can also save.
        EXPECT_EQ(store.GetInt("LevelSelected", 1), 1);
        EXPECT_EQ(store.GetString("RateURL", ""), "");
        store.SetInt("LevelSelected", 3);
        store.Commit();
    }
    // Compared as booleans: a failure should not print kilobytes of binary.
    EXPECT_TRUE(ReadBytes(path + ".corrupt-1") == oldBytes);
    // SQLite finds a write-ahead log by adding "-wal" to the database name, so the log must move
    // to the matching name to stay with its file.
    EXPECT_TRUE(ReadBytes(path + ".corrupt-1-wal") == oldWal);

    PrefStore reopened(path);
    EXPECT_EQ(reopened.GetInt("LevelSelected", 1), 3);
    // Still the line from the first opening: the replaced file loads without another report.
    EXPECT_EQ(ErrorLines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrefStoreCorruptTest,
    ::testing::Values(
        CorruptCase{"GarbageBytes",
                    [](const std::string& path) {
                        std::string garbage;
                        // Counts up in steps of 7, wrapping at 256: 3, 10, 17 and so on. As 7 and
                        // 256 share no factor, 5000 bytes cover every byte value.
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
                        // The table has the expected name but no kind column, so finding a table
                        // called prefs is not enough to accept a file.
                        RunSql(path, "CREATE TABLE prefs (key TEXT, value TEXT); INSERT INTO prefs VALUES ('a', 'b')");
                    }},
        CorruptCase{"DamagedPage",
                    [](const std::string& path) {
                        {
                            // 400 values of 100 characters take 40,000 bytes, well over the three
                            // pages checked for below. Closing the store at the end of the scope
                            // brings the rows from the WAL into the main file, where they can be
                            // damaged.
                            PrefStore store(path);
                            for (int i = 0; i < 400; ++i)
                                store.SetString("key" + std::to_string(i), std::string(100, char('a' + i % 26)));
                        }
                        std::string bytes = ReadBytes(path);
                        ASSERT_GT(bytes.size(), 3 * 4096u);
                        // Overwrites bytes 4096 to 8191, the second page. The first page with the
                        // SQLite header stays whole, so the file still looks like a database until
                        // its content is read.
                        std::fill(bytes.begin() + 4096, bytes.begin() + 2 * 4096, '\x55');
                        WriteBytes(path, bytes);
                    }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PrefStoreTest, MovedAsideFileTakesTheFirstUnusedName) {
    WriteBytes(path + ".corrupt-1", "first");
    // Only a -wal has this number, yet number 2 counts as taken: a database moved to that name
    // would be paired with a log that isn't its own. The garbage therefore goes to number 3.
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
    // Needs the store above to be closed, as an open one would hold the file. The first statement
    // puts text where an int is expected, the second gives a row a kind that the store does not
    // know.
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
        // A rejected row behaves like an absent one and gives the default, while LevelSelected
        // from the same file is still read.
        EXPECT_EQ(store.GetInt("PlayerCash", 0), 0);
        EXPECT_EQ(store.GetFloat("Volume", 1.0f), 1.0f);
        // Writing the key again replaces the bad row, so the next opening has nothing to report
        // for it.
        store.SetInt("PlayerCash", 20);
    }
    LogCapture::Clear();
    PrefStore repaired(path);
    EXPECT_EQ(repaired.GetInt("PlayerCash", 0), 20);
    EXPECT_EQ(ErrorLines().size(), 1u);  // Volume was not written again
}

TEST_F(PrefStoreTest, SavedIsToldOncePerCommitThatWroteChanges) {
    PrefStore store(path);
    int saved = 0;
    store.OnSaved([&] { ++saved; });
    store.Commit();
    // A commit without changes must not call the callback. The count then goes to 1 for two keys
    // written together, stays there for an empty commit and reaches 2 with the next change.
    EXPECT_EQ(saved, 0) << "nothing to write";
    store.SetInt("LevelSelected", 2);
    store.SetString("RateURL", "https://example.com/rate");
    store.Commit();
    EXPECT_EQ(saved, 1);
    store.Commit();
    EXPECT_EQ(saved, 1);
    store.SetInt("LevelSelected", 3);
    store.Commit();
    EXPECT_EQ(saved, 2);
}

TEST_F(PrefStoreTest, FailedSaveIsReportedOnceAndRetriedUntilItSucceeds) {
    {
        PrefStore store(path);
        int saved = 0;
        store.OnSaved([&] { ++saved; });
        store.SetInt("LevelSelected", 2);
        // Leaves a -wal file behind, whose size is needed for the cap; file_size throws if there
        // is none.
        store.Commit();
        {
            // The cap equals the present size of the WAL, so appending to it fails. The limit
            // holds for the whole process and is lifted at the end of this scope, before the
            // retry.
            const test::FileSizeCap cap(fs::file_size(path + "-wal"));
            store.SetInt("LevelSelected", 3);
            store.SetString("RateURL", "https://example.com/rate");
            store.Commit();
            // A second failing commit with one more key: it must add to what is unsaved without
            // logging another error.
            store.SetInt("PlayerCash", 10);
            store.Commit();
        }
        EXPECT_EQ(saved, 1) << "a failed save is not told";
        // A failed save loses nothing in memory; getters go on returning the new values.
        EXPECT_EQ(store.GetInt("LevelSelected", 1), 3);
        EXPECT_EQ(store.GetInt("PlayerCash", 0), 10);
        const std::vector<std::string> errors = ErrorLines();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
        // The keys come in alphabetical order and not as written: RateURL was set before
        // PlayerCash but is listed last.
        EXPECT_EQ(store.UnsavedSummary(), path + ": not saved: LevelSelected, PlayerCash, RateURL (disk I/O error)");
        // Nothing was set since the failure, so this commit has just the three kept keys to write.
        // It counts as one save, which takes saved from 1 to 2.
        store.Commit();  // room again
        EXPECT_EQ(store.UnsavedSummary(), "");
        EXPECT_EQ(saved, 2);
    }
    const PrefStore reopened(path);
    EXPECT_EQ(reopened.GetInt("LevelSelected", 1), 3);
    EXPECT_EQ(reopened.GetString("RateURL", ""), "https://example.com/rate");
    EXPECT_EQ(reopened.GetInt("PlayerCash", 0), 10);
    EXPECT_EQ(ErrorLines().size(), 1u);
}

// Reads and writes still work for the session; nothing is moved, nothing is saved.
void ExpectInMemoryOnly(PrefStore& store, const std::string& path, size_t errorsExpected) {
    // The callers differ in how many errors opening the store may log; the failing commit below
    // must not add to that number.
    EXPECT_EQ(ErrorLines().size(), errorsExpected);
    for (const std::string& error : ErrorLines()) EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
    store.SetInt("LevelSelected", 2);
    store.Commit();
    EXPECT_EQ(store.GetInt("LevelSelected", 1), 2);
    EXPECT_EQ(ErrorLines().size(), errorsExpected);
    // Matches up to the opening bracket, because the reason that follows depends on the caller.
    EXPECT_NE(store.UnsavedSummary().find(path + ": not saved: LevelSelected ("), std::string::npos)
        << store.UnsavedSummary();
}

TEST_F(PrefStoreTest, FolderInPlaceOfTheFileIsReportedAndKept) {
    // SQLite can't open a folder as a database. It is not a corrupt file either, so it must stay
    // in place and not be moved aside.
    fs::create_directory(path);
    PrefStore store(path);
    EXPECT_EQ(store.GetAccess(), PrefStore::Access::MemoryOnly);
    ExpectInMemoryOnly(store, path, 1);
    EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(PrefStoreTest, SecondStoreOnTheSameFileWaitsThenLeavesTheFirstOneAlone) {
    PrefStore first(path);
    first.SetInt("LevelSelected", 4);
    first.Commit();
    LogCapture::Clear();
    {
        // Counts the pauses SQLite makes while it waits for the lock. The first store never lets
        // go here, so the second has to try more than once and then give up.
        const test::SqliteSleepHook waits;
        PrefStore second(path);
        EXPECT_GT(waits.Sleeps(), 1);
        EXPECT_EQ(second.GetAccess(), PrefStore::Access::InUse);
        // The file holds 4, but a store that finds it in use loads nothing and returns the
        // default.
        EXPECT_EQ(second.GetInt("LevelSelected", 1), 1);
        // Who the other process is, and what to do about it, is for the owner of the store to say.
        ExpectInMemoryOnly(second, path, 0);
        EXPECT_NE(second.UnsavedSummary().find("another program is using the file"), std::string::npos);
    }
    // The first store must still be able to save after the second has come and gone.
    first.SetInt("PlayerCash", 10);
    first.Commit();
    EXPECT_EQ(first.GetInt("LevelSelected", 1), 4);
    EXPECT_TRUE(ErrorLines().empty());
}

// Another program holding the file for a moment when the store opens.
struct HolderCase {
    const char* name;
    const char* sql;  // run on the holder's connection, which closes at the store's first pause
};

class PrefStoreHolderTest : public PrefStoreTest, public ::testing::WithParamInterface<HolderCase> {};

TEST_P(PrefStoreHolderTest, IsWaitedForAndTheStoreOpensAsUsual) {
    {
        PrefStore store(path);
        store.SetInt("LevelSelected", 6);
    }
    sqlite3* holder = nullptr;
    // Opened after the store above has closed, so the holder gets its lock without waiting.
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, GetParam().sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(holder);
    // Runs when the opening store pauses and closes the holder, which frees the file. One pause is
    // therefore enough, and the count of 1 below shows that the store did wait and then went on at
    // once.
    const test::SqliteSleepHook waits([&] {
        // Closing rolls back an open transaction, so the row of the writer case never reaches the
        // file.
        sqlite3_close(holder);
        // Should the hook run again, it would close a null handle, which SQLite defines as doing
        // nothing.
        holder = nullptr;
    });
    {
        PrefStore store(path);
        EXPECT_EQ(waits.Sleeps(), 1);
        EXPECT_EQ(store.GetAccess(), PrefStore::Access::ReadWrite);
        EXPECT_EQ(store.GetInt("LevelSelected", 1), 6);
        store.SetInt("LevelSelected", 7);
    }
    EXPECT_EQ(PrefStore(path).GetInt("LevelSelected", 1), 7);
    EXPECT_TRUE(ErrorLines().empty());
}

// The three locks differ. The reader keeps a shared lock because its transaction stays open after
// the SELECT, the writer holds the write lock, and with locking_mode=EXCLUSIVE the lock outlasts
// the COMMIT until the connection closes.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefStoreHolderTest,
    ::testing::Values(HolderCase{"BackupReadingIt", "BEGIN; SELECT count(*) FROM prefs"},
                      HolderCase{"WriterInATransaction", "BEGIN IMMEDIATE; INSERT INTO prefs VALUES ('x', 0, 1)"},
                      HolderCase{"CopyOfTheGameThatIsQuitting",
                                 "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PrefStoreTest, LongSessionKeepsTheWalSmall) {
    PrefStore store(path);
    uintmax_t largestWal = 0;
    for (int frame = 0; frame < 2000; ++frame) {
        // Reuses 50 keys of 500 characters, so the live data stays near 25 KB however many frames
        // run; growth of the WAL comes from old versions of the same rows.
        store.SetString("key" + std::to_string(frame % 50), std::string(500, char('a' + frame % 26)));
        store.Commit();
        // Measured after each commit, since the size at the end could hide an earlier peak.
        largestWal = std::max(largestWal, fs::file_size(path + "-wal"));
    }
    // Each commit adds at least a page of 4 KiB, 8 MB in all.
    EXPECT_LT(largestWal, 512u * 1024);
    EXPECT_TRUE(ErrorLines().empty());
}

// How the stored progress was left, and what of it is made read-only.
struct ReadOnlyCase {
    const char* name;
    bool killed;  // the last session was killed, so its WAL is still there
    // Applies to every file in the folder, including a WAL left by a killed session.
    bool fileReadOnly;
    bool folderReadOnly;
};

class PrefStoreReadOnlyTest : public PrefStoreTest, public ::testing::WithParamInterface<ReadOnlyCase> {
protected:
    // Deleting files needs write permission on their folder, so the folder's rights come back
    // first and then those of its files. This also runs when an ASSERT has ended the test early.
    void TearDown() override {
        fs::permissions(folder.Path(), fs::perms::owner_all);
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write);
    }
};

TEST_P(PrefStoreReadOnlyTest, StoredValuesAreUsedAndChangesStayInMemoryWithOneLine) {
    // A child writes the stored progress, because only a killed process leaves the WAL behind; an
    // orderly close removes it.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        {
            PrefStore store(path);
            store.SetInt("LevelSelected", 4);
            store.SetString("RateURL", "https://example.com/rate");
            store.Commit();
            if (GetParam().killed) kill(getpid(), SIGKILL);
        }
        // Ends the child without running the destructors of the fixture, whose temp folder belongs
        // to the parent.
        _exit(0);
    }
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    // Makes sure the case starts from the state it names, with a WAL only after a kill.
    ASSERT_EQ(fs::exists(path + "-wal"), GetParam().killed);
    if (GetParam().fileReadOnly)
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::permissions(entry.path(), fs::perms::owner_read);
    // Execute permission stays, as without it the files inside could not be opened by path at all.
    if (GetParam().folderReadOnly) fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    const std::vector<std::pair<std::string, std::string>> before = FolderContents(folder.Path());
    {
        // Declared before the store and so destroyed after it: the store's destructor also runs
        // with permissions in force.
        const test::PermissionsApply permissions;
        PrefStore store(path);
        // Holds for the Folder case too, where the file itself is writable: SQLite has to create
        // its -wal and -shm files in the folder.
        EXPECT_EQ(store.GetAccess(), PrefStore::Access::ReadOnly);
        EXPECT_EQ(store.GetInt("LevelSelected", 1), 4);
        EXPECT_EQ(store.GetString("RateURL", ""), "https://example.com/rate");
        const std::vector<std::string> errors = ErrorLines();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(path + ": the file is read-only"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("will not be saved"), std::string::npos) << errors[0];

        store.SetInt("LevelSelected", 5);
        store.Commit();
        // The new value is readable in the session, while the unchanged files checked at the end
        // show that it was not written.
        EXPECT_EQ(store.GetInt("LevelSelected", 1), 5);
        EXPECT_EQ(store.UnsavedSummary(), path + ": not saved: LevelSelected (the file is read-only)");
        EXPECT_EQ(ErrorLines().size(), 1u);
    }
    // Names are compared as well as bytes, so a leftover -wal or -shm file would fail this too.
    EXPECT_TRUE(FolderContents(folder.Path()) == before) << "the files are left exactly as they were";
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefStoreReadOnlyTest,
                         ::testing::Values(ReadOnlyCase{"File", false, true, false},
                                           ReadOnlyCase{"FileWithTheWalOfAKilledSession", true, true, false},
                                           ReadOnlyCase{"Folder", false, false, true},
                                           ReadOnlyCase{"FileAndFolder", false, true, true},
                                           ReadOnlyCase{"FileAndFolderWithTheWalOfAKilledSession", true, true, true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace engine
