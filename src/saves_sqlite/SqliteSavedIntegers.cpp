#include "saves_sqlite/SqliteSavedIntegers.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>

#include "saves/DataFolder.h"
#include "support/StderrLog.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// An empty file is a new database to SQLite; anything else must start with its header.
bool LooksLikeSqlite(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return true;  // not a file at all: SQLite's open reports it
    if (fs::file_size(file, ec) == 0 && !ec) return true;
    std::ifstream in(file, std::ios::binary);
    if (!in) return true;  // unreadable: SQLite's own open reports it
    char header[16] = {};
    in.read(header, sizeof header);
    return in.gcount() == sizeof header && std::memcmp(header, "SQLite format 3", 16) == 0;
}

bool IsDamageCode(int rc) {
    int primary = rc & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// What a file in a folder that cannot be written answers: its journal files cannot be made.
bool IsReadOnlyCode(int rc) {
    int primary = rc & 0xFF;
    return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN;
}

// Out of room: a full disk, a quota, or a limit on the size of a file. SQLite says "disk I/O
// error" for some of these (growing the journal's index); the system's reason tells them apart.
bool IsNoRoom(int rc, int systemError) {
    return (rc & 0xFF) == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG;
}

bool IsSymbolicLink(const fs::path& file) {
    struct stat st {};
    return lstat(file.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

std::string LinkRefused(const fs::path& file) {
    return file.string() +
           " is a symbolic link; the game does not follow links to its data files (the data folder itself may be "
           "one). Put the file itself there, or remove the link";
}

fs::path WithSuffix(fs::path file, const char* suffix) {
    file += suffix;
    return file;
}

// A path as an SQLite URI, every byte but the plainest percent-encoded.
std::string FileUri(const fs::path& file) {
    std::string uri = "file:";
    for (unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
            uri += static_cast<char>(c);
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            uri += buf;
        }
    }
    return uri;
}

// Kept small so that a nearly full disk still has room for the next commit: the journal is
// cut back to this size after each checkpoint, and a checkpoint runs every few pages.
constexpr const char* kJournalSizeLimit = "PRAGMA journal_size_limit=32768";
constexpr const char* kAutoCheckpoint = "PRAGMA wal_autocheckpoint=8";

}  // namespace

SqliteSavedIntegers::SqliteSavedIntegers(fs::path dataDir, ErrorLog* log, std::string vfs)
    : _dataDir(std::move(dataDir)),
      _dbPath(_dataDir / kFileName),
      _lockPath(_dataDir / kLockName),
      _log(log),
      _vfs(std::move(vfs)) {
    std::error_code ec;
    if (!DataFolder::Create(_dataDir, ec)) {
        Report("cannot create the data folder " + _dataDir.string() + " (" + (ec ? ec.message() : "not a folder") +
                   "); progress is kept in memory until it can be saved",
               true);
        _failureReported = true;
        return;
    }
    ResolveOpenPath();
    try {
        Lock();
        OpenDatabase(true);
    } catch (...) {
        // No destructor runs for a failed construction: let go of the file and the lock here.
        CloseDatabase();
        Unlock();
        throw;
    }
}

SqliteSavedIntegers::~SqliteSavedIntegers() {
    // Changes of a transaction never committed do not land.
    while (!_transactions.empty()) RollbackTransaction();
    // A store that could only be read said at open that progress made in this run is not kept.
    if (!_pending.empty() && !Flush() && (!_readOnly || _noRoom))
        Report("could not save " + std::to_string(_pending.size()) + " changed value(s) to " + _dbPath.string() +
                   "; they are lost",
               true);
    CloseDatabase();
    Unlock();
}

// SQLite is given the folder with its links resolved, so that it can refuse a link in the
// file's own name without refusing a data folder that is itself a link.
void SqliteSavedIntegers::ResolveOpenPath() {
    std::error_code ec;
    const fs::path folder = fs::canonical(_dataDir, ec);
    _openPath = (ec ? _dataDir : folder) / kFileName;
}

void SqliteSavedIntegers::Unlock() {
    for (int* fd : {&_lockFd, &_folderFd}) {
        if (*fd < 0) continue;
        flock(*fd, LOCK_UN);
        close(*fd);
        *fd = -1;
    }
}

std::string SqliteSavedIntegers::AnotherCopyMessage() const {
    return "another copy of the game is already running with the data folder " + _dataDir.string() + " (it holds " +
           _lockPath.string() + "); close that copy first";
}

// The folder's own lock holds while the copy runs even when progress.lock is removed or
// replaced; progress.lock stays for copies of the game that lock only that.
void SqliteSavedIntegers::LockFolder() {
    if (_folderFd >= 0) return;
    _folderFd = open(_dataDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_folderFd < 0) return;
    if (flock(_folderFd, LOCK_EX | LOCK_NB) == 0) return;
    const int err = errno;
    close(_folderFd);
    _folderFd = -1;
    // A file system that cannot lock a folder leaves the lock file to guard alone.
    if (err == EWOULDBLOCK) throw SavedProgressError(AnotherCopyMessage());
}

void SqliteSavedIntegers::Lock() {
    LockFolder();
    if (_lockFd >= 0) return;
    if (IsSymbolicLink(_lockPath)) throw SavedProgressError(LinkRefused(_lockPath));
    _lockFd = open(_lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // The reason worth reporting is why it could not be made, not why the fall-back failed.
    const int firstError = errno;
    if (_lockFd < 0 && firstError == ELOOP) throw SavedProgressError(LinkRefused(_lockPath));
    if (_lockFd < 0) _lockFd = open(_lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (_lockFd < 0) {
        // A folder we cannot write to: nothing can be saved there by anyone, so there is
        // nothing for a second copy to overwrite either.
        if (!_lockFailureReported)
            Report("cannot create the lock file " + _lockPath.string() + " (" + std::strerror(firstError) + ")", false);
        _lockFailureReported = true;
        return;
    }
    if (flock(_lockFd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        close(_lockFd);
        _lockFd = -1;
        if (err == EWOULDBLOCK) throw SavedProgressError(AnotherCopyMessage());
        throw SavedProgressError("cannot lock " + _lockPath.string() + ": " + std::strerror(err));
    }
}

bool SqliteSavedIntegers::TryOpen(int flags, std::string& error) {
    return TryOpenName(_openPath.string(), flags, error);
}

bool SqliteSavedIntegers::TryOpenName(const std::string& name, int flags, std::string& error) {
    // A link put in the file's place between the check and the open is refused here too.
    int rc = sqlite3_open_v2(name.c_str(), &_db, flags | SQLITE_OPEN_NOFOLLOW, _vfs.empty() ? nullptr : _vfs.c_str());
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(_db, 1);
        sqlite3_busy_timeout(_db, 2000);
        return true;
    }
    error = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
    sqlite3_close(_db);
    _db = nullptr;
    return false;
}

// SQLite would follow a link put in place of the file or one of its journals, and change
// whatever it points at.
void SqliteSavedIntegers::RefuseLinkedFiles() const {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        if (const fs::path file = WithSuffix(_dbPath, suffix); IsSymbolicLink(file))
            throw SavedProgressError(LinkRefused(file));
}

void SqliteSavedIntegers::OpenDatabase(bool reportFailure) {
    RefuseLinkedFiles();
    std::error_code ec;
    const bool existed = fs::exists(_dbPath, ec);
    std::string error;
    _readOnly = _newerReadOnly = _noRoom = false;
    // A file that is not SQLite at all is set aside before SQLite opens it, so that not even
    // its journal files are touched.
    if (existed && !LooksLikeSqlite(_dbPath)) {
        MoveAside("not an SQLite database");
        OpenDatabase(reportFailure);
        return;
    }
    // Made private to the user before SQLite sees it; its journal files take its mode.
    if (!existed) {
        const int fd = open(_dbPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0) close(fd);
    }
    if (!TryOpen(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error)) {
        std::string fallbackError;
        if (existed && TryOpen(SQLITE_OPEN_READONLY, fallbackError)) {
            _readOnly = true;
        } else if (existed) {
            throw SavedProgressError("cannot open saved progress " + _dbPath.string() + ": " + error);
        } else {
            if (reportFailure && !_failureReported)
                Report("cannot create saved progress " + _dbPath.string() + " (" + error +
                           "); progress is kept in memory until it can be saved",
                       true);
            _failureReported = true;
            return;
        }
    } else if (sqlite3_db_readonly(_db, "main") == 1) {
        _readOnly = true;
    }
    std::string detail;
    int code = SQLITE_OK;
    Check check = CheckAndLoad(detail, code);
    _noRoom = check == Check::Unreadable && IsNoRoom(code, _systemError);
    _roomError = _noRoom ? _systemError : 0;
    if (check == Check::Unreadable && (_noRoom || (existed && IsReadOnlyCode(code))) && OpenForReadingOnly(error)) {
        // A folder that cannot be written, or a disk with no room left: the save is still
        // read, and play goes on in memory.
        const std::string why = detail;
        check = CheckAndLoad(detail, code);
        if (check == Check::Unreadable) detail = error.empty() ? detail : error;
        else detail = why;
    }
    if (check == Check::Newer) {
        CloseDatabase();
        throw SavedProgressError("saved progress " + _dbPath.string() + " was written by a newer version of the game (" +
                                 detail + "); this version cannot use it and leaves it as it is. Play on with the "
                                 "newer version, or move the file away to start fresh progress");
    }
    if (check == Check::Unreadable) {
        CloseDatabase();
        throw SavedProgressError("cannot read saved progress " + _dbPath.string() + ": " + detail);
    }
    if (check == Check::Damaged) {
        MoveAside(detail);  // throws when the file cannot be moved
        OpenDatabase(reportFailure);
        return;
    }
    if (_readOnly && !_failureReported) {
        Report(ReadOnlyMessage(detail), true);
        _failureReported = true;
    }
}

std::string SqliteSavedIntegers::ReadOnlyMessage(const std::string& detail) const {
    if (_noRoom)
        return "there is no room on the disk to write saved progress " + _dbPath.string() + " (" + detail +
               (_roomError != 0 ? std::string(": ") + std::strerror(_roomError) : std::string()) +
               "); what it holds was read, and progress is kept in memory and written as soon as there is room";
    if (_newerReadOnly)
        return "saved progress " + _dbPath.string() + " was written by a newer version of the game (" + detail +
               "); this version can read it but not write to it, so progress made in this run will not be kept";
    return "saved progress " + _dbPath.string() +
           " can only be read; progress made in this run will not be kept unless it becomes writable";
}

bool SqliteSavedIntegers::OpenForReadingOnly(std::string& error) {
    CloseDatabase();
    _readOnly = true;
    const fs::path wal = WithSuffix(_dbPath, "-wal"), index = WithSuffix(_dbPath, "-shm");
    std::error_code ec;
    // Without its journal, nothing else can change the file while we read (the folder cannot
    // be written, or this copy holds the lock), so it is read as it stands.
    if (!fs::exists(wal, ec))
        return TryOpenName(FileUri(_openPath) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, error);
    // With its journal it must be read through it. The journal's index may not be grown (a
    // full disk) or made (a folder that cannot be written): SQLite then reads the journal
    // into memory without writing the index. An empty index takes no room to make.
    if (!fs::exists(index, ec)) {
        const int fd = open(index.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0) close(fd);
    }
    if (fs::exists(index, ec))
        return TryOpenName(FileUri(_openPath) + "?readonly_shm=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, error);
    return TryOpen(SQLITE_OPEN_READONLY, error);
}

SqliteSavedIntegers::Check SqliteSavedIntegers::Failure(std::string& detail, int& code, int rc) {
    code = sqlite3_extended_errcode(_db);
    _systemError = sqlite3_system_errno(_db);
    detail = sqlite3_errmsg(_db);
    return IsDamageCode(rc) || IsDamageCode(code) ? Check::Damaged : Check::Unreadable;
}

SqliteSavedIntegers::Check SqliteSavedIntegers::CheckAndLoad(std::string& detail, int& code) {
    _systemError = 0;
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(_db, "PRAGMA quick_check", -1, &st, nullptr);
    std::string verdict;
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            if (t && verdict.empty()) verdict = reinterpret_cast<const char*>(t);
        }
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return Failure(detail, code, rc);
    if (verdict != "ok") {
        detail = "quick check: " + verdict;
        return Check::Damaged;
    }
    bool hasTable = false;
    if (Check c = CheckSchema(detail, hasTable); c != Check::Ok) return c;
    if (_newerReadOnly) _readOnly = true;
    if (!_readOnly) {
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=FULL");
        Exec(kJournalSizeLimit);
        Exec(kAutoCheckpoint);
        if (!Exec("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID"))
            return Failure(detail, code, SQLITE_OK);
        hasTable = true;
    }
    if (hasTable) {
        if (Check c = LoadValues(detail, code); c != Check::Ok) return c;
    }
    if (!_readOnly) {
        // An update, then an insert when no row had the key: this works on any kv table that
        // has these two columns, whatever else a newer version gave it.
        if (sqlite3_prepare_v2(_db, "UPDATE kv SET value = ?2 WHERE key = ?1", -1, &_update, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(_db, "INSERT INTO kv(key, value) VALUES(?1, ?2)", -1, &_insert, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(_db, "DELETE FROM kv WHERE key = ?1", -1, &_delete, nullptr) != SQLITE_OK)
            return Failure(detail, code, SQLITE_OK);
    }
    return Check::Ok;
}

// A newer version of the game may add tables, indexes, views, triggers and columns, or keep
// kv as a rowid table: the keys this version knows are read from kv's key and value columns
// and the rest is left as it is. Without those columns (no kv table, or one of other columns)
// the file cannot be used; with a column that every new row must be given, it can only be read.
SqliteSavedIntegers::Check SqliteSavedIntegers::CheckSchema(std::string& detail, bool& hasTable) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(_db, "SELECT name FROM sqlite_schema WHERE type = 'table'", -1, &st, nullptr);
    std::string others;
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const char* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            const std::string n = name ? name : "";
            if (n == "kv") hasTable = true;
            else others += (others.empty() ? "" : ", ") + n;
        }
    }
    sqlite3_finalize(st);
    int code = SQLITE_OK;
    if (rc != SQLITE_DONE) return Failure(detail, code, rc);
    if (!hasTable) {
        if (others.empty()) return Check::Ok;  // a new, empty store
        detail = "it has no kv table, only " + others;
        return Check::Newer;
    }
    return CheckKvColumns(detail);
}

SqliteSavedIntegers::Check SqliteSavedIntegers::CheckKvColumns(std::string& detail) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(_db, "SELECT name, \"notnull\", dflt_value IS NULL, pk FROM pragma_table_info('kv')",
                                -1, &st, nullptr);
    bool key = false, value = false;
    std::string required;
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const char* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            const std::string n = name ? name : "";
            if (n == "key") key = true;
            else if (n == "value") value = true;
            else if (sqlite3_column_int(st, 1) != 0 && sqlite3_column_int(st, 2) != 0)
                required += (required.empty() ? "" : ", ") + n;
        }
    }
    sqlite3_finalize(st);
    int code = SQLITE_OK;
    if (rc != SQLITE_DONE) return Failure(detail, code, rc);
    if (!key || !value) {
        detail = "its kv table has no key and value columns";
        return Check::Newer;
    }
    if (!required.empty()) {
        detail = "its kv table needs a value for " + required + " in every row";
        _newerReadOnly = true;
    }
    return Check::Ok;
}

