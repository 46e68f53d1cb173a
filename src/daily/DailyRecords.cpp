/*
 * Keeps the daily's books as integers in the saved store. StartAttempt writes the attempt day and
 * Finish the result day; while the two differ, an attempt is in progress. Finish accepts only that
 * attempt, and GiveUpUnfinished ends it through Finish as a loss. The object caches nothing, so
 * each question is answered from the store as it is now.
 */
#include "daily/DailyRecords.h"

#include <algorithm>
#include <limits>

#include "daily/DailyDate.h"
#include "engine/Services.h"

namespace {
constexpr const char* kResultWon = "dailyresultwon";
constexpr const char* kResultWords = "dailyresultwords";
constexpr const char* kResultTarget = "dailyresulttarget";
constexpr const char* kResultCards = "dailyresultcards";
constexpr const char* kResultJokers = "dailyresultjokers";
constexpr const char* kResultRows = "dailyresultrows";  // a bit a row, the top row lowest
constexpr const char* kResultRowCount = "dailyresultrowcount";
constexpr int kMostRows = 32;
// Stored attempt days are clamped to 0 or more when read, so this value cannot be mistaken for
// one.
constexpr int32_t kNoDay = std::numeric_limits<int32_t>::min();

// A day's counted result in one integer: a byte each for words, the target, cards left and
// jokers, and a bit for won. Counts past a byte are kept as 255.
constexpr int64_t kByte = 255;
int64_t Packed(int64_t v) { return std::clamp<int64_t>(v, 0, kByte); }
// A win with 6 of 6 words, 4 cards left and no jokers becomes 1<<32 | 6<<24 | 6<<16 | 4<<8.
// Clamping each count to a byte keeps it out of its neighbour's bits. ResultOn unpacks the same
// layout, so the two must change together.
int64_t PackDay(const DailyResult& r) {
    return (r.won ? int64_t{1} << 32 : 0) | Packed(r.words) << 24 | Packed(r.targetWords) << 16 |
           Packed(r.cardsLeft) << 8 | Packed(r.jokersUsed);
}
}  // namespace

std::string DailyRecords::DayKey(int32_t day) { return "dailyday" + std::to_string(day); }

std::optional<DailyResult> DailyRecords::ResultOn(int32_t day) const {
    const std::string key = DayKey(day);
    // A loss with all counts at zero packs to 0, the same as the default below, so only the key's
    // presence tells it from a day never counted.
    if (!_saved.Has(key)) return std::nullopt;
    const int64_t v = _saved.Get(key, 0);
    DailyResult r;
    r.date = DailyDate::Text(day);
    r.won = ((v >> 32) & 1) != 0;
    r.words = static_cast<int>((v >> 24) & kByte);
    r.targetWords = static_cast<int>((v >> 16) & kByte);
    r.cardsLeft = static_cast<int>((v >> 8) & kByte);
    r.jokersUsed = static_cast<int>(v & kByte);
    return r;
}

int32_t DailyRecords::Read(const char* key) const {
    const int64_t v = _saved.Get(key, 0);
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, std::numeric_limits<int32_t>::max()));
}

// The day of the last counted attempt; none before the first.
static int32_t AttemptDay(engine::SavedIntegers& saved) {
    if (!saved.Has(DailyRecords::kAttemptDay)) return kNoDay;
    return static_cast<int32_t>(std::clamp<int64_t>(saved.Get(DailyRecords::kAttemptDay, 0), 0, INT32_MAX));
}

std::optional<int32_t> DailyRecords::AttemptInProgress() const {
    const int32_t attempt = AttemptDay(_saved);
    if (attempt == kNoDay) return std::nullopt;
    // The attempt is over once the saved result carries its day; a result from an earlier day
    // leaves it in progress.
    if (_saved.Has(kResultDay) && _saved.Get(kResultDay, 0) == attempt) return std::nullopt;
    return attempt;
}

DailyRecords::Day DailyRecords::StateOf(int32_t day) const {
    const int32_t attempt = AttemptDay(_saved);
    if (attempt == kNoDay || day > attempt) return Day::Open;
    if (day < attempt) return Day::Behind;
    return AttemptInProgress() ? Day::InProgress : Day::Played;
}

