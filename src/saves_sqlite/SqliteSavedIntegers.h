#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Services.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Opening the saved progress failed in a way the player must hear about before the game
// starts; what() is one line ready to print (the program exits with a non-zero code).
class SavedProgressError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Saved integers in one SQLite database, <dataDir>/progress.db, table
// kv(key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID, WAL journal,
// synchronous=FULL. Every write has reached the disk when Set returns; writes between
// BeginTransaction and CommitTransaction reach it together, in one SQLite transaction, or
// not at all.
//
// Construction:
//  - throws SavedProgressError when another running copy holds <dataDir>/progress.lock,
//    or when an existing progress file cannot be opened or read (its saves are left alone);
//  - a damaged file (it fails SQLite's quick check, or is not a progress store: other tables,
//    or tables but no kv) is moved aside untouched to progress.db.damaged-<timestamp> with
//    its journal files, the move is reported through the log naming both paths, and a fresh
//    store is started; if it cannot be moved, construction throws instead of writing over it;
//  - a value in kv that is not an integer (text, real, NULL) reads as absent, with one warning;
//  - a data folder that cannot be created or written is reported and the store runs from
//    memory until writing works again; an existing save there is still read.
// The file and its journals are created 0600. The journal is kept small (cut back after each
// checkpoint, a checkpoint every few pages); a write that fails for lack of space checkpoints
// and truncates the journal and is tried once more. A write the disk still refuses (full,
// read-only) is reported once through the log, SavesReachDisk() turns false, and the value is
// kept in memory and written with the next write that succeeds, or at destruction.
// Reports go to the given log, or else to the current engine's log, or else to stderr.
class SqliteSavedIntegers : public SavedIntegers {
public:
    static constexpr const char* kFileName = "progress.db";
    static constexpr const char* kLockName = "progress.lock";

    // vfs: the SQLite VFS to open through (empty: the default one).
    explicit SqliteSavedIntegers(std::filesystem::path dataDir, ErrorLog* log = nullptr, std::string vfs = {});
    ~SqliteSavedIntegers() override;
    SqliteSavedIntegers(const SqliteSavedIntegers&) = delete;
    SqliteSavedIntegers& operator=(const SqliteSavedIntegers&) = delete;

    bool Has(const std::string& key) override;
    int64_t Get(const std::string& key, int64_t fallback) override;
    void Set(const std::string& key, int64_t value) override;
    void Remove(const std::string& key) override;
    void BeginTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() override;

    // False from the first write the disk refused (or a store that can only be read) until a
    // write succeeds again: the game shows that its progress is not being kept.
    bool SavesReachDisk() const override { return !_failureReported; }

    // Writes the values the disk refused so far; true when nothing is left waiting.
    bool Flush();
    size_t PendingWrites() const { return _pending.size(); }
    const std::filesystem::path& DatabasePath() const { return _dbPath; }
    // Where a damaged file was moved at open, if one was.
    const std::optional<std::filesystem::path>& SetAsidePath() const { return _setAside; }

private:
    void Lock();
    void OpenDatabase(bool reportFailure);
    bool TryOpen(int flags, std::string& error);
    bool TryOpenName(const std::string& name, int flags, std::string& error);
    bool OpenForReadingOnly(std::string& error);
    enum class Check { Ok, Damaged, Unreadable };
    Check CheckAndLoad(std::string& detail, int& code);
    Check CheckOwnSchema(std::string& detail, bool& hasTable);
    Check LoadValues(std::string& detail, int& code);
    void MoveAside(const std::string& detail);
    void CloseDatabase();
    bool Exec(const char* sql);
    bool WritePending(std::string& error, int& code, int& systemError);
    bool WritePendingMakingRoom(std::string& error);
    void Report(const std::string& message, bool error);
    void MarkChanged(const std::string& key);

    std::filesystem::path _dataDir, _dbPath, _lockPath;
    ErrorLog* _log;
    std::string _vfs;
    int _lockFd = -1;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    bool _readOnly = false;
    std::optional<std::filesystem::path> _setAside;

    std::map<std::string, int64_t> _values;
    // Changes not yet on disk: a value, or nothing for a removal.
    std::map<std::string, std::optional<int64_t>> _pending;
    bool _failureReported = false;
    bool _lockFailureReported = false;
    bool _wrongTypesReported = false;
    // Open transactions, innermost last: each key changed there with its value before.
    std::vector<std::map<std::string, std::optional<int64_t>>> _transactions;
};

}  // namespace engine
