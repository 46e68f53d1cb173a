// The SQLite store of saved integers, on a real file in a temporary folder.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <sstream>

#include "TempDir.h"
#include "engine/Doubles.h"
#include "saves_sqlite/SqliteSavedIntegers.h"

namespace {

namespace fs = std::filesystem;
using engine::SqliteSavedIntegers;

TEST(SqliteSavedIntegers, ValuesSurviveCloseAndReopen) {
    TempDir dir;
    engine::RecordingLog log;
    {
        SqliteSavedIntegers store(dir.path, &log);
        store.Set("levelsfinishedkey", 3);
        store.Set("lastbackgroundkey", -1);
        // A value beyond 32 bits shows that the whole int64_t is stored and read back.
        store.Set("big", int64_t{1} << 40);
        store.Set("gone", 5);
        store.Set("levelsfinishedkey", 4);
        store.Remove("gone");
    }
    // The first store had to be closed by the block above, since a second one on the same folder
    // is refused while the first is open.
    SqliteSavedIntegers store(dir.path, &log);
    EXPECT_EQ(store.Get("levelsfinishedkey", 0), 4);
    EXPECT_EQ(store.Get("lastbackgroundkey", 0), -1);
    EXPECT_EQ(store.Get("big", 0), int64_t{1} << 40);
    EXPECT_FALSE(store.Has("gone"));
    // A removed key behaves like one never set: Get hands back the caller's fallback, here 77.
    EXPECT_EQ(store.Get("gone", 77), 77);
    EXPECT_TRUE(log.errors.empty());
    EXPECT_TRUE(fs::exists(dir.path / "progress.db"));
}

TEST(SqliteSavedIntegers, ADamagedFileIsSetAsideUntouchedAndNamed) {
    TempDir dir;
    const std::string garbage = "this is not a database, just some bytes that got written here\n";
    // The file does not begin with SQLite's header, so it cannot be taken for a database at all.
    WriteAll(dir.path / "progress.db", std::string(4096, 'x') + garbage);
    // A journal left beside the damaged file has to move with it. Left behind, it would lie next
    // to the fresh database under the name SQLite looks for.
    WriteAll(dir.path / "progress.db-wal", "stale journal");
    engine::RecordingLog log;
    {
        SqliteSavedIntegers store(dir.path, &log);
        ASSERT_TRUE(store.SetAsidePath());
        const fs::path aside = *store.SetAsidePath();
        EXPECT_EQ(aside.parent_path(), dir.path);
        // A result of 0 from rfind with start 0 means "begins with"; the rest of the name is left
        // open.
        EXPECT_EQ(aside.filename().string().rfind("progress.db.damaged-", 0), 0u) << aside;
        EXPECT_EQ(ReadAll(aside), std::string(4096, 'x') + garbage);
        fs::path asideWal = aside;
        // The += joins the suffix straight to the file name, where / would make it a file inside a
        // folder.
        asideWal += "-wal";
        EXPECT_EQ(ReadAll(asideWal), "stale journal");
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find((dir.path / "progress.db").string()), std::string::npos) << log.errors[0];
        EXPECT_NE(log.errors[0].find(aside.string()), std::string::npos) << log.errors[0];
        // The fresh store works.
        EXPECT_FALSE(store.Has("levelsfinishedkey"));
        store.Set("levelsfinishedkey", 2);
    }
    // The replacement is an ordinary database: it reopens with its value, and nothing is set aside
    // a second time.
    SqliteSavedIntegers again(dir.path, &log);
    EXPECT_EQ(again.Get("levelsfinishedkey", 0), 2);
    EXPECT_FALSE(again.SetAsidePath());
}