bool DailyRecords::StartAttempt(int32_t day) {
    if (StateOf(day) != Day::Open) return false;
    engine::SaveTransaction transaction(_saved);
    _saved.Set(kAttemptDay, day);
    // Played goes up at the start, so an attempt that is left unfinished still weighs on the win
    // percentage.
    _saved.Set(kPlayed, int64_t{Read(kPlayed)} + 1);
    transaction.Commit();
    return true;
}

bool DailyRecords::Finish(int32_t day, const DailyResult& r) {
    // An empty optional is unequal to any day, so this also refuses when no attempt is in
    // progress.
    if (AttemptInProgress() != day) return false;
    int64_t rowBits = 0;
    // Rows past the 32nd are dropped. Rows done, short, done give bits 101, which is 5.
    const int rows = std::min(static_cast<int>(r.rows.size()), kMostRows);
    for (int i = 0; i < rows; ++i)
        if (r.rows[static_cast<size_t>(i)]) rowBits |= int64_t{1} << i;
    // The result, the streak and the counts land together, so a kill between them can
    // neither count a day twice nor leave a result without its streak.
    engine::SaveTransaction transaction(_saved);
    _saved.Set(kResultWon, r.won ? 1 : 0);
    _saved.Set(kResultWords, r.words);
    _saved.Set(kResultTarget, r.targetWords);
    _saved.Set(kResultCards, r.cardsLeft);
    _saved.Set(kResultJokers, r.jokersUsed);
    _saved.Set(kResultRows, rowBits);
    _saved.Set(kResultRowCount, rows);
    if (r.won) {
        // With a streak of 2 whose last win was day 20819, a win on day 20820 makes it 3, while a
        // win on day 20821 starts again at 1.
        const bool following = _saved.Has(kLastWonDay) && _saved.Get(kLastWonDay, 0) == int64_t{day} - 1;
        const int32_t streak = following ? Read(kStreak) + 1 : 1;
        _saved.Set(kStreak, streak);
        _saved.Set(kBestStreak, std::max(streak, Read(kBestStreak)));
        _saved.Set(kLastWonDay, day);
        _saved.Set(kWon, int64_t{Read(kWon)} + 1);
    } else {
        // The last won day is left alone: the next win comes at least two days after it and so
        // starts a new streak at 1.
        _saved.Set(kStreak, 0);
    }
    // Matching the attempt day is what turns the day from InProgress to Played.
    _saved.Set(kResultDay, day);
    _saved.Set(DayKey(day), PackDay(r));
    transaction.Commit();
    return true;
}

void DailyRecords::GiveUpUnfinished() {
    const std::optional<int32_t> day = AttemptInProgress();
    if (!day) return;
    // The defaults stand for the loss: not won, no words and no rows.
    DailyResult lost;
    lost.date = DailyDate::Text(*day);
    Finish(*day, lost);
}

std::optional<DailyResult> DailyRecords::LastResult() const {
    if (!_saved.Has(kResultDay)) return std::nullopt;
    DailyResult r;
    r.date = DailyDate::Text(Read(kResultDay));
    r.won = _saved.Get(kResultWon, 0) == 1;
    r.words = Read(kResultWords);
    r.targetWords = Read(kResultTarget);
    r.cardsLeft = Read(kResultCards);
    r.jokersUsed = Read(kResultJokers);
    const int64_t bits = _saved.Get(kResultRows, 0);
    // Short rows are zero bits, so the count is needed to restore them: bits 1 with a count of 3
    // means one done row and two short ones.
    const int rows = std::min(Read(kResultRowCount), kMostRows);
    for (int i = 0; i < rows; ++i) r.rows.push_back(((bits >> i) & 1) != 0);
    return r;
}

DailyRecords::Stats DailyRecords::StatsOn(int32_t today) const {
    Stats s;
    s.played = Read(kPlayed);
    s.won = Read(kWon);
    s.bestStreak = Read(kBestStreak);
    // A last win on day 20819 still shows its streak on day 20820 and reads 0 from day 20821. The
    // stored streak is not changed here.
    const bool standing = _saved.Has(kLastWonDay) && int64_t{today} <= _saved.Get(kLastWonDay, 0) + 1;
    s.streak = standing ? Read(kStreak) : 0;
    return s;
}
