#pragma once
#include <string>

#include "server/Database.h"

struct pg_conn;

// A PostgreSQL database several servers share, through libpq. The connection is opened
// again when it broke (the database restarted).
class PostgresDatabase : public Database {
public:
    explicit PostgresDatabase(const std::string& url);
    ~PostgresDatabase() override;
    PostgresDatabase(const PostgresDatabase&) = delete;
    PostgresDatabase& operator=(const PostgresDatabase&) = delete;

    Rows Query(const std::string& sql, const std::vector<std::string>& params) override;
    void Begin() override { Query("BEGIN", {}); }
    void Commit() override { Query("COMMIT", {}); }
    void Rollback() override { Query("ROLLBACK", {}); }
    const char* RowIdType() const override { return "BIGSERIAL PRIMARY KEY"; }
    void LockSchema() override;

    // COPY ... FROM STDIN with the rows as tab-separated text lines, for bulk loads.
    void CopyIn(const std::string& copySql, const std::string& lines);

private:
    void Connect();
    // Whether the statement broke a unique constraint; throws on any other failure.
    bool Run(const std::string& sql, const std::vector<std::string>& params, Rows* rows);
    std::string _url;
    pg_conn* _db = nullptr;
    bool _inTransaction = false;
};
