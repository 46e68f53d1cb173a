#pragma once
#include <optional>
#include <string>
#include <vector>

// Replaying a campaign level already won, for practice: it moves nothing of the campaign
// (no level finished, no coins earned or spent, no rank, no statistics, no leaderboard);
// jokers, undo and extra cards cost coins, so practice offers none. A win keeps the best
// cards left per level in the saved progress, under "practicebest<level>".
class LevelPractice {
public:
    LevelPractice() = delete;

    struct Result {
        int level = 0;
        bool won = false;
        int cardsLeft = 0;
        int stars = 0;  // 0 for a loss
        bool newBest = false;
    };

    // The next level scene built replays this level (each world's own).
    static void PlayNext(int level);
    static std::optional<int> TakeNext();
    static const std::optional<int>& PeekNext();
    static void SetLastResult(const Result& result);
    static const std::optional<Result>& LastResult();

    // The levels the player has won, first to last: the ones a level select offers.
    static std::vector<int> WonLevels();
    static std::string BestKey(int level);
    // The most cards left of a practice win, if any.
    static std::optional<int> BestCardsLeft(int level);
    // Keeps the win's cards left when better than the best so far; true when kept.
    static bool KeepIfBetter(int level, int cardsLeft);
};
