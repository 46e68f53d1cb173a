#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// One connection to the server's database, SQLite or PostgreSQL, for statements written once
// for both: parameters are $1, $2... and every value goes in and comes out as text. A failed
// statement throws DatabaseError.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Database {
public:
    using Row = std::vector<std::string>;
    using Rows = std::vector<Row>;

    virtual ~Database() = default;
    // "sqlite:PATH" or "postgresql://..." (any libpq connection URI).
    static std::unique_ptr<Database> Open(const std::string& url);

    virtual Rows Query(const std::string& sql, const std::vector<std::string>& params = {}) = 0;
    // A write transaction; SQLite takes its lock at the start, so two processes on one file
    // wait for each other instead of failing mid-way.
    virtual void Begin() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
    // The column type of a row id made by the database.
    virtual const char* RowIdType() const = 0;
    // Held while the schema is made, so that servers starting together make it once.
    virtual void LockSchema() = 0;
};
