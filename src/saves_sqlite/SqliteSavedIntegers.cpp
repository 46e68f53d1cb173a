#include "saves_sqlite/SqliteSavedIntegers.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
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
    try {
        Lock();
        OpenDatabase(true);
    } catch (...) {
        // No destructor runs for a failed construction: let go of the file and the lock here.
        CloseDatabase();
        if (_lockFd >= 0) close(_lockFd);
        _lockFd = -1;
        throw;
    }
}

SqliteSavedIntegers::~SqliteSavedIntegers() {
    // Changes of a transaction never committed do not land.
    while (!_transactions.empty()) RollbackTransaction();
    // A store that could only be read said at open that progress made in this run is not kept.
    if (!_pending.empty() && !Flush() && !_readOnly)
        Report("could not save " + std::to_string(_pending.size()) + " changed value(s) to " + _dbPath.string() +
                   "; they are lost",
               true);
    CloseDatabase();
    if (_lockFd >= 0) {
        flock(_lockFd, LOCK_UN);
        close(_lockFd);
    }
}

void SqliteSavedIntegers::Lock() {
    _lockFd = open(_lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // The reason worth reporting is why it could not be made, not why the fall-back failed.
    const int firstError = errno;
    if (_lockFd < 0) _lockFd = open(_lockPath.c_str(), O_RDONLY | O_CLOEXEC);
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
        if (err == EWOULDBLOCK)
            throw SavedProgressError("another copy of the game is already running with the data folder " +
                                     _dataDir.string() + " (it holds " + _lockPath.string() +
                                     "); close that copy first");
        throw SavedProgressError("cannot lock " + _lockPath.string() + ": " + std::strerror(err));
    }
}

bool SqliteSavedIntegers::TryOpen(int flags, std::string& error) {
    return TryOpenName(_dbPath.string(), flags, error);
}

