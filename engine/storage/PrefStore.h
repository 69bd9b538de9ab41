#pragma once
#include <map>
#include <memory>
#include <optional>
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
class PrefStore {
public:
    /// Opens or creates the database at `path` (and its parent folders) and loads every key.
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
        bool corrupt;  // the file itself is bad (as opposed to being out of reach)
        std::string what;
    };

    using Slot = std::unordered_map<std::string, Entry>::value_type;

    std::optional<OpenProblem> OpenAndLoad();
    std::optional<OpenProblem> CheckFile();
    std::optional<OpenProblem> LoadEntries();
    int Prepare(const char* sql, Statement& statement);
    OpenProblem Failure(int rc) const;  // what an SQLite error code means while opening
    void CloseDatabase();
    int WriteUnsaved();
    void Set(const std::string& key, Value value);
    const Value* Find(const std::string& key) const;

    std::string path_;
    std::unordered_map<std::string, Entry> entries_;
    // Entries changed since the last successful commit; map nodes never move, so pointers hold.
    std::vector<Slot*> unsaved_;
    std::set<int> reportedFailures_;
    // The connection outlives its statements: members are destroyed in reverse order.
    std::unique_ptr<sqlite3, DatabaseCloser> db_;
    Statement begin_, write_, commit_, rollback_;
};

}  // namespace engine
