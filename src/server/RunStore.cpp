/*
 * Keeps tickets and runs in SQL tables and works out ranks from a table of how many runs share
 * each key. The public operations here take the mutex and hold it to their end, while RankOfKey,
 * Lines and InTransaction expect it held already, as it cannot be locked twice. A run and its
 * count must change in one transaction, as in AddRun and DeletePlayer, or the ranks drift from the
 * runs. Top and Around pick rows in board order, and Lines then adds the ranks.
 */
#include "server/RunStore.h"

#include <algorithm>
#include <map>

namespace {

// ResultOf and Lines read these columns by position (name is 0, rank_key is 6), so a new column
// belongs at the end. The trailing space lets callers append their WHERE.
const char* const kSelectLine = "SELECT name, won, words, cards_left, jokers, score, rank_key, id FROM runs ";

RunResult ResultOf(const Database::Row& row) {
    RunResult r;
    r.won = row[1] == "1";
    r.words = std::stoi(row[2]);
    r.cardsLeft = std::stoi(row[3]);
    r.jokers = std::stoi(row[4]);
    r.score = std::stoll(row[5]);
    return r;
}

// SUM over no rows still returns one row, so an empty cell has to count as 0 just as a missing row
// does.
int64_t Integer(const Database::Rows& rows) {
    return rows.empty() || rows[0].empty() || rows[0][0].empty() ? 0 : std::stoll(rows[0][0]);
}

}  // namespace

RunStore::RunStore(std::unique_ptr<Database> db) : _db(std::move(db)) { MakeSchema(); }

// Commits whenever f returns, even if it returns false; only an exception rolls back. Transactions
// are not nested here, so f must not call another method that opens one.
template <typename F>
auto RunStore::InTransaction(F&& f) {
    _db->Begin();
    try {
        if constexpr (std::is_void_v<decltype(f())>) {
            f();
            _db->Commit();
        } else {
            auto result = f();
            _db->Commit();
            return result;
        }
    } catch (...) {
        // A DatabaseError from the rollback is dropped so that the caller gets the exception that
        // made f or the commit fail.
        try {
            _db->Rollback();
        } catch (const DatabaseError&) {
        }
        throw;
    }
}

void RunStore::MakeSchema() {
    std::lock_guard lock(_mutex);
    const std::string id = _db->RowIdType();
    InTransaction([&] {
        _db->LockSchema();
        _db->Query("CREATE TABLE IF NOT EXISTS tickets (ticket TEXT PRIMARY KEY, day TEXT NOT NULL, "
                   "issued BIGINT NOT NULL)");
        _db->Query("CREATE INDEX IF NOT EXISTS tickets_issued ON tickets (issued)");
        _db->Query("CREATE TABLE IF NOT EXISTS runs (id " + id +
                   ", day TEXT NOT NULL, install TEXT NOT NULL, name TEXT NOT NULL, "
                   "won INTEGER NOT NULL, words INTEGER NOT NULL, cards_left INTEGER NOT NULL, "
                   "jokers INTEGER NOT NULL, score BIGINT NOT NULL, rank_key BIGINT NOT NULL, UNIQUE (day, install))");
        // The board's order is rank key down and id up, a mixed order; so are its neighbours'
        // reads (the next keys up with the latest ids first). This one index walked either
        // way serves them all without a sort.
        _db->Query("CREATE INDEX IF NOT EXISTS runs_board ON runs (day, rank_key, id DESC)");
        // Serves the lookup by name in Around.
        _db->Query("CREATE INDEX IF NOT EXISTS runs_name ON runs (day, name, rank_key)");
        // The unique key on (day, install) starts with the day, so DeletePlayer, which knows only
        // the install, needs an index of its own.
        _db->Query("CREATE INDEX IF NOT EXISTS runs_install ON runs (install)");
        _db->Query("CREATE TABLE IF NOT EXISTS board_counts (day TEXT NOT NULL, rank_key BIGINT NOT NULL, "
                   "runs BIGINT NOT NULL, PRIMARY KEY (day, rank_key))");
    });
}

