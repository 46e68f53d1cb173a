/*
 * Runs statements over a single libpq connection and turns failures into DatabaseError. Query goes
 * through Run, which may reconnect first, and the transaction flag tells Run when it must not.
 * CopyIn talks to the connection directly, without that step.
 */
#include "server/PostgresDatabase.h"

#include <libpq-fe.h>

#include <cstring>

namespace {

// Frees the result on every way out, exceptions included; PQclear accepts null.
struct Result {
    PGresult* r = nullptr;
    ~Result() { PQclear(r); }
};

// PostgreSQL's code for a unique constraint broken.
constexpr const char* kUniqueViolation = "23505";

// Messages from libpq end in a line break and may span several lines.
std::string OneLine(std::string s) {
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

PostgresDatabase::PostgresDatabase(const std::string& url) : _url(url) { Connect(); }

PostgresDatabase::~PostgresDatabase() { PQfinish(_db); }

void PostgresDatabase::Connect() {
    // Drops the old connection before a reconnect; on the first call it is null, which PQfinish
    // accepts.
    PQfinish(_db);
    _db = PQconnectdb(_url.c_str());
    if (PQstatus(_db) != CONNECTION_OK) throw DatabaseError("cannot connect: " + OneLine(PQerrorMessage(_db)));
    Result quiet{PQexec(_db, "SET client_min_messages TO warning")};
}

// The lock lasts until the transaction ends, so this must be called inside one. Every server has
// to use the same number to wait for the others.
void PostgresDatabase::LockSchema() { Query("SELECT pg_advisory_xact_lock(7206)", {}); }

bool PostgresDatabase::Run(const std::string& sql, const std::vector<std::string>& params, Rows* rows) {
    // Outside a transaction a broken connection is opened again once; inside one the
    // transaction is lost with it, and the caller's request fails.
    if (PQstatus(_db) != CONNECTION_OK && !_inTransaction) Connect();
    std::vector<const char*> values;
    // These pointers refer to the caller's strings, which must stay unchanged until the call below
    // returns.
    for (const std::string& p : params) values.push_back(p.c_str());
    Result res{PQexecParams(_db, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(), nullptr,
                            nullptr, 0)};
    const ExecStatusType status = PQresultStatus(res.r);
    if (status == PGRES_FATAL_ERROR) {
        const char* state = PQresultErrorField(res.r, PG_DIAG_SQLSTATE);
        // Reported by return value, apart from other failures. Within a transaction PostgreSQL
        // then refuses further statements until a rollback.
        if (state && std::strcmp(state, kUniqueViolation) == 0) return true;
        throw DatabaseError(OneLine(PQerrorMessage(_db)));
    }
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) throw DatabaseError(OneLine(PQerrorMessage(_db)));
    if (rows)
        for (int r = 0; r < PQntuples(res.r); ++r) {
            Row row;
            // A NULL column comes out as an empty text, the same as an empty value.
            for (int c = 0; c < PQnfields(res.r); ++c) row.emplace_back(PQgetvalue(res.r, r, c));
            rows->push_back(std::move(row));
        }
    return false;
}

Database::Rows PostgresDatabase::Query(const std::string& sql, const std::vector<std::string>& params) {
    // The flag follows these exact texts, so a transaction started with other wording would go
    // unnoticed and Run might reconnect in the middle of it.
    if (sql == "BEGIN") _inTransaction = true;
    if (sql == "COMMIT" || sql == "ROLLBACK") _inTransaction = false;
    Rows rows;
    if (Run(sql, params, &rows)) throw DatabaseError("a unique constraint was broken");
    return rows;
}

void PostgresDatabase::CopyIn(const std::string& copySql, const std::string& lines) {
    Result start{PQexec(_db, copySql.c_str())};
    if (PQresultStatus(start.r) != PGRES_COPY_IN) throw DatabaseError(OneLine(PQerrorMessage(_db)));
    if (PQputCopyData(_db, lines.data(), static_cast<int>(lines.size())) != 1 || PQputCopyEnd(_db, nullptr) != 1)
        throw DatabaseError(OneLine(PQerrorMessage(_db)));
    // The copy's real outcome, such as a malformed row, arrives only now. The remaining results
    // must be read until null before the connection takes another command.
    Result end{PQgetResult(_db)};
    if (PQresultStatus(end.r) != PGRES_COMMAND_OK) throw DatabaseError(OneLine(PQerrorMessage(_db)));
    while (PGresult* more = PQgetResult(_db)) PQclear(more);
}
