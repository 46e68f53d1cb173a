// The SQLite store at the edges: a nearly full disk, a folder that cannot be written, and
// files that are SQLite but not ours. Real files in a temporary folder throughout.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>

#include "TempDir.h"
#include "engine/Doubles.h"
#include "saves_sqlite/SqliteSavedIntegers.h"

namespace {

namespace fs = std::filesystem;
using engine::SqliteSavedIntegers;

void RunSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

std::string JournalMode(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr);
    std::string mode = sqlite3_step(st) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0)) : "";
    sqlite3_finalize(st);
    sqlite3_close(db);
    return mode;
}

// No file of this process may grow past the given size while it lives: a write that crosses
// it lands only in part, as on a disk with that much room left.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_saved);
        _handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tight = _saved;
        tight.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_saved);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _saved{};
    void (*_handler)(int) = nullptr;
};

// The folder cannot be written while this lives, even when the tests run as root (whose
// permission override is set aside meanwhile).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : _folder(std::move(folder)) {
        chmod(_folder.c_str(), 0500);
        syscall(SYS_capget, &_header, _caps);
        __user_cap_data_struct reduced[2] = {_caps[0], _caps[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &_header, reduced);
    }
    ~ReadOnlyFolder() {
        syscall(SYS_capset, &_header, _caps);
        chmod(_folder.c_str(), 0700);
    }

private:
    fs::path _folder;
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct _caps[2]{};
};

int64_t ReopenAndGet(const fs::path& dir, const char* key) {
    SqliteSavedIntegers store(dir);
    return store.Get(key, -1);
}

TEST(SavedProgressFaults, AJournalKeptSmallLeavesRoomOnANearlyFullDisk) {
    TempDir dir;
    engine::RecordingLog log;
    {
        SqliteSavedIntegers store(dir.path, &log);
        FileSizeLimit disk(64 * 1024);  // far more than the data, far less than a grown journal
        for (int i = 1; i <= 300; ++i) store.Set("totalplayerscorekey", i);
        EXPECT_EQ(store.PendingWrites(), 0u);
        EXPECT_TRUE(store.SavesReachDisk());
    }
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_EQ(ReopenAndGet(dir.path, "totalplayerscorekey"), 300);
}

// A journal grown long (by a copy that crashed before its checkpoint, or an older version)
// on a disk with no room for one more page: the write must empty the journal and try again.
TEST(SavedProgressFaults, AWriteOutOfSpaceEmptiesTheJournalAndTriesOnceMore) {
    TempDir dir;
    engine::RecordingLog log;
    const fs::path file = dir.path / SqliteSavedIntegers::kFileName;
    fs::path wal = file;
    wal += "-wal";
    {
        SqliteSavedIntegers store(dir.path, &log);
        store.Set("levelsfinishedkey", 1);
        constexpr std::uintmax_t kRoom = 36000;  // the 32 KiB shared-memory index and a short journal
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        sqlite3_exec(other, "PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
        // Grown until one more page no longer fits.
        for (int i = 0; i < 100 && fs::file_size(wal) + 4120 <= kRoom; ++i)
            sqlite3_exec(other, ("UPDATE kv SET value = " + std::to_string(100 + i)).c_str(), nullptr, nullptr, nullptr);
        ASSERT_GT(fs::file_size(wal) + 4120, kRoom);
        ASSERT_LT(fs::file_size(wal), kRoom);
        {
            FileSizeLimit disk(kRoom);
            engine::SaveTransaction win(store);
            store.Set("levelsfinishedkey", 2);
            store.Set("totalplayerscorekey", 50);
            win.Commit();
            EXPECT_EQ(store.PendingWrites(), 0u);
        }
        sqlite3_close(other);
    }
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_EQ(ReopenAndGet(dir.path, "levelsfinishedkey"), 2);
}

TEST(SavedProgressFaults, WritesTheDiskRefusesWaitForTheNextSaveOrTheClose) {
    for (bool atClose : {false, true}) {
        SCOPED_TRACE(atClose ? "written at close" : "written with the next save");
        TempDir dir;
        engine::RecordingLog log;
        {
            SqliteSavedIntegers store(dir.path, &log);
            store.Set("levelsfinishedkey", 1);
            {
                FileSizeLimit full(100);  // no room at all
                store.Set("levelsfinishedkey", 2);
                store.Set("totalplayerscorekey", 100);
                EXPECT_FALSE(store.SavesReachDisk());
                EXPECT_EQ(store.PendingWrites(), 2u);
                EXPECT_EQ(log.errors.size(), 1u) << "one report, not one per write";
            }
            if (!atClose) {
                store.Set("totalplayercurrency", 7);
                EXPECT_EQ(store.PendingWrites(), 0u);
                EXPECT_TRUE(store.SavesReachDisk());
            }
        }
        SqliteSavedIntegers store(dir.path, &log);
        EXPECT_EQ(store.Get("levelsfinishedkey", 0), 2);
        EXPECT_EQ(store.Get("totalplayerscorekey", 0), 100);
    }
}

TEST(SavedProgressFaults, ASqliteFileThatIsNotAProgressStoreIsSetAsideUnchanged) {
    const char* const foreign[] = {
        "CREATE TABLE notes(t TEXT); INSERT INTO notes VALUES('mine');",
        "CREATE TABLE kv(key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID; CREATE TABLE other(x);",
        "CREATE TABLE kv(a, b); INSERT INTO kv VALUES(1, 2);",
        "CREATE TABLE kv(key TEXT PRIMARY KEY, value); CREATE INDEX by_value ON kv(value);",
    };
    for (const char* sql : foreign) {
        SCOPED_TRACE(sql);
        TempDir dir;
        const fs::path file = dir.path / SqliteSavedIntegers::kFileName;
        RunSql(file, sql);
        const std::string before = ReadAll(file);
        engine::RecordingLog log;
        SqliteSavedIntegers store(dir.path, &log);
        ASSERT_TRUE(store.SetAsidePath());
        EXPECT_TRUE(ReadAll(*store.SetAsidePath()) == before) << "the file was changed";
        EXPECT_EQ(JournalMode(*store.SetAsidePath()), "delete") << "not changed to WAL";
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find("not a progress store"), std::string::npos) << log.errors[0];
        store.Set("levelsfinishedkey", 1);
        EXPECT_EQ(store.PendingWrites(), 0u) << "a fresh store took its place";
    }
}