void RunStore::AddTicket(const std::string& ticket, const std::string& date, int64_t issuedAt) {
    std::lock_guard lock(_mutex);
    _db->Query("INSERT INTO tickets (ticket, day, issued) VALUES ($1, $2, $3)", {ticket, date, std::to_string(issuedAt)});
}

std::optional<std::string> RunStore::TakeTicket(const std::string& ticket) {
    std::lock_guard lock(_mutex);
    // No transaction spans this and the caller's later work, so a run refused afterwards does not
    // bring the ticket back.
    const Database::Rows rows = _db->Query("DELETE FROM tickets WHERE ticket = $1 RETURNING day", {ticket});
    if (rows.empty()) return std::nullopt;
    return rows[0][0];
}

void RunStore::DropTicketsIssuedBefore(int64_t time) {
    std::lock_guard lock(_mutex);
    _db->Query("DELETE FROM tickets WHERE issued < $1", {std::to_string(time)});
}

// The answer may be out of date by the time a run is added; AddRun decides for itself through the
// unique constraint.
bool RunStore::HasRun(const std::string& date, const std::string& install) {
    std::lock_guard lock(_mutex);
    return !_db->Query("SELECT 1 FROM runs WHERE day = $1 AND install = $2", {date, install}).empty();
}

bool RunStore::AddRun(const std::string& date, const std::string& install, const std::string& name,
                      const RunResult& run) {
    std::lock_guard lock(_mutex);
    const std::string key = std::to_string(run.RankKey());
    return InTransaction([&] {
        const Database::Rows added = _db->Query(
            "INSERT INTO runs (day, install, name, won, words, cards_left, jokers, score, rank_key) "
            "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9) ON CONFLICT (day, install) DO NOTHING RETURNING id",
            {date, install, name, run.won ? "1" : "0", std::to_string(run.words), std::to_string(run.cardsLeft),
             std::to_string(run.jokers), std::to_string(run.score), key});
        // A duplicate returns no id. Leaving here keeps board_counts from counting a run that was
        // not stored.
        if (added.empty()) return false;
        // The first run on a key creates its row with 1; each later one adds 1 to it.
        _db->Query("INSERT INTO board_counts (day, rank_key, runs) VALUES ($1, $2, 1) "
                   "ON CONFLICT (day, rank_key) DO UPDATE SET runs = board_counts.runs + 1",
                   {date, key});
        return true;
    });
}

// With 3 runs on key 900 and 2 on key 700, key 700 ranks 1 + 3 = 4. So would key 800, as the key
// itself need not be on the board.
int64_t RunStore::RankOfKey(const std::string& date, const std::string& key) {
    return 1 + Integer(_db->Query("SELECT SUM(runs) FROM board_counts WHERE day = $1 AND rank_key > $2", {date, key}));
}

int64_t RunStore::RankOf(const std::string& date, const RunResult& run) {
    std::lock_guard lock(_mutex);
    return RankOfKey(date, std::to_string(run.RankKey()));
}

int64_t RunStore::RunsOn(const std::string& date) {
    std::lock_guard lock(_mutex);
    return Integer(_db->Query("SELECT SUM(runs) FROM board_counts WHERE day = $1", {date}));
}

// The ranks of the lines' keys from one read of the day's counts, from the top key down to
// the lowest key among them: each key's rank is one more than the runs of the keys above it.
std::vector<BoardLine> RunStore::Lines(const Database::Rows& rows, const std::string& date) {
    if (rows.empty()) return {};
    // Kept as long long, the type std::stoll returns, because std::min needs both arguments to be
    // of one type and int64_t may be another.
    long long lowest = std::stoll(rows[0][6]);
    for (const Database::Row& row : rows) lowest = std::min(lowest, std::stoll(row[6]));
    std::map<long long, int64_t> rankOfKey;
    int64_t above = 0;
    for (const Database::Row& count : _db->Query(
             "SELECT rank_key, runs FROM board_counts WHERE day = $1 AND rank_key >= $2 ORDER BY rank_key DESC",
             {date, std::to_string(lowest)})) {
        // Counts of 3, 2 and 1 from the top key down give ranks 1, 4 and 6: `above` grows only
        // after the key's own rank is set, so tied runs share it.
        rankOfKey[std::stoll(count[0])] = above + 1;
        above += std::stoll(count[1]);
    }
    std::vector<BoardLine> lines;
    // A key without a count row would come out as rank 0, so this relies on every stored run being
    // counted.
    for (const Database::Row& row : rows) lines.push_back({rankOfKey[std::stoll(row[6])], row[0], ResultOf(row)});
    return lines;
}