TEST(SqliteSavedIntegers, ADatabaseWithBrokenPagesIsSetAsideToo) {
    TempDir dir;
    engine::RecordingLog log;
    {
        SqliteSavedIntegers store(dir.path, &log);
        for (int i = 0; i < 200; ++i) store.Set("key" + std::to_string(i), i);
    }
    // Keep SQLite's header, break the pages behind it.
    std::string bytes = ReadAll(dir.path / "progress.db");
    // More than 4096 bytes are required so that there is plenty behind the header to break.
    ASSERT_GT(bytes.size(), 4096u);
    // SQLite's file header is the first 100 bytes, so the file still looks like a database and the
    // damage shows once its pages are read. The cast keeps the low byte: at i = 100, 700 is 0x2BC,
    // and 0xA5 ^ 0x2BC is 0x219, stored as 0x19.
    for (size_t i = 100; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5 ^ (i * 7));
    WriteAll(dir.path / "progress.db", bytes);

    SqliteSavedIntegers store(dir.path, &log);
    ASSERT_TRUE(store.SetAsidePath());
    EXPECT_EQ(ReadAll(*store.SetAsidePath()), bytes);
    EXPECT_FALSE(store.Has("key1"));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find(store.SetAsidePath()->string()), std::string::npos);
}

// Found by fuzzing the open path: closing the damaged file before moving it used to merge
// its journal into it and delete the journal, so what was set aside was no longer the save.
TEST(SqliteSavedIntegers, ADamagedFileIsSetAsideWithItsJournalUnmerged) {
    TempDir dir;
    const fs::path db = dir.path / "progress.db", wal = dir.path / "progress.db-wal";
    {  // a save whose last writes are still in its journal, as a killed game leaves it
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
        // By default the last connection to close writes the journal into the database and deletes
        // it. This setting keeps the -wal file on disk.
        sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // The order matters. Automatic checkpoints are turned off first, the table is then moved
        // into the main file by the TRUNCATE checkpoint, which empties the journal, and the insert
        // comes last, so the row with value 3 is in the journal alone.
        for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA wal_autocheckpoint=0",
                                "CREATE TABLE kv(key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID",
                                "PRAGMA wal_checkpoint(TRUNCATE)", "INSERT INTO kv VALUES('levelsfinishedkey', 3)"})
            ASSERT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(raw);
    }
    // The header's payload fractions must read 64, 32, 32.
    std::string bytes = ReadAll(db);
    ASSERT_GT(bytes.size(), 24u);
    // Bytes 21 to 23 hold those fractions. With other values SQLite rejects the file as not a
    // database, although its opening text is intact.
    bytes[21] = '\xf8';
    bytes[22] = bytes[23] = '\xff';
    WriteAll(db, bytes);
    // Both files are copied before the store opens them, so the comparison is with what the killed
    // game left.
    const std::string journal = ReadAll(wal);
    ASSERT_FALSE(journal.empty());

    engine::RecordingLog log;
    SqliteSavedIntegers store(dir.path, &log);
    ASSERT_TRUE(store.SetAsidePath());
    // Comparing inside EXPECT_TRUE makes a mismatch print the message instead of pages of raw
    // bytes.
    EXPECT_TRUE(ReadAll(*store.SetAsidePath()) == bytes) << "the file set aside was changed";
    fs::path asideWal = *store.SetAsidePath();
    asideWal += "-wal";
    EXPECT_TRUE(ReadAll(asideWal) == journal) << "the journal set aside was changed or lost";
}

TEST(SqliteSavedIntegers, AProgressFileThatCannotBeOpenedIsRefusedAndLeftAlone) {
    TempDir dir;
    // A folder under the database's name cannot be opened as a file. Unlike a damaged file it is
    // not set aside: the constructor throws, and the file inside shows that nothing was moved or
    // deleted.
    fs::create_directories(dir.path / "progress.db");
    WriteAll(dir.path / "progress.db" / "keep", "mine");
    try {
        SqliteSavedIntegers store(dir.path);
        FAIL() << "opened";
    } catch (const engine::SavedProgressError& e) {
        EXPECT_NE(std::string(e.what()).find((dir.path / "progress.db").string()), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadAll(dir.path / "progress.db" / "keep"), "mine");
    fs::remove_all(dir.path / "progress.db");
    SqliteSavedIntegers store(dir.path);  // the failed attempt let go of its lock
    store.Set("levelsfinishedkey", 1);
    EXPECT_EQ(store.Get("levelsfinishedkey", 0), 1);
}

TEST(SqliteSavedIntegers, ASecondCopyOnTheSameFolderIsRefused) {
    TempDir dir;
    engine::RecordingLog log;
    // Held by pointer so that the test can close the first store at a chosen moment, with reset
    // below.
    auto first = std::make_unique<SqliteSavedIntegers>(dir.path, &log);
    first->Set("totalplayerscorekey", 100);
    try {
        SqliteSavedIntegers second(dir.path, &log);
        FAIL() << "a second copy opened the same store";
    } catch (const engine::SavedProgressError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("already running"), std::string::npos) << m;
        EXPECT_NE(m.find(dir.path.string()), std::string::npos) << m;
    }
    // The refused attempt must not disturb the store that is already open.
    EXPECT_EQ(first->Get("totalplayerscorekey", 0), 100);
    first.reset();
    SqliteSavedIntegers later(dir.path, &log);  // free again once the first has closed
    EXPECT_EQ(later.Get("totalplayerscorekey", 0), 100);
}