TEST(SavedProgressFaults, ValuesOfTheWrongTypeReadAsTheDefaultWithOneWarning) {
    TempDir dir;
    RunSql(dir.path / SqliteSavedIntegers::kFileName,
           "CREATE TABLE kv(key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
           "INSERT INTO kv VALUES('levelsfinishedkey', '12abc'), ('totalplayerscorekey', 1.5),"
           "('totalplayercurrency', NULL), ('lastbackgroundkey', x'3132'), ('tutorialjokerkey', 1);");
    engine::RecordingLog log;
    SqliteSavedIntegers store(dir.path, &log);
    EXPECT_FALSE(store.SetAsidePath());
    for (const char* key : {"levelsfinishedkey", "totalplayerscorekey", "totalplayercurrency", "lastbackgroundkey"})
        EXPECT_EQ(store.Get(key, -7), -7) << key;
    EXPECT_EQ(store.Get("tutorialjokerkey", 0), 1);
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("levelsfinishedkey"), std::string::npos) << log.warnings[0];
    store.Set("levelsfinishedkey", 3);  // a new value mends the entry
    EXPECT_EQ(store.PendingWrites(), 0u);
}

TEST(SavedProgressFaults, AFolderThatCannotBeWrittenStillReadsTheSaveAndPlaysFromMemory) {
    TempDir dir;
    {
        SqliteSavedIntegers store(dir.path);
        store.Set("levelsfinishedkey", 4);
        store.Set("totalplayerscorekey", 200);
    }
    fs::remove(dir.path / SqliteSavedIntegers::kLockName);
    engine::RecordingLog log;
    {
        ReadOnlyFolder readOnly(dir.path);
        SqliteSavedIntegers store(dir.path, &log);
        EXPECT_EQ(store.Get("levelsfinishedkey", 0), 4);
        EXPECT_EQ(store.Get("totalplayerscorekey", 0), 200);
        EXPECT_FALSE(store.SavesReachDisk());
        store.Set("levelsfinishedkey", 5);
        EXPECT_EQ(store.Get("levelsfinishedkey", 0), 5);
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find("will not be kept"), std::string::npos) << log.errors[0];
        // Why the lock file could not be made, not why the fall-back could not find it.
        ASSERT_EQ(log.warnings.size(), 1u);
        EXPECT_NE(log.warnings[0].find(std::strerror(EACCES)), std::string::npos) << log.warnings[0];
    }
    EXPECT_EQ(log.errors.size(), 1u) << "closing says nothing more";
    EXPECT_EQ(ReopenAndGet(dir.path, "levelsfinishedkey"), 4) << "the file was left as it was";
}

TEST(SavedProgressFaults, TheSaveAndItsJournalsArePrivate) {
    TempDir dir;
    SqliteSavedIntegers store(dir.path);
    store.Set("levelsfinishedkey", 1);
    for (const char* name : {"progress.db", "progress.db-wal", "progress.db-shm", "progress.lock"}) {
        struct stat st {};
        ASSERT_EQ(stat((dir.path / name).c_str(), &st), 0) << name;
        EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
    }
}

}  // namespace
