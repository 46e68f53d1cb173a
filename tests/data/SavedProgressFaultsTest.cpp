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
#include <optional>
#include <sstream>

#include "ReadOnlyFolder.h"
#include "TempDir.h"
#include "engine/Doubles.h"
#include "saves_sqlite/SqliteSavedIntegers.h"

namespace {

namespace fs = std::filesystem;
using engine::SqliteSavedIntegers;

// Puts the SQLite-backed store through disk and file trouble and checks what survives. The helpers
// plant database files, lower the file size limit or take away write permission, and the two guard
// classes undo their change when they go out of scope. Most of the order in the tests is therefore
// scope order: it decides whether a store closes while the trouble still lasts. Results are read
// back through a newly opened store where the point is what reached the disk, and a recording log
// shows how often the player would be told.
void RunSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// No file of this process may grow past the given size while it lives: a write that crosses
// it lands only in part, as on a disk with that much room left.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_saved);
        // Crossing the limit raises SIGXFSZ, which by default ends the process. With the signal
        // ignored the write fails with an error instead, so this has to come before the limit is
        // lowered.
        _handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tight = _saved;
        // Only the soft limit moves. Lowering the hard one as well could not be undone without
        // privileges, and the destructor would fail to restore it.
        tight.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FileSizeLimit() {
        // The reverse of the constructor: the limit goes up while the signal is still ignored, so
        // no write can meet the low limit with the default handler in place.
        setrlimit(RLIMIT_FSIZE, &_saved);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _saved{};
    void (*_handler)(int) = nullptr;
};

// Reads what is on disk, so the store that wrote must be closed first. A missing key shows up as
// -1, a value none of the tests save.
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
        // A journal frame is a 4096-byte page plus a 24-byte header. If 300 saves each added one
        // and nothing emptied the journal, it would pass 1.2 million bytes, against a limit of
        // 65536.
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
    // += extends the file name itself, where / would look for a file inside a folder of that name.
    wal += "-wal";
    {
        SqliteSavedIntegers store(dir.path, &log);
        store.Set("levelsfinishedkey", 1);
        constexpr std::uintmax_t kRoom = 36000;  // the 32 KiB shared-memory index and a short journal
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        // Turns off automatic checkpoints for this connection only, so its updates pile up in the
        // journal.
        sqlite3_exec(other, "PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
        // Grown until one more page no longer fits.
        for (int i = 0; i < 100 && fs::file_size(wal) + 4120 <= kRoom; ++i)
            sqlite3_exec(other, ("UPDATE kv SET value = " + std::to_string(100 + i)).c_str(), nullptr, nullptr, nullptr);
        // The two checks pin the window the test needs. With a 32-byte header, eight frames of
        // 4120 bytes make 32992, which is under 36000, while a ninth would end at 37112.
        ASSERT_GT(fs::file_size(wal) + 4120, kRoom);
        ASSERT_LT(fs::file_size(wal), kRoom);
        {
            FileSizeLimit disk(kRoom);
            // Both values go to disk together at Commit, so that is where the lack of room is met.
            engine::SaveTransaction win(store);
            store.Set("levelsfinishedkey", 2);
            store.Set("totalplayerscorekey", 50);
            win.Commit();
            EXPECT_EQ(store.PendingWrites(), 0u);
        }
        sqlite3_close(other);
    }
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    // The updates above left 100 or more in every row, so a 2 can only come from the transaction.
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
                // Less than a single page, so neither save can be written. The limit ends with
                // this block, before the next save or the close gets its chance.
                FileSizeLimit full(100);  // no room at all
                store.Set("levelsfinishedkey", 2);
                store.Set("totalplayerscorekey", 100);
                EXPECT_FALSE(store.SavesReachDisk());
                EXPECT_EQ(store.PendingWrites(), 2u);
                EXPECT_EQ(log.errors.size(), 1u) << "one report, not one per write";
            }
            if (!atClose) {
                // A third key, so the count can drop to zero only if the two waiting writes go out
                // along with it.
                store.Set("totalplayercurrency", 7);
                EXPECT_EQ(store.PendingWrites(), 0u);
                EXPECT_TRUE(store.SavesReachDisk());
            }
        }
        SqliteSavedIntegers store(dir.path, &log);
        // A lost write would show here as the 1 saved before the disk filled up.
        EXPECT_EQ(store.Get("levelsfinishedkey", 0), 2);
        EXPECT_EQ(store.Get("totalplayerscorekey", 0), 100);
    }
}

int64_t ValueIn(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
    const int64_t v = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -999;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return v;
}

bool AnythingSetAside(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find("damaged") != std::string::npos) return true;
    return false;
}