SqliteSavedIntegers::Check SqliteSavedIntegers::LoadValues(std::string& detail, int& code) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(_db, "SELECT key, value FROM kv", -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(st);
        return Failure(detail, code, rc);
    }
    std::map<std::string, int64_t> loaded;
    std::string wrongTyped;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* k = sqlite3_column_text(st, 0);
        if (!k) continue;
        std::string key(reinterpret_cast<const char*>(k), static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        // Text, a fraction or NULL is no saved integer: never read as the number it begins with.
        if (sqlite3_column_type(st, 1) != SQLITE_INTEGER) {
            wrongTyped += (wrongTyped.empty() ? "" : ", ") + key;
            continue;
        }
        loaded[key] = sqlite3_column_int64(st, 1);
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return Failure(detail, code, rc);
    if (!wrongTyped.empty() && !_wrongTypesReported) {
        Report("saved progress " + _dbPath.string() + " holds values that are not whole numbers (" + wrongTyped +
                   "); they read as their defaults",
               false);
        _wrongTypesReported = true;
    }
    // Values written in memory while the disk was unavailable are newer than the file's.
    for (auto& [k, v] : loaded)
        if (!_pending.count(k)) _values[k] = v;
    return Check::Ok;
}

void SqliteSavedIntegers::MoveAside(const std::string& detail) {
    // Closing would merge the journal into the damaged file and delete it; both go aside
    // as they are.
    if (_db) sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    CloseDatabase();
    _values.clear();
    fs::path aside = _dbPath;
    aside += ".damaged-" + Timestamp();
    std::error_code ec;
    for (int n = 1; fs::exists(aside, ec); ++n) {
        aside = _dbPath;
        aside += ".damaged-" + Timestamp() + "-" + std::to_string(n);
    }
    fs::rename(_dbPath, aside, ec);
    if (ec)
        throw SavedProgressError("saved progress " + _dbPath.string() + " is damaged (" + detail +
                                 ") and cannot be moved aside to " + aside.string() + ": " + ec.message());
    // Its journal files belong to it; a fresh store must not pick them up.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        fs::path from = _dbPath;
        from += suffix;
        if (!fs::exists(from, ec)) continue;
        fs::path to = aside;
        to += suffix;
        fs::rename(from, to, ec);
    }
    _setAside = aside;
    Report("saved progress " + _dbPath.string() + " is damaged (" + detail + "); moved it to " + aside.string() +
               " and started fresh progress",
           true);
}

