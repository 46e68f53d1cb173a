/*
 * Picks the database backend from the start of the URL and hands it back behind the common
 * interface.
 */
#include "server/Database.h"

#include "server/PostgresDatabase.h"
#include "server/SqliteDatabase.h"

std::unique_ptr<Database> Database::Open(const std::string& url) {
    // The bare prefix without a path is refused.
    if (url.rfind("sqlite:", 0) == 0 && url.size() > 7) return std::make_unique<SqliteDatabase>(url.substr(7));
    if (url.rfind("postgresql://", 0) == 0 || url.rfind("postgres://", 0) == 0)
        return std::make_unique<PostgresDatabase>(url);
    throw DatabaseError("a store is sqlite:PATH or postgresql://...: " + url);
}
