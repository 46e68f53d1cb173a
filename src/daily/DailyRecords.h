#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "daily/DailyResult.h"

namespace engine {
class SavedIntegers;
}  // namespace engine

// The daily's own books in the saved store, apart from the campaign's statistics, under
// keys of their own (all beginning with "daily"): the one counted attempt a day, the last
// result, the days played and won, and the streak.
//
// A day is counted only once and only after the last day counted: starting its deal counts
// it, and a clock set back to an earlier day finds nothing to count (it may still be played,
// uncounted) and takes nothing from the streak or the statistics.
//
// The streak is the days won in a row: a win the day after the last win adds one, a win
// after a day missed starts over at one, a loss ends it. Until a day is missed it stands:
// shown on the day of the last win and the day after; from the second day without a daily
// it reads 0 (the best streak keeps what it reached).
class DailyRecords {
public:
    static constexpr const char* kAttemptDay = "dailyattemptday";
    static constexpr const char* kResultDay = "dailyresultday";
    static constexpr const char* kPlayed = "dailyplayed";
    static constexpr const char* kWon = "dailywon";
    static constexpr const char* kStreak = "dailystreak";
    static constexpr const char* kBestStreak = "dailybeststreak";
    static constexpr const char* kLastWonDay = "dailylastwonday";

    explicit DailyRecords(engine::SavedIntegers& saved) : _saved(saved) {}

    enum class Day {
        Open,        // not played yet: the next start counts
        InProgress,  // its counted attempt has begun and not ended
        Played,      // its counted attempt has ended (LastResult)
        Behind,      // before the last day counted: the clock was set back
    };
    Day StateOf(int32_t day) const;
    // Counts the day's attempt; false when the day cannot be counted (played, begun, behind).
    bool StartAttempt(int32_t day);
    // The day of a counted attempt begun and not ended, if any.
    std::optional<int32_t> AttemptInProgress() const;
    // Ends the attempt of `day` begun with StartAttempt; false (and nothing saved) otherwise.
    bool Finish(int32_t day, const DailyResult& result);
    std::optional<DailyResult> LastResult() const;
    // The counted result of `day` (date, outcome, words and cards; no rows), kept for every
    // day counted so the archive can say how each went; nothing for a day never counted.
    std::optional<DailyResult> ResultOn(int32_t day) const;
    static std::string DayKey(int32_t day);  // "dailyday<day>"
    // An attempt begun and never ended where its level could not come back (its record
    // lost or damaged): it ends lost, so the day is not open to a second try.
    void GiveUpUnfinished();

    struct Stats {
        int played = 0;
        int won = 0;
        int streak = 0;  // as it stands on the day asked about
        int bestStreak = 0;
    };
    Stats StatsOn(int32_t today) const;

private:
    int32_t Read(const char* key) const;
    engine::SavedIntegers& _saved;
};
