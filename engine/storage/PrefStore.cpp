#include "engine/storage/PrefStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <limits>
#include <random>

#include "engine/log/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The kind column holds the index of the value's alternative in PrefStore::Value.
constexpr int kIntKind = 0;
constexpr int kFloatKind = 1;
constexpr int kStringKind = 2;

// SQLite keeps "CREATE TABLE " + this text for the table; an existing file must hold exactly that.
constexpr const char* kTable = "prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";

// A file locked by another process is retried for about two seconds: long enough for a backup
// tool reading it or a copy of the game that is quitting, short enough to say why before long.
constexpr int kLockAttempts = 40;
constexpr int kShortestPauseMs = 10;
constexpr int kLongestPauseMs = 90;
// The WAL is folded back into the file every this many pages and then cut down to this size, so
// that a long session's WAL stays small.
constexpr int kCheckpointPages = 64;
constexpr int kWalSizeLimit = 256 * 1024;
// How many unsaved keys a report names before it only counts the rest.
constexpr size_t kListedKeys = 8;

/// Runs a statement that returns no rows and makes it ready to run again.
int Run(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string Text(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, size_t(sqlite3_column_bytes(statement, column))) : std::string();
}

// SQLite's own busy handler pauses for fixed times, so two copies started together would retry
// in step and could keep taking the lock from each other until both gave up: pause at random.
int WaitForLock(void* random, int attempt) {
    if (attempt >= kLockAttempts) return 0;
    std::uniform_int_distribution<int> pauseMs(kShortestPauseMs, kLongestPauseMs);
    sqlite3_sleep(pauseMs(*static_cast<std::minstd_rand*>(random)));
    return 1;
}

// Nothing but this store writes the file, so a row that does not fit its kind is damage.
std::optional<std::variant<int, float, std::string>> ReadValue(sqlite3_stmt* row) {
    const int type = sqlite3_column_type(row, 2);
    switch (sqlite3_column_int(row, 1)) {
    case kIntKind:
        if (type == SQLITE_INTEGER) {
            const sqlite3_int64 value = sqlite3_column_int64(row, 2);
            if (value >= INT32_MIN && value <= INT32_MAX) return int(value);
        }
        break;
    case kFloatKind:
        if (type == SQLITE_FLOAT) return float(sqlite3_column_double(row, 2));
        // SQLite stores a NaN as NULL.
        if (type == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
        break;
    case kStringKind:
        if (type == SQLITE_TEXT) return Text(row, 2);
        break;
    }
    return std::nullopt;
}

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

// A file this process may not write is read without locks (a read-only descriptor cannot take
// the lock that owning the file needs) and without creating anything beside it. The WAL that a
// killed session leaves behind holds committed values, so it is read when there is one.
std::string ReadOnlyUri(const std::string& path) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    if (error) absolute = path;
    std::string uri = "file:";
    for (const char c : absolute.lexically_normal().string()) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += {'%', kHex[(unsigned char)c >> 4], kHex[c & 0xf]};
        } else {
            uri += c;
        }
    }
    return uri + (Exists(path + "-wal") ? "?mode=ro&vfs=unix-none" : "?mode=ro&immutable=1");
}

// Keeps the bad file for inspection under the first free "<path>.corrupt-<n>"; its -wal and -shm
// go along, because a stale WAL left behind would be replayed into the fresh database.
std::string MoveAside(const std::string& path, std::error_code& error) {
    static constexpr const char* kSuffixes[] = {"", "-wal", "-shm"};
    std::string target;
    for (int n = 1;; ++n) {
        target = path + ".corrupt-" + std::to_string(n);
        if (std::none_of(std::begin(kSuffixes), std::end(kSuffixes),
                         [&](const char* suffix) { return Exists(target + suffix); }))
            break;
    }
    for (const char* suffix : kSuffixes) {
        if (!Exists(path + suffix)) continue;
        fs::rename(path + suffix, target + suffix, error);
        if (error) return {};
    }
    return target;
}

}  // namespace