// A later version of the game may add tables, indexes, columns and keys, keep kv as a rowid
// table, or raise user_version. This version reads the keys it knows, writes them, and leaves
// the rest as it found it; a save it truly cannot use stays where it is, and the player hears
// that a newer version wrote it. Only damage sends a save aside.
TEST(SavedProgressFaults, ASaveFromANewerVersionIsReadAndKeptNeverSetAside) {
    const std::string seed = "INSERT INTO kv(key, value) VALUES('levelsfinishedkey', 5), ('futurekey', 9);";
    const std::string kv = "CREATE TABLE kv(key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;";
    enum class Outcome { Adopted, ReadOnly, Refused };
    struct Case {
        const char* what;
        std::string sql;
        Outcome outcome;
        const char* untouched;  // a query the file must answer the same afterwards
    };
    const Case cases[] = {
        {"another table", kv + seed + "CREATE TABLE trophies(name TEXT); INSERT INTO trophies VALUES('gold');",
         Outcome::Adopted, "SELECT count(*) FROM trophies"},
        {"an index", kv + seed + "CREATE INDEX by_value ON kv(value);", Outcome::Adopted,
         "SELECT count(*) FROM sqlite_schema WHERE name = 'by_value'"},
        {"a view and a trigger",
         kv + seed + "CREATE TABLE changes(n); CREATE VIEW big AS SELECT key FROM kv WHERE value > 3;"
                     "CREATE TRIGGER counted AFTER UPDATE ON kv BEGIN INSERT INTO changes VALUES(1); END;",
         Outcome::Adopted, "SELECT count(*) FROM sqlite_schema WHERE type IN ('view', 'trigger')"},
        {"another column",
         "CREATE TABLE kv(key TEXT PRIMARY KEY, value INTEGER NOT NULL, changed INTEGER DEFAULT 0) WITHOUT ROWID;" +
             seed + "UPDATE kv SET changed = 77 WHERE key = 'futurekey';",
         Outcome::Adopted, "SELECT changed FROM kv WHERE key = 'futurekey'"},
        {"a rowid kv table", "CREATE TABLE kv(key TEXT PRIMARY KEY, value INTEGER NOT NULL);" + seed,
         Outcome::Adopted, "SELECT value FROM kv WHERE key = 'futurekey'"},
        {"a kv table without a unique key", "CREATE TABLE kv(key TEXT, value INTEGER);" + seed, Outcome::Adopted,
         "SELECT value FROM kv WHERE key = 'futurekey'"},
        {"a higher user_version", kv + seed + "PRAGMA user_version = 7;", Outcome::Adopted, "PRAGMA user_version"},
        {"a column that must be given",
         "CREATE TABLE kv(key TEXT PRIMARY KEY, value INTEGER NOT NULL, profile INTEGER NOT NULL) WITHOUT ROWID;"
         "INSERT INTO kv VALUES('levelsfinishedkey', 5, 1), ('futurekey', 9, 1);",
         Outcome::ReadOnly, "SELECT count(*) FROM kv"},
        {"no kv table", "CREATE TABLE progress(level INTEGER); INSERT INTO progress VALUES(5);", Outcome::Refused,
         "SELECT level FROM progress"},
        {"a kv table of other columns", "CREATE TABLE kv(a, b); INSERT INTO kv VALUES(1, 2);", Outcome::Refused,
         "SELECT b FROM kv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path file = dir.path / SqliteSavedIntegers::kFileName;
        RunSql(file, c.sql);
        const int64_t kept = ValueIn(file, c.untouched);
        engine::RecordingLog log;
        if (c.outcome == Outcome::Refused) {
            const std::string before = ReadAll(file);
            try {
                SqliteSavedIntegers store(dir.path, &log);
                ADD_FAILURE() << "a save this version cannot use was opened";
            } catch (const engine::SavedProgressError& e) {
                EXPECT_NE(std::string(e.what()).find("newer version"), std::string::npos) << e.what();
                EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
            }
            EXPECT_TRUE(ReadAll(file) == before) << "the file was changed";
            EXPECT_FALSE(AnythingSetAside(dir.path));
            continue;
        }
        {
            SqliteSavedIntegers store(dir.path, &log);
            EXPECT_FALSE(store.SetAsidePath());
            EXPECT_EQ(store.Get("levelsfinishedkey", 0), 5);
            EXPECT_EQ(store.Get("futurekey", 0), 9);
            store.Set("levelsfinishedkey", 6);
            store.Set("totalplayerscorekey", 40);
            if (c.outcome == Outcome::ReadOnly) {
                EXPECT_FALSE(store.SavesReachDisk());
                ASSERT_FALSE(log.errors.empty());
                EXPECT_NE(log.errors[0].find("newer version"), std::string::npos) << log.errors[0];
            } else {
                EXPECT_EQ(store.PendingWrites(), 0u);
                EXPECT_TRUE(log.errors.empty()) << log.errors.front();
            }
        }
        EXPECT_FALSE(AnythingSetAside(dir.path));
        EXPECT_EQ(ValueIn(file, c.untouched), kept) << "what this version does not know was changed";
        EXPECT_EQ(ValueIn(file, "SELECT value FROM kv WHERE key = 'futurekey'"), 9);
        if (c.outcome == Outcome::Adopted) {
            EXPECT_EQ(ValueIn(file, "SELECT value FROM kv WHERE key = 'levelsfinishedkey'"), 6);
            EXPECT_EQ(ValueIn(file, "SELECT value FROM kv WHERE key = 'totalplayerscorekey'"), 40);
            EXPECT_EQ(ValueIn(file, "SELECT count(*) FROM kv WHERE key = 'levelsfinishedkey'"), 1);
        }
    }
}

// SQLite would convert these on request: '12abc' to 12, 1.5 to 1, NULL to 0 and the blob x'3132'
// to 12. The default of -7 differs from all of them, so a silent conversion cannot pass. The value
// column has no declared type, which lets each be stored as given.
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
    // Four bad entries were read, but only the first one is reported.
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
    // With the lock file gone, opening the store has to create it, and that is what the read-only
    // folder refuses.
    fs::remove(dir.path / SqliteSavedIntegers::kLockName);
    engine::RecordingLog log;
    {
        ReadOnlyFolder readOnly(dir.path);
        // Declared after the guard and so destroyed before it: the store also closes while the
        // folder is read-only.
        SqliteSavedIntegers store(dir.path, &log);
        EXPECT_EQ(store.Get("levelsfinishedkey", 0), 4);
        EXPECT_EQ(store.Get("totalplayerscorekey", 0), 200);
        EXPECT_FALSE(store.SavesReachDisk());
        store.Set("levelsfinishedkey", 5);
        // Memory answers with the new value, although the file keeps 4, as the reopening at the
        // end shows.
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
    // Checked while the store is open, because SQLite normally removes the -wal and -shm files
    // when the last connection closes.
    for (const char* name : {"progress.db", "progress.db-wal", "progress.db-shm", "progress.lock"}) {
        struct stat st {};
        ASSERT_EQ(stat((dir.path / name).c_str(), &st), 0) << name;
        // The mask drops the file type bits and leaves the permissions: read and write for the
        // owner, nothing for others.
        EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
    }
}

// A disk with no room at all when the game starts: it starts all the same, reads what the
// save holds, plays from memory, and writes all of it once there is room again.
TEST(SavedProgressFaults, AFullDiskAtStartPlaysFromMemoryAndWritesOnceThereIsRoom) {
    enum class Before { FirstRun, ClosedSave, JournalLeftByACrash, JournalWithoutIndex };
    for (Before before : {Before::FirstRun, Before::ClosedSave, Before::JournalLeftByACrash, Before::JournalWithoutIndex}) {
        SCOPED_TRACE(static_cast<int>(before));
        TempDir dir, elsewhere;
        const fs::path file = dir.path / SqliteSavedIntegers::kFileName;
        if (before == Before::ClosedSave) {
            SqliteSavedIntegers store(dir.path);
            store.Set("levelsfinishedkey", 4);
        }
        if (before == Before::JournalLeftByACrash || before == Before::JournalWithoutIndex) {
            // The files as a copy killed mid-run leaves them: the newest value only in the journal.
            {
                SqliteSavedIntegers store(elsewhere.path);
                store.Set("levelsfinishedkey", 3);
                sqlite3* db = nullptr;
                ASSERT_EQ(sqlite3_open((elsewhere.path / SqliteSavedIntegers::kFileName).c_str(), &db), SQLITE_OK);
                sqlite3_exec(db, "PRAGMA wal_autocheckpoint=0; UPDATE kv SET value = 4", nullptr, nullptr, nullptr);
                for (const char* name : {"progress.db", "progress.db-wal", "progress.db-shm"})
                    if (before == Before::JournalLeftByACrash || std::string(name) != "progress.db-shm")
                        fs::copy_file(elsewhere.path / name, dir.path / name);
                sqlite3_close(db);
            }
            ASSERT_TRUE(fs::exists(file.string() + "-wal"));
        }
        const int64_t expected = before == Before::FirstRun ? 0 : 4;
        engine::RecordingLog log;
        {
            std::optional<SqliteSavedIntegers> store;
            {
                FileSizeLimit full(0);
                ASSERT_NO_THROW(store.emplace(dir.path, &log));
                EXPECT_EQ(store->Get("levelsfinishedkey", 0), expected);
                EXPECT_FALSE(store->SavesReachDisk());
                ASSERT_EQ(log.errors.size(), 1u);
                EXPECT_NE(log.errors[0].find(file.string()), std::string::npos) << log.errors[0];
                EXPECT_NE(log.errors[0].find("memory"), std::string::npos) << log.errors[0];
                EXPECT_EQ(log.errors[0].find("cannot read"), std::string::npos) << log.errors[0];
                store->Set("levelsfinishedkey", expected + 1);
                store->Set("totalplayerscorekey", 70);
                EXPECT_FALSE(store->SavesReachDisk());
            }
            store->Set("totalplayercurrency", 12);  // room again: the next save writes it all
            EXPECT_TRUE(store->SavesReachDisk());
            EXPECT_EQ(store->PendingWrites(), 0u);
        }
        EXPECT_FALSE(AnythingSetAside(dir.path));
        SqliteSavedIntegers store(dir.path);
        EXPECT_EQ(store.Get("levelsfinishedkey", 0), expected + 1);
        EXPECT_EQ(store.Get("totalplayerscorekey", 0), 70);
        EXPECT_EQ(store.Get("totalplayercurrency", 0), 12);
    }
}

// The lock belongs to the data folder, so taking progress.lock away while one copy runs does
// not let a second one in (each store here stands for a copy of the game).
TEST(SavedProgressFaults, ASecondCopyIsRefusedEvenWhenTheLockFileIsRemoved) {
    TempDir dir;
    std::optional<SqliteSavedIntegers> first(std::in_place, dir.path);
    first->Set("levelsfinishedkey", 2);
    ASSERT_TRUE(fs::remove(dir.path / SqliteSavedIntegers::kLockName));
    try {
        SqliteSavedIntegers second(dir.path);
        ADD_FAILURE() << "a second copy opened the save";
    } catch (const engine::SavedProgressError& e) {
        EXPECT_NE(std::string(e.what()).find("another copy"), std::string::npos) << e.what();
    }
    first->Set("levelsfinishedkey", 3);
    first.reset();
    SqliteSavedIntegers after(dir.path);
    EXPECT_EQ(after.Get("levelsfinishedkey", 0), 3);
}

// A file of the data folder that is a symbolic link is not followed: the game stops and names
// it, and whatever it points at stays as it was. The folder itself may be a link.
TEST(SavedProgressFaults, DataFilesThatAreSymbolicLinksAreNotFollowed) {
    for (const char* name : {"progress.db", "progress.db-wal", "progress.db-shm", "progress.db-journal", "progress.lock"}) {
        SCOPED_TRACE(name);
        TempDir dir, outside;
        const bool database = std::string(name) == "progress.db";
        if (!database) {
            SqliteSavedIntegers store(dir.path);
            store.Set("levelsfinishedkey", 2);
        }
        const fs::path target = outside.path / "target";
        if (database) {
            SqliteSavedIntegers store(outside.path);
            store.Set("levelsfinishedkey", 8);
            fs::rename(outside.path / "progress.db", target);
        }
        const bool targetExisted = fs::exists(target);
        const std::string targetBefore = targetExisted ? ReadAll(target) : "";
        fs::remove(dir.path / name);
        fs::create_symlink(target, dir.path / name);
        try {
            SqliteSavedIntegers store(dir.path);
            store.Set("levelsfinishedkey", 9);
            ADD_FAILURE() << "a linked data file was opened";
        } catch (const engine::SavedProgressError& e) {
            EXPECT_NE(std::string(e.what()).find((dir.path / name).string()), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("symbolic link"), std::string::npos) << e.what();
        }
        EXPECT_EQ(fs::exists(target), targetExisted);
        if (targetExisted) {
            EXPECT_TRUE(ReadAll(target) == targetBefore) << "the file linked to was changed";
        }
        EXPECT_TRUE(fs::is_symlink(dir.path / name)) << "the link was replaced";
    }
    TempDir real, links;
    const fs::path folder = links.path / "data";
    fs::create_directory_symlink(real.path, folder);
    {
        SqliteSavedIntegers store(folder);
        store.Set("levelsfinishedkey", 6);
        EXPECT_TRUE(store.SavesReachDisk());
    }
    EXPECT_EQ(ReopenAndGet(real.path, "levelsfinishedkey"), 6);
}

}  // namespace