std::vector<BoardLine> RunStore::Top(const std::string& date, int limit) {
    std::lock_guard lock(_mutex);
    return Lines(_db->Query(std::string(kSelectLine) + "WHERE day = $1 ORDER BY rank_key DESC, id LIMIT $2",
                            {date, std::to_string(limit)}),
                 date);
}

std::vector<BoardLine> RunStore::Around(const std::string& date, const std::string& name, int reach) {
    std::lock_guard lock(_mutex);
    // Several installs may use one name on a day; the highest key wins, then the lowest id.
    const Database::Rows own = _db->Query(
        "SELECT rank_key, id FROM runs WHERE day = $1 AND name = $2 ORDER BY rank_key DESC, id LIMIT 1", {date, name});
    if (own.empty()) return {};
    const std::string key = own[0][0], id = own[0][1], n = std::to_string(reach);
    // The board's order is rank key down, then id up. Each side is read as two index ranges,
    // the runs tied with this one and the runs past its key, so that neither scans the day.
    Database::Rows above = _db->Query(std::string(kSelectLine) +
                                          "WHERE day = $1 AND rank_key = $2 AND id < $3 ORDER BY id DESC LIMIT $4",
                                      {date, key, id, n});
    if (above.size() < static_cast<size_t>(reach)) {
        const Database::Rows more = _db->Query(
            std::string(kSelectLine) + "WHERE day = $1 AND rank_key > $2 ORDER BY rank_key, id DESC LIMIT $3",
            {date, key, std::to_string(reach - static_cast<int>(above.size()))});
        above.insert(above.end(), more.begin(), more.end());
    }
    // Nearest first is the board's order backwards, so this side is turned round; the side below
    // already comes in board order.
    Database::Rows board(above.rbegin(), above.rend());
    // The first query fetched only the key and id; this one gets the columns Lines needs.
    const Database::Rows self = _db->Query(std::string(kSelectLine) + "WHERE id = $1", {id});
    board.insert(board.end(), self.begin(), self.end());
    Database::Rows below = _db->Query(std::string(kSelectLine) +
                                          "WHERE day = $1 AND rank_key = $2 AND id > $3 ORDER BY id LIMIT $4",
                                      {date, key, id, n});
    if (below.size() < static_cast<size_t>(reach)) {
        const Database::Rows more = _db->Query(
            std::string(kSelectLine) + "WHERE day = $1 AND rank_key < $2 ORDER BY rank_key DESC, id LIMIT $3",
            {date, key, std::to_string(reach - static_cast<int>(below.size()))});
        below.insert(below.end(), more.begin(), more.end());
    }
    board.insert(board.end(), below.begin(), below.end());
    return Lines(board, date);
}

int RunStore::DeletePlayer(const std::string& install) {
    std::lock_guard lock(_mutex);
    return InTransaction([&] {
        // Covers every day the install played. Each returned row holds day and rank_key in the
        // order $1 and $2 expect, so it is passed on whole as the parameters below.
        const Database::Rows gone = _db->Query("DELETE FROM runs WHERE install = $1 RETURNING day, rank_key", {install});
        for (const Database::Row& run : gone) {
            _db->Query("UPDATE board_counts SET runs = runs - 1 WHERE day = $1 AND rank_key = $2", run);
            // A key whose last run is gone loses its row, so the table holds only keys in use.
            _db->Query("DELETE FROM board_counts WHERE day = $1 AND rank_key = $2 AND runs <= 0", run);
        }
        return static_cast<int>(gone.size());
    });
}