void PrefStore::DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void PrefStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PrefStore::PrefStore(std::string path) : path_(std::move(path)) {
    const std::optional<OpenProblem> problem = OpenAndLoad(false);
    if (!problem) {
        access_ = Access::ReadWrite;
        return;
    }
    CloseDatabase();
    switch (problem->kind) {
    case OpenProblem::Busy:
        access_ = Access::InUse;
        whyUnsaved_ = "another program is using the file";
        return;
    case OpenProblem::ReadOnly:
        LoadReadOnly();
        return;
    case OpenProblem::Corrupt:
        ReplaceCorrupt(problem->what);
        return;
    case OpenProblem::Unreachable:
        KeepInMemory(path_ + ": cannot open the preference store (" + problem->what + ")", problem->what);
        return;
    }
}

void PrefStore::LoadReadOnly() {
    if (const std::optional<OpenProblem> problem = OpenAndLoad(true)) {
        // Not ours to move aside, damaged or not.
        CloseDatabase();
        return KeepInMemory(path_ + ": cannot read the read-only preference store (" + problem->what + ")",
                            problem->what);
    }
    ReleaseDatabase();
    access_ = Access::ReadOnly;
    whyUnsaved_ = "the file is read-only";
    LogError(path_ + ": the file is read-only; the stored preferences are used, but changes will not be saved "
                     "this session");
}

void PrefStore::ReplaceCorrupt(const std::string& what) {
    const std::string unreadable = path_ + ": unreadable preference store (" + what + ")";
    std::error_code error;
    const std::string movedTo = MoveAside(path_, error);
    if (error) return KeepInMemory(unreadable + ", and it could not be moved aside (" + error.message() + ")", what);
    if (const std::optional<OpenProblem> retry = OpenAndLoad(false)) {
        CloseDatabase();
        return KeepInMemory(unreadable + "; moved it to " + movedTo + ", but a fresh store could not be created (" +
                                retry->what + ")",
                            retry->what);
    }
    access_ = Access::ReadWrite;
    LogError(unreadable + "; moved it to " + movedTo + " and started with empty preferences");
}

void PrefStore::KeepInMemory(const std::string& report, std::string why) {
    access_ = Access::MemoryOnly;
    whyUnsaved_ = std::move(why);
    LogError(report + "; preferences will not be saved this session");
}

PrefStore::~PrefStore() { Commit(); }

std::optional<PrefStore::OpenProblem> PrefStore::OpenAndLoad(bool readOnly) {
    std::error_code error;
    const fs::path folder = fs::path(path_).parent_path();
    if (!readOnly && !folder.empty()) fs::create_directories(folder, error);
    if (error) return OpenProblem{OpenProblem::Unreachable, "cannot create its folder: " + error.message()};

    sqlite3* db = nullptr;
    const std::string name = readOnly ? ReadOnlyUri(path_) : path_;
    const int flags = readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int opened = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    db_.reset(db);
    if (opened != SQLITE_OK) return OpenProblem{OpenProblem::Unreachable, sqlite3_errstr(opened)};
    // Until the file has proven to be ours, closing it must leave it and its WAL untouched, so
    // that the copy moved aside keeps every byte.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // SQLite falls back to reading a file it may not write.
    if (!readOnly && sqlite3_db_readonly(db, "main") == 1) return OpenProblem{OpenProblem::ReadOnly, "read-only"};
    // Set before the first read, so that the WAL index lives in memory, not in -shm.
    if (const int rc = sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr); rc != SQLITE_OK)
        return Failure(rc);
    if (!readOnly) {
        if (auto problem = TakeLock()) return problem;
    }
    bool hasTable = false;
    if (auto problem = CheckFile(hasTable)) return problem;
    if (readOnly) return hasTable ? LoadEntries() : std::nullopt;

    // WAL with synchronous=NORMAL: a commit survives a crash or kill of the process without
    // costing an fsync; only a power loss could drop the last commits.
    const std::string createTable = "CREATE TABLE IF NOT EXISTS " + std::string(kTable);
    const std::string walBounds = "PRAGMA wal_autocheckpoint=" + std::to_string(kCheckpointPages) +
                                  "; PRAGMA journal_size_limit=" + std::to_string(kWalSizeLimit);
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", walBounds.c_str(),
                            createTable.c_str()}) {
        if (const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr); rc != SQLITE_OK) return Failure(rc);
    }
    if (auto problem = LoadEntries()) return problem;
    if (auto problem = PrepareWrites()) return problem;
    // Ours: closing may now fold the WAL back into the file and remove it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return std::nullopt;
}

