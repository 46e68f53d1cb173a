#pragma once
#include <string>

#include "server/Database.h"

struct sqlite3;

// The embedded store: one SQLite file, in write-ahead mode, waiting up to a few seconds for
// another process's write to end.
class SqliteDatabase : public Database {
public:
    explicit SqliteDatabase(const std::string& path);
    ~SqliteDatabase() override;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    Rows Query(const std::string& sql, const std::vector<std::string>& params) override;
    void Begin() override { Query("BEGIN IMMEDIATE", {}); }
    void Commit() override { Query("COMMIT", {}); }
    void Rollback() override { Query("ROLLBACK", {}); }
    const char* RowIdType() const override { return "INTEGER PRIMARY KEY"; }
    void LockSchema() override {}

private:
    // SQLITE_OK, SQLITE_DONE or the constraint's code; throws on any other failure.
    int Run(const std::string& sql, const std::vector<std::string>& params, Rows* rows);
    sqlite3* _db = nullptr;
};