bool SqliteSavedIntegers::TryOpenName(const std::string& name, int flags, std::string& error) {
    int rc = sqlite3_open_v2(name.c_str(), &_db, flags, _vfs.empty() ? nullptr : _vfs.c_str());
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

void SqliteSavedIntegers::OpenDatabase(bool reportFailure) {
    std::error_code ec;
    const bool existed = fs::exists(_dbPath, ec);
    std::string error;
    _readOnly = false;
    // A file that is not SQLite at all is set aside before SQLite opens it, so that not even
    // its journal files are touched.
    if (existed && !LooksLikeSqlite(_dbPath)) {
        MoveAside("not an SQLite database");
        OpenDatabase(reportFailure);
        return;
    }
    // Made private to the user before SQLite sees it; its journal files take its mode.
    if (!existed) {
        const int fd = open(_dbPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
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
    if (check == Check::Unreadable && existed && IsReadOnlyCode(code) && OpenForReadingOnly(error)) {
        // A folder that cannot be written: the save is still read, and play goes on in memory.
        check = CheckAndLoad(detail, code);
        if (check == Check::Unreadable) detail = error.empty() ? detail : error;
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
        Report("saved progress " + _dbPath.string() +
                   " can only be read; progress made in this run will not be kept unless it becomes writable",
               true);
        _failureReported = true;
    }
}

bool SqliteSavedIntegers::OpenForReadingOnly(std::string& error) {
    CloseDatabase();
    _readOnly = true;
    fs::path wal = _dbPath;
    wal += "-wal";
    std::error_code ec;
    // With its journal present the file must be read through it; without, nothing else can
    // change it while we read (the folder cannot be written), so it is read as it stands.
    if (fs::exists(wal, ec)) return TryOpen(SQLITE_OPEN_READONLY, error);
    return TryOpenName(FileUri(_dbPath) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, error);
}

SqliteSavedIntegers::Check SqliteSavedIntegers::CheckAndLoad(std::string& detail, int& code) {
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
    if (rc != SQLITE_DONE) {
        code = sqlite3_extended_errcode(_db);
        detail = sqlite3_errmsg(_db);
        return IsDamageCode(rc) ? Check::Damaged : Check::Unreadable;
    }
    if (verdict != "ok") {
        detail = "quick check: " + verdict;
        return Check::Damaged;
    }
    bool hasTable = false;
    if (Check c = CheckOwnSchema(detail, hasTable); c != Check::Ok) return c;
    if (!_readOnly) {
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=FULL");
        Exec(kJournalSizeLimit);
        Exec(kAutoCheckpoint);
        if (!Exec("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID")) {
            detail = sqlite3_errmsg(_db);
            code = sqlite3_extended_errcode(_db);
            return IsDamageCode(code) ? Check::Damaged : Check::Unreadable;
        }
        hasTable = true;
    }
    if (hasTable) {
        if (Check c = LoadValues(detail, code); c != Check::Ok) return c;
    }
    if (!_readOnly) {
        const char* upsert =
            "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
        if (sqlite3_prepare_v2(_db, upsert, -1, &_upsert, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(_db, "DELETE FROM kv WHERE key = ?1", -1, &_delete, nullptr) != SQLITE_OK) {
            detail = std::string("not a progress store (") + sqlite3_errmsg(_db) + ")";
            return Check::Damaged;
        }
    }
    return Check::Ok;
}

// A database of someone else's (other tables, or no kv table in a file that has tables) is
// not adopted: it is set aside like a damaged save rather than changed.
SqliteSavedIntegers::Check SqliteSavedIntegers::CheckOwnSchema(std::string& detail, bool& hasTable) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(_db, "SELECT type, name FROM sqlite_schema", -1, &st, nullptr);
    std::string others;
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const char* type = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            const char* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
            const std::string t = type ? type : "", n = name ? name : "";
            if (t == "table" && n == "kv") hasTable = true;
            else others += (others.empty() ? "" : ", ") + t + " " + n;
        }
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        detail = sqlite3_errmsg(_db);
        return IsDamageCode(rc) ? Check::Damaged : Check::Unreadable;
    }
    if (!others.empty()) {
        detail = "not a progress store: it holds " + others;
        return Check::Damaged;
    }
    if (hasTable && !Exec("SELECT key, value FROM kv LIMIT 0")) {
        detail = std::string("not a progress store (") + sqlite3_errmsg(_db) + ")";
        return Check::Damaged;
    }
    return Check::Ok;
}

SqliteSavedIntegers::Check SqliteSavedIntegers::LoadValues(std::string& detail, int& code) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(_db, "SELECT key, value FROM kv", -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        // A kv table, but not of the right shape.
        detail = std::string("not a progress store (") + sqlite3_errmsg(_db) + ")";
        sqlite3_finalize(st);
        return Check::Damaged;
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
    if (rc != SQLITE_DONE) {
        code = sqlite3_extended_errcode(_db);
        detail = sqlite3_errmsg(_db);
        return IsDamageCode(rc) ? Check::Damaged : Check::Unreadable;
    }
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
    sqlite3_finalize(_upsert);
    sqlite3_finalize(_delete);
    _upsert = _delete = nullptr;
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
        sqlite3_stmt* st = v ? _upsert : _delete;
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, k.data(), static_cast<int>(k.size()), SQLITE_TRANSIENT);
        if (v) sqlite3_bind_int64(st, 2, *v);
        int rc = sqlite3_step(st);
        if (rc != SQLITE_DONE) {
            fail();
            sqlite3_reset(st);
            Exec("ROLLBACK");
            return false;
        }
        sqlite3_reset(st);
    }
    if (!Exec("COMMIT")) {
        fail();
        Exec("ROLLBACK");
        return false;
    }
    return true;
}

bool SqliteSavedIntegers::WritePendingMakingRoom(std::string& error) {
    int code = SQLITE_OK, system = 0;
    if (WritePending(error, code, system)) return true;
    // Out of room: a full disk, a quota, or a limit on the size of a file.
    const bool noRoom = (code & 0xFF) == SQLITE_FULL || system == ENOSPC || system == EDQUOT || system == EFBIG;
    if (!noRoom) return false;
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
        fs::create_directories(_dataDir, ec);
        try {
            if (_lockFd < 0 && fs::is_directory(_dataDir, ec)) Lock();
            OpenDatabase(false);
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