// Owning the file for the whole session saves the lock calls of every commit, and a second copy
// of the game cannot write over this one's values. In exclusive locking mode the lock taken by
// this empty transaction is kept after it ends.
std::optional<PrefStore::OpenProblem> PrefStore::TakeLock() {
    sqlite3_busy_handler(db_.get(), WaitForLock, &random_);
    for (const char* sql : {"BEGIN EXCLUSIVE", "COMMIT"}) {
        if (const int rc = sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr); rc != SQLITE_OK)
            return Failure(rc);
    }
    return std::nullopt;
}

std::optional<PrefStore::OpenProblem> PrefStore::PrepareWrites() {
    const std::pair<Statement*, const char*> statements[] = {
        {&begin_, "BEGIN"},
        {&write_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
    };
    for (const auto& [statement, sql] : statements) {
        if (const int rc = Prepare(sql, *statement); rc != SQLITE_OK) return Failure(rc);
    }
    return std::nullopt;
}

std::optional<PrefStore::OpenProblem> PrefStore::CheckFile(bool& hasTable) {
    Statement check;
    if (const int rc = Prepare("PRAGMA quick_check(1)", check); rc != SQLITE_OK) return Failure(rc);
    if (const int rc = sqlite3_step(check.get()); rc != SQLITE_ROW) return Failure(rc);
    if (std::string verdict = Text(check.get(), 0); verdict != "ok") {
        std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // the report stays one line
        return OpenProblem{OpenProblem::Corrupt, "integrity check failed: " + verdict};
    }

    Statement schema;
    if (const int rc = Prepare("SELECT (SELECT count(*) FROM sqlite_master),"
                               " (SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'prefs')",
                               schema);
        rc != SQLITE_OK)
        return Failure(rc);
    if (const int rc = sqlite3_step(schema.get()); rc != SQLITE_ROW) return Failure(rc);
    if (sqlite3_column_int(schema.get(), 0) == 0) return std::nullopt;  // new, empty file
    if (sqlite3_column_type(schema.get(), 1) == SQLITE_NULL)
        return OpenProblem{OpenProblem::Corrupt, "wrong schema: no prefs table"};
    if (const std::string table = Text(schema.get(), 1); table != "CREATE TABLE " + std::string(kTable))
        return OpenProblem{OpenProblem::Corrupt, "wrong schema: " + table};
    hasTable = true;
    return std::nullopt;
}

std::optional<PrefStore::OpenProblem> PrefStore::LoadEntries() {
    Statement rows;
    if (const int rc = Prepare("SELECT key, kind, value FROM prefs", rows); rc != SQLITE_OK) return Failure(rc);
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        std::string key = Text(rows.get(), 0);
        if (auto value = ReadValue(rows.get())) {
            entries_[std::move(key)].value = std::move(*value);
        } else {
            LogError(path_ + ": preference \"" + key +
                     "\" holds a value of the wrong type; it reads as the default until written again");
        }
    }
    return rc == SQLITE_DONE ? std::nullopt : std::optional(Failure(rc));
}

int PrefStore::Prepare(const char* sql, Statement& statement) {
    sqlite3_stmt* prepared = nullptr;
    const int rc = sqlite3_prepare_v2(db_.get(), sql, -1, &prepared, nullptr);
    statement.reset(prepared);
    return rc;
}

PrefStore::OpenProblem PrefStore::Failure(int rc) const {
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return OpenProblem{OpenProblem::Corrupt, sqlite3_errmsg(db_.get())};
    case SQLITE_READONLY:
        return OpenProblem{OpenProblem::ReadOnly, sqlite3_errmsg(db_.get())};
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return OpenProblem{OpenProblem::Busy, sqlite3_errmsg(db_.get())};
    default:
        return OpenProblem{OpenProblem::Unreachable, sqlite3_errmsg(db_.get())};
    }
}

