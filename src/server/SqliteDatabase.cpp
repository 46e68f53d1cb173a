/*
 * Runs SQL with string parameters on one SQLite connection and hands every column back as text.
 * Query goes through the private Run, which prepares, binds, steps and finalizes a fresh statement
 * on each call. The connection is opened without SQLite's own mutex, so two threads must not use
 * it at once.
 */
#include "server/SqliteDatabase.h"

#include <sqlite3.h>

namespace {

// Finalizes on each way out of Run, throws included; a null statement is a no-op.
struct Statement {
    sqlite3_stmt* s = nullptr;
    ~Statement() { sqlite3_finalize(s); }
};

}  // namespace

SqliteDatabase::SqliteDatabase(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // The message belongs to the handle, so it is copied before the close. The destructor does
        // not run when a constructor throws.
        const std::string why = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        throw DatabaseError("cannot open " + path + ": " + why);
    }
    sqlite3_busy_timeout(_db, 5000);
    Query("PRAGMA journal_mode=WAL", {});
    Query("PRAGMA synchronous=NORMAL", {});
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close(_db); }

int SqliteDatabase::Run(const std::string& sql, const std::vector<std::string>& params, Rows* rows) {
    Statement st;
    if (sqlite3_prepare_v2(_db, sql.c_str(), static_cast<int>(sql.size()), &st.s, nullptr) != SQLITE_OK)
        throw DatabaseError(sqlite3_errmsg(_db));
    for (size_t i = 0; i < params.size(); ++i) {
        // params[0] binds to $1; a name the SQL does not use gives index 0 and is skipped.
        const std::string name = std::string("$").append(std::to_string(i + 1));
        const int at = sqlite3_bind_parameter_index(st.s, name.c_str());
        if (at > 0) sqlite3_bind_text(st.s, at, params[i].data(), static_cast<int>(params[i].size()), SQLITE_TRANSIENT);
    }
    for (;;) {
        const int rc = sqlite3_step(st.s);
        if (rc == SQLITE_DONE) return rc;
        if (rc == SQLITE_CONSTRAINT) return rc;
        if (rc != SQLITE_ROW) throw DatabaseError(sqlite3_errmsg(_db));
        if (!rows) continue;
        Row row;
        for (int c = 0; c < sqlite3_column_count(st.s); ++c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st.s, c));
            // NULL and empty text both arrive as an empty string.
            row.emplace_back(text ? text : "");
        }
        rows->push_back(std::move(row));
    }
}

Database::Rows SqliteDatabase::Query(const std::string& sql, const std::vector<std::string>& params) {
    Rows rows;
    if (Run(sql, params, &rows) == SQLITE_CONSTRAINT) throw DatabaseError(sqlite3_errmsg(_db));
    return rows;
}
