#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// Typed key-value store of the player's preferences, kept in one SQLite file.
/// Reads come from memory; writes are visible at once and reach the file at Commit(), which the
/// frame loop calls at the end of every frame. Never throws: an unusable file is reported, moved
/// aside and replaced, and failed saves are logged and retried at the next Commit().
/// One process at a time owns the file: it holds the file's lock for the whole session.
class PrefStore {
public:
    /// How far this session reaches the file.
    enum class Access {
        ReadWrite,   // loaded, and changes are saved
        ReadOnly,    // loaded from a file this process may not write; changes stay in memory
        InUse,       // another process owns the file: nothing loaded, changes stay in memory
        MemoryOnly,  // no usable file: nothing loaded, changes stay in memory
    };

    /// Opens or creates the database at `path` (and its parent folders) and loads every key.
    /// Waits a little for a file locked by another process. Every outcome but InUse is logged
    /// here; InUse is left to the owner, which knows who the other process must be.
    explicit PrefStore(std::string path);
    /// Commits what is still unsaved.
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    /// The stored value, or `defaultValue` when the key is absent or holds another type.
    int GetInt(const std::string& key, int defaultValue) const;
    float GetFloat(const std::string& key, float defaultValue) const;
    std::string GetString(const std::string& key, std::string defaultValue) const;

    /// Replaces the key's value (and type); saved to the file by the next Commit().
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);

    /// Every key with its value, in key order.
    std::map<std::string, std::variant<int, float, std::string>> Entries() const;

    /// Writes every change since the last successful commit in one transaction; once it
    /// returns, those changes survive the process being killed. Costs nothing without changes.
    void Commit();

    /// Called after every commit that reached the file, e.g. to copy the file on to where it lasts.
    void OnSaved(std::function<void()> saved) { saved_ = std::move(saved); }

    Access GetAccess() const { return access_; }
    /// One line naming the keys whose current value is not in the file, and why; empty when
    /// everything written so far has been saved.
    std::string UnsavedSummary() const;

    const std::string& Path() const { return path_; }

private:
    using Value = std::variant<int, float, std::string>;
    struct Entry {
        Value value;
        bool unsaved = false;
    };
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
    struct OpenProblem {
        enum Kind { Unreachable, Corrupt, ReadOnly, Busy } kind;
        std::string what;
    };

    using Slot = std::unordered_map<std::string, Entry>::value_type;

    void LoadReadOnly();
    void ReplaceCorrupt(const std::string& what);
    void KeepInMemory(const std::string& report, std::string why);
    std::optional<OpenProblem> OpenAndLoad(bool readOnly);
    std::optional<OpenProblem> TakeLock();
    std::optional<OpenProblem> PrepareWrites();
    std::optional<OpenProblem> CheckFile(bool& hasTable);
    std::optional<OpenProblem> LoadEntries();
    int Prepare(const char* sql, Statement& statement);
    OpenProblem Failure(int rc) const;  // what an SQLite error code means while opening
    void ReleaseDatabase();  // closes the file, keeps what was loaded
    void CloseDatabase();    // and forgets it
    int WriteUnsaved();
    void Set(const std::string& key, Value value);
    const Value* Find(const std::string& key) const;

    std::string path_;
    std::unordered_map<std::string, Entry> entries_;
    // Entries changed since the last successful commit; map nodes never move, so pointers hold.
    std::vector<Slot*> unsaved_;
    std::minstd_rand random_{std::random_device{}()};  // pauses between attempts to take the lock
    Access access_ = Access::MemoryOnly;
    std::string whyUnsaved_;  // what kept the last changes from the file
    std::set<int> reportedFailures_;
    std::function<void()> saved_;
    // The connection outlives its statements: members are destroyed in reverse order.
    std::unique_ptr<sqlite3, DatabaseCloser> db_;
    Statement begin_, write_, commit_, rollback_;
};

}  // namespace engine
