#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The player's statistics over every level played, kept in the saved store beside the
// progress under keys of their own (the progress keys are GameData's and stay as they are).
// A level counts once: won when its target is reached, lost when the player gives it up on
// the game-over screen (extra cards bought there continue the same level).
class PlayerStatistics {
public:
    PlayerStatistics() = delete;

    static constexpr const char* LEVELS_WON_KEY = "statslevelswonkey";
    static constexpr const char* LEVELS_LOST_KEY = "statslevelslostkey";
    static constexpr const char* WIN_STREAK_KEY = "statswinstreakkey";
    static constexpr const char* BEST_STREAK_KEY = "statsbeststreakkey";
    static constexpr const char* WORDS_COLLECTED_KEY = "statswordscollectedkey";
    static constexpr const char* BEST_LEVEL_SCORE_KEY = "statsbestlevelscorekey";
    static constexpr const char* COINS_EARNED_KEY = "statscoinsearnedkey";
    // The longest words, longest first: entry i is held in two integers, the keys
    // "statslongword<i>key" (letters 1 to 6) and "statslongword<i>restkey" (letters 7 to 12).
    static constexpr size_t kLongestWordsKept = 10;
    static constexpr size_t kLettersPerInteger = 6;
    static constexpr size_t kLongestStorableWord = 2 * kLettersPerInteger;

    static int32_t LevelsWon();
    static int32_t LevelsLost();
    static int32_t WinStreak();
    static int32_t BestStreak();
    static int32_t WordsCollected();
    static int32_t BestLevelScore();
    static int32_t CoinsEarned();
    // Up to ten distinct collected words, longest first; of equal length, the earlier found.
    static std::vector<std::string> LongestWords();
    // The longest collected word, or empty before the first.
    static std::string LongestWord();

    // A won level: its collected words (repeats included) and the points it earned, which
    // are also the coins it earned. All of it lands in one transaction, joining the
    // caller's when there is one.
    static void RecordWin(const std::vector<std::string>& words, int64_t points);
    // A lost level and the words collected in it, in one transaction.
    static void RecordLoss(const std::vector<std::string>& words);

    // A word of lower-case letters a to z, at most twelve, packed five bits a letter, six
    // letters an integer, first letter lowest (a = 1 ... z = 26, 0 ends the word). Nothing
    // for a word that cannot be packed so.
    static std::optional<std::array<int32_t, 2>> EncodeWord(const std::string& word);
    // The word back; nothing for values no word packs to (a damaged save).
    static std::optional<std::string> DecodeWord(std::array<int32_t, 2> packed);

    static std::string LongWordKey(size_t index);
    static std::string LongWordRestKey(size_t index);

private:
    static void RecordWords(const std::vector<std::string>& words);
    static void SaveLongestWords(const std::vector<std::string>& words);
};