void PrefStore::ReleaseDatabase() {
    begin_.reset();
    write_.reset();
    commit_.reset();
    rollback_.reset();
    db_.reset();
}

void PrefStore::CloseDatabase() {
    ReleaseDatabase();
    entries_.clear();
    unsaved_.clear();
}

int PrefStore::WriteUnsaved() {
    if (const int rc = Run(begin_.get()); rc != SQLITE_OK) return rc;
    sqlite3_stmt* write = write_.get();
    for (const Slot* slot : unsaved_) {
        const std::string& key = slot->first;
        const Value& value = slot->second.value;
        // Bound without copying: the buffers outlive the step, and every row binds all three.
        sqlite3_bind_text64(write, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_int(write, 2, int(value.index()));
        if (const int* i = std::get_if<int>(&value)) {
            sqlite3_bind_int(write, 3, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            sqlite3_bind_double(write, 3, *f);
        } else {
            const std::string& s = std::get<std::string>(value);
            sqlite3_bind_text64(write, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
        if (const int rc = Run(write); rc != SQLITE_OK) return rc;
    }
    return Run(commit_.get());
}

void PrefStore::Commit() {
    if (unsaved_.empty() || access_ != Access::ReadWrite) return;
    const int rc = WriteUnsaved();
    if (rc == SQLITE_OK) {
        for (Slot* slot : unsaved_) slot->second.unsaved = false;
        unsaved_.clear();
        if (saved_) saved_();
        return;
    }
    // Some errors end the transaction by themselves; the changes stay unsaved for the next try.
    if (!sqlite3_get_autocommit(db_.get())) Run(rollback_.get());
    whyUnsaved_ = sqlite3_errstr(rc);
    if (reportedFailures_.insert(rc & 0xff).second)
        LogError(path_ + ": could not save preferences (" + sqlite3_errstr(rc) +
                 "); keeping them in memory and retrying at every commit");
}

void PrefStore::Set(const std::string& key, Value value) {
    const auto slot = entries_.try_emplace(key).first;
    slot->second.value = std::move(value);
    if (!slot->second.unsaved) {
        slot->second.unsaved = true;
        unsaved_.push_back(&*slot);
    }
}

std::string PrefStore::UnsavedSummary() const {
    if (unsaved_.empty()) return "";
    std::vector<std::string> keys;
    for (const Slot* slot : unsaved_) keys.push_back(slot->first);
    std::sort(keys.begin(), keys.end());
    std::string listed;
    for (size_t i = 0; i < keys.size() && i < kListedKeys; ++i) listed += (i ? ", " : "") + keys[i];
    if (keys.size() > kListedKeys) listed += " and " + std::to_string(keys.size() - kListedKeys) + " more";
    return path_ + ": not saved: " + listed + " (" + whyUnsaved_ + ")";
}

std::map<std::string, std::variant<int, float, std::string>> PrefStore::Entries() const {
    std::map<std::string, Value> sorted;
    for (const auto& [key, entry] : entries_) sorted.emplace(key, entry.value);
    return sorted;
}

const PrefStore::Value* PrefStore::Find(const std::string& key) const {
    const auto slot = entries_.find(key);
    return slot == entries_.end() ? nullptr : &slot->second.value;
}

int PrefStore::GetInt(const std::string& key, int defaultValue) const {
    const Value* value = Find(key);
    const int* stored = value ? std::get_if<int>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

float PrefStore::GetFloat(const std::string& key, float defaultValue) const {
    const Value* value = Find(key);
    const float* stored = value ? std::get_if<float>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

std::string PrefStore::GetString(const std::string& key, std::string defaultValue) const {
    const Value* value = Find(key);
    const std::string* stored = value ? std::get_if<std::string>(value) : nullptr;
    if (stored) return *stored;
    return defaultValue;
}

void PrefStore::SetInt(const std::string& key, int value) { Set(key, value); }

void PrefStore::SetFloat(const std::string& key, float value) { Set(key, value); }

void PrefStore::SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

}  // namespace engine
