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
//  - throws SavedProgressError when another running copy holds the data folder (its lock
//    is on the folder itself and on <dataDir>/progress.lock, so removing the file frees
//    nothing), when progress.db, one of its journals or progress.lock is a symbolic link
//    (named; the folder itself may be one), or when an existing progress file cannot be
//    opened or read (its saves are left alone);
//  - a file written by a newer version is read: the key and value columns of kv, whatever
//    other tables, indexes, views, triggers, columns or user_version it has, and writes
//    touch only those rows' values. One it cannot use (no kv table, or no key and value
//    columns) throws, saying a newer version wrote it, and is left in place; one whose kv
//    needs a column this version cannot fill is read only;
//  - a damaged file (it fails SQLite's quick check, or is not SQLite) is moved aside
//    untouched to progress.db.damaged-<timestamp> with its journal files, the move is
//    reported through the log naming both paths, and a fresh store is started; if it cannot
//    be moved, construction throws instead of writing over it;
//  - a value in kv that is not an integer (text, real, NULL) reads as absent, with one warning;
//  - a data folder that cannot be created or written, or a disk with no room left, is
//    reported and the store runs from memory until writing works again; an existing save
//    there (and its journal) is still read.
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
    void LockFolder();
    void Unlock();
    void ResolveOpenPath();
    std::string AnotherCopyMessage() const;
    void RefuseLinkedFiles() const;
    void OpenDatabase(bool reportFailure);
    std::string ReadOnlyMessage(const std::string& detail) const;
    bool TryOpen(int flags, std::string& error);
    bool TryOpenName(const std::string& name, int flags, std::string& error);
    bool OpenForReadingOnly(std::string& error);
    // Newer: written by a newer version in a shape this one cannot use.
    enum class Check { Ok, Damaged, Unreadable, Newer };
    Check Failure(std::string& detail, int& code, int rc);
    Check CheckAndLoad(std::string& detail, int& code);
    Check CheckSchema(std::string& detail, bool& hasTable);
    Check CheckKvColumns(std::string& detail);
    Check LoadValues(std::string& detail, int& code);
    void MoveAside(const std::string& detail);
    void CloseDatabase();
    bool Exec(const char* sql);
    bool WritePending(std::string& error, int& code, int& systemError);
    bool WriteOne(const std::string& key, std::optional<int64_t> value);
    bool WritePendingMakingRoom(std::string& error);
    void Report(const std::string& message, bool error);
    void MarkChanged(const std::string& key);

    // _openPath: the file as SQLite is given it, in the folder with its links resolved.
    std::filesystem::path _dataDir, _dbPath, _lockPath, _openPath;
    ErrorLog* _log;
    std::string _vfs;
    int _lockFd = -1, _folderFd = -1;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _update = nullptr;
    sqlite3_stmt* _insert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    bool _readOnly = false;
    // Why the store can only be read: no room on the disk, or a newer version's file.
    bool _noRoom = false, _newerReadOnly = false;
    int _systemError = 0;  // the system's reason for the last failure at open
    int _roomError = 0;    // and the one that showed there was no room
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