TEST(SqliteSavedIntegers, ARolledBackTransactionLeavesNothing) {
    TempDir dir;
    engine::RecordingLog log;
    {
        SqliteSavedIntegers store(dir.path, &log);
        store.Set("totalplayerscorekey", 100);
        {
            // Leaving the block without a commit rolls back. Until then reads see the
            // transaction's own writes, so the removed score is already gone inside the block and
            // back at 100 after it.
            engine::SaveTransaction t(store);  // never committed
            store.Set("totalplayerscorekey", 400);
            store.Set("levelsfinishedkey", 1);
            store.Remove("totalplayerscorekey");
            EXPECT_FALSE(store.Has("totalplayerscorekey"));
        }
        EXPECT_EQ(store.Get("totalplayerscorekey", 0), 100);
        EXPECT_FALSE(store.Has("levelsfinishedkey"));

        store.BeginTransaction();
        store.Set("levelsfinishedkey", 2);
        // Of the three writes here, levelsfinishedkey = 2 comes before the inner transaction and
        // the score of 300 after its rollback, so the outer commit keeps both. The currency of 9
        // is dropped.
        store.BeginTransaction();  // an inner one rolled back takes only its own writes
        store.Set("totalplayercurrency", 9);
        store.RollbackTransaction();
        store.Set("totalplayerscorekey", 300);
        store.CommitTransaction();
        // Uncommitted at close: dropped.
        store.BeginTransaction();
        store.Set("lastbackgroundkey", 2);
    }
    SqliteSavedIntegers store(dir.path, &log);
    EXPECT_EQ(store.Get("levelsfinishedkey", 0), 2);
    EXPECT_EQ(store.Get("totalplayerscorekey", 0), 300);
    EXPECT_FALSE(store.Has("totalplayercurrency"));
    EXPECT_FALSE(store.Has("lastbackgroundkey"));
}

TEST(SqliteSavedIntegers, AFailedWriteIsReportedOnceKeptAndWrittenLater) {
    TempDir dir;
    const fs::path blocker = dir.path / "data";
    WriteAll(blocker, "a file where the data folder should be");
    engine::RecordingLog log;
    {
        // A plain file stands where a parent folder is needed, so the store's folder cannot be
        // made. The constructor still succeeds, and values are held in memory until they can be
        // written.
        SqliteSavedIntegers store(blocker / "game", &log);
        store.Set("levelsfinishedkey", 1);
        store.Set("levelsfinishedkey", 2);
        store.Set("totalplayerscorekey", 100);
        // Reads are answered with the latest value although nothing has reached the disk.
        EXPECT_EQ(store.Get("levelsfinishedkey", 0), 2);
        EXPECT_EQ(log.errors.size(), 1u);  // one report, not one per write
        EXPECT_GT(store.PendingWrites(), 0u);

        fs::remove(blocker);  // the disk can be written again
        // One later write is enough to bring the held ones to disk too: the pending count falls to
        // 0 with no new error.
        store.Set("totalplayercurrency", 5);
        EXPECT_EQ(store.PendingWrites(), 0u);
        EXPECT_EQ(log.errors.size(), 1u);
    }
    SqliteSavedIntegers store(blocker / "game", &log);
    // The newer of the two held values must win, so 2 and not 1.
    EXPECT_EQ(store.Get("levelsfinishedkey", 0), 2);
    EXPECT_EQ(store.Get("totalplayerscorekey", 0), 100);
    EXPECT_EQ(store.Get("totalplayercurrency", 0), 5);
}

}  // namespace