void SqliteSavedIntegers::CloseDatabase() {
    for (sqlite3_stmt** st : {&_update, &_insert, &_delete}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    if (_db) sqlite3_close(_db);
    _db = nullptr;
}

bool SqliteSavedIntegers::Exec(const char* sql) { return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

void SqliteSavedIntegers::Report(const std::string& message, bool error) {
    ErrorLog& log = LogOrStderr(_log);
    if (error) log.Error(message); else log.Warning(message);
}

bool SqliteSavedIntegers::Has(const std::string& key) { return _values.count(key) > 0; }

int64_t SqliteSavedIntegers::Get(const std::string& key, int64_t fallback) {
    auto it = _values.find(key);
    return it == _values.end() ? fallback : it->second;
}

void SqliteSavedIntegers::MarkChanged(const std::string& key) {
    if (!_transactions.empty()) {
        auto& frame = _transactions.back();
        if (!frame.count(key)) {
            auto it = _values.find(key);
            frame[key] = it == _values.end() ? std::nullopt : std::optional<int64_t>(it->second);
        }
    }
}

void SqliteSavedIntegers::Set(const std::string& key, int64_t value) {
    MarkChanged(key);
    _values[key] = value;
    if (!_transactions.empty()) return;
    _pending[key] = value;
    Flush();
}

void SqliteSavedIntegers::Remove(const std::string& key) {
    MarkChanged(key);
    _values.erase(key);
    if (!_transactions.empty()) return;
    _pending[key] = std::nullopt;
    Flush();
}

void SqliteSavedIntegers::BeginTransaction() { _transactions.emplace_back(); }

void SqliteSavedIntegers::CommitTransaction() {
    if (_transactions.empty()) return;
    auto frame = std::move(_transactions.back());
    _transactions.pop_back();
    if (!_transactions.empty()) {
        // Folded into the enclosing transaction, keeping the older "before" values.
        auto& outer = _transactions.back();
        for (auto& [k, before] : frame) outer.emplace(k, before);
        return;
    }
    for (auto& [k, before] : frame) {
        auto it = _values.find(k);
        _pending[k] = it == _values.end() ? std::nullopt : std::optional<int64_t>(it->second);
    }
    Flush();
}

void SqliteSavedIntegers::RollbackTransaction() {
    if (_transactions.empty()) return;
    auto frame = std::move(_transactions.back());
    _transactions.pop_back();
    for (auto& [k, before] : frame) {
        if (before) _values[k] = *before; else _values.erase(k);
    }
}

bool SqliteSavedIntegers::WritePending(std::string& error, int& code, int& systemError) {
    auto fail = [&] {
        error = sqlite3_errmsg(_db);
        code = sqlite3_extended_errcode(_db);
        // SQLite does not keep the system's reason for every failed write; errno still holds it.
        const int kept = sqlite3_system_errno(_db);
        systemError = kept != 0 ? kept : errno;
    };
    if (!Exec("BEGIN IMMEDIATE")) {
        fail();
        return false;
    }
    for (auto& [k, v] : _pending) {
        if (!WriteOne(k, v)) {
            fail();
            Exec("ROLLBACK");
            return false;
        }
    }
    if (!Exec("COMMIT")) {
        fail();
        Exec("ROLLBACK");
        return false;
    }
    return true;
}

bool SqliteSavedIntegers::WriteOne(const std::string& key, std::optional<int64_t> value) {
    auto run = [&](sqlite3_stmt* st) {
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (value) sqlite3_bind_int64(st, 2, *value);
        const bool done = sqlite3_step(st) == SQLITE_DONE;
        sqlite3_reset(st);
        return done;
    };
    if (!value) return run(_delete);
    if (!run(_update)) return false;
    return sqlite3_changes(_db) > 0 || run(_insert);
}

bool SqliteSavedIntegers::WritePendingMakingRoom(std::string& error) {
    int code = SQLITE_OK, system = 0;
    if (WritePending(error, code, system)) return true;
    if (!IsNoRoom(code, system)) return false;
    // What the journal holds goes into the file and the journal is cut to nothing, which
    // frees its room on the disk; then one more try.
    sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    return WritePending(error, code, system);
}

bool SqliteSavedIntegers::Flush() {
    if (_pending.empty()) return true;
    std::string error;
    bool ok = false;
    if (_db && _readOnly) CloseDatabase();  // perhaps it can be written by now
    if (!_db) {
        // The store could not be opened for writing before; try again now.
        std::error_code ec;
        try {
            if (DataFolder::Create(_dataDir, ec) && _openPath.empty()) ResolveOpenPath();
            if (_lockFd < 0 && fs::is_directory(_dataDir, ec)) Lock();
            if (!_openPath.empty()) OpenDatabase(false);
        } catch (const SavedProgressError& e) {
            error = e.what();
        }
    }
    if (_db && _readOnly) error = "the file can only be read";
    else if (_db) ok = WritePendingMakingRoom(error);
    else if (error.empty()) error = "the store could not be opened";

    if (ok) {
        _pending.clear();
        if (_failureReported) Report("saved progress is being written again to " + _dbPath.string(), false);
        _failureReported = false;
        return true;
    }
    if (!_failureReported)
        Report("could not save progress to " + _dbPath.string() + " (" + error +
                   "); keeping it in memory and trying again with the next save",
               true);
    _failureReported = true;
    return false;
}

}  // namespace engine
