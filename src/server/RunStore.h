#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/Database.h"
#include "server/RunResult.h"

// The boards and the tickets, all kept in the database, so that any number of servers on one
// database give the same answers: a ticket is taken by deleting it (only one taker gets it),
// a run is counted once per install and day by a unique constraint, and each day keeps how
// many runs share each rank key (board_counts), updated in the run's own transaction, so a
// rank is a sum over a few rows rather than a count over every run of the day.
class RunStore {
public:
    explicit RunStore(std::unique_ptr<Database> db);

    void AddTicket(const std::string& ticket, const std::string& date, int64_t issuedAt);
    // The ticket's day, once; nothing for a ticket never given or already taken.
    std::optional<std::string> TakeTicket(const std::string& ticket);
    // Tickets older than the time given are no use to anyone (their day has passed).
    void DropTicketsIssuedBefore(int64_t time);

    bool HasRun(const std::string& date, const std::string& install);
    // False when this install has a run of that day counted already.
    bool AddRun(const std::string& date, const std::string& install, const std::string& name, const RunResult& run);
    // One more than the runs of the day that rank above this result.
    int64_t RankOf(const std::string& date, const RunResult& run);
    int64_t RunsOn(const std::string& date);
    std::vector<BoardLine> Top(const std::string& date, int limit);
    // The best run of that name on the day with up to `reach` runs on either side; empty
    // when the name has no run that day.
    std::vector<BoardLine> Around(const std::string& date, const std::string& name, int reach);
    // The runs deleted.
    int DeletePlayer(const std::string& install);

    Database& Db() { return *_db; }

private:
    void MakeSchema();
    int64_t RankOfKey(const std::string& date, const std::string& key);
    std::vector<BoardLine> Lines(const Database::Rows& rows, const std::string& date);
    template <typename F>
    auto InTransaction(F&& f);

    std::unique_ptr<Database> _db;
    std::mutex _mutex;  // one connection a process, one statement at a time on it
};
