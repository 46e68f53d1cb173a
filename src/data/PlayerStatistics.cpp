/*
 * Keeps running counts and a short list of the longest words as integers in the saved store.
 * Recording a level opens one transaction, updates the counts through AddTo and RaiseTo, then
 * passes the words on to the word list. Counts are read through ReadCount, which resets negative
 * ones first, and are written with saturation. Words are packed into two integers by EncodeWord,
 * and LongestWords rebuilds the list from them on each call, so nothing is cached between calls.
 */
#include "data/PlayerStatistics.h"

#include <algorithm>
#include <limits>

#include "data/GameData.h"
#include "engine/Engine.h"

namespace {

// Five bits hold 0 to 31, but letters use only 1 to 26, so a damaged value can contain 27 to 31,
// which Unpack refuses.
constexpr int kBitsPerLetter = 5;
constexpr int32_t kLetterMask = (1 << kBitsPerLetter) - 1;
constexpr int32_t kLettersInAlphabet = 26;

// As GameData reads its integers: a value from outside the 32-bit range is clamped.
int32_t ReadInt(const std::string& key) {
    const int64_t v = engine::Saved().Get(key, 0);
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
void WriteInt(const std::string& key, int32_t value) { engine::Saved().Set(key, value); }

// The counts: none of them can fall below zero in play.
constexpr const char* kCounts[] = {PlayerStatistics::LEVELS_WON_KEY,       PlayerStatistics::LEVELS_LOST_KEY,
                                   PlayerStatistics::WIN_STREAK_KEY,       PlayerStatistics::BEST_STREAK_KEY,
                                   PlayerStatistics::WORDS_COLLECTED_KEY,  PlayerStatistics::BEST_LEVEL_SCORE_KEY,
                                   PlayerStatistics::COINS_EARNED_KEY};

// A count below zero comes from an edited or damaged save: every such count is set to zero,
// said in one warning, and the store is mended so that the warning is not repeated.
void MendNegativeCounts() {
    std::string keys;
    engine::SaveTransaction transaction(engine::Saved());
    for (const char* key : kCounts) {
        if (ReadInt(key) >= 0) continue;
        // The old value must go into the message before the next line overwrites it; a streak of
        // -3 is listed as "statswinstreakkey (-3)".
        keys += (keys.empty() ? "" : ", ") + std::string(key) + " (" + std::to_string(ReadInt(key)) + ")";
        WriteInt(key, 0);
    }
    transaction.Commit();
    engine::Log().Warning("saved statistics below zero read as zero: " + keys);
}

// One negative count sets off the mending of the whole table, so later reads of the other counts
// find them already at zero and give no second warning.
int32_t ReadCount(const char* key) {
    const int32_t v = ReadInt(key);
    if (v >= 0) return v;
    MendNegativeCounts();
    return 0;
}

void AddTo(const char* key, int64_t amount) { WriteInt(key, GameData::SaturatingAdd(ReadCount(key), amount)); }
// The comparison is made in 64 bits and the store is touched only for a new best. Adding to 0
// clamps a value beyond the 32-bit range to its limit.
void RaiseTo(const char* key, int64_t value) {
    if (value > ReadCount(key)) WriteInt(key, GameData::SaturatingAdd(0, value));
}

// The caller passes at most six letters: they fill 30 bits, so the result is never negative. "cat"
// gives 3 + (1 << 5) + (20 << 10) = 20515, and an empty string gives 0.
int32_t Pack(const std::string& letters) {
    int32_t packed = 0;
    for (size_t i = 0; i < letters.size(); ++i)
        packed |= static_cast<int32_t>(letters[i] - 'a' + 1) << (kBitsPerLetter * static_cast<int>(i));
    return packed;
}

// Appends the letters of one integer; false when it holds no word's letters.
bool Unpack(int32_t packed, std::string& out) {
    if (packed < 0) return false;
    bool ended = false;
    for (size_t i = 0; i < PlayerStatistics::kLettersPerInteger; ++i) {
        const int32_t letter = (packed >> (kBitsPerLetter * static_cast<int>(i))) & kLetterMask;
        if (letter == 0) {
            ended = true;
            continue;
        }
        // A letter after a 0 would mean a gap in the word. Letters read before the refusal stay in
        // the output, so a caller must drop it on false.
        if (ended || letter > kLettersInAlphabet) return false;
        out += static_cast<char>('a' + letter - 1);
    }
    // The six letters cover bits 0 to 29 and the sign was checked above, so this refuses a value
    // with bit 30 set.
    return (packed >> (kBitsPerLetter * static_cast<int>(PlayerStatistics::kLettersPerInteger))) == 0;
}

}  // namespace

int32_t PlayerStatistics::LevelsWon() { return ReadCount(LEVELS_WON_KEY); }
int32_t PlayerStatistics::LevelsLost() { return ReadCount(LEVELS_LOST_KEY); }
int32_t PlayerStatistics::WinStreak() { return ReadCount(WIN_STREAK_KEY); }
int32_t PlayerStatistics::BestStreak() { return ReadCount(BEST_STREAK_KEY); }
int32_t PlayerStatistics::WordsCollected() { return ReadCount(WORDS_COLLECTED_KEY); }
int32_t PlayerStatistics::BestLevelScore() { return ReadCount(BEST_LEVEL_SCORE_KEY); }
int32_t PlayerStatistics::CoinsEarned() { return ReadCount(COINS_EARNED_KEY); }

std::string PlayerStatistics::LongWordKey(size_t index) { return "statslongword" + std::to_string(index) + "key"; }
std::string PlayerStatistics::LongWordRestKey(size_t index) {
    return "statslongword" + std::to_string(index) + "restkey";
}

std::vector<std::string> PlayerStatistics::LongestWords() {
    std::vector<std::string> words;
    for (size_t i = 0; i < kLongestWordsKept; ++i) {
        // A damaged entry is passed over; the next word found takes its place.
        auto word = DecodeWord({ReadInt(LongWordKey(i)), ReadInt(LongWordRestKey(i))});
        // An unused entry holds two zeros, which decode to an empty word rather than to nothing,
        // so both cases are tested.
        if (word && !word->empty()) words.push_back(*word);
    }
    return words;
}

// The first entry is enough because SaveLongestWords stores the list sorted by length.
std::string PlayerStatistics::LongestWord() {
    auto words = LongestWords();
    return words.empty() ? std::string() : words.front();
}

void PlayerStatistics::RecordWin(const std::vector<std::string>& words, int64_t points) {
    engine::SaveTransaction transaction(engine::Saved());
    AddTo(LEVELS_WON_KEY, 1);
    AddTo(WIN_STREAK_KEY, 1);
    // Has to come after the streak is raised: with streak and best both at 4, this win makes both
    // 5, while the reverse order would leave the best one behind.
    RaiseTo(BEST_STREAK_KEY, WinStreak());
    RaiseTo(BEST_LEVEL_SCORE_KEY, points);
    // A negative score adds nothing, so the total of coins never goes down.
    AddTo(COINS_EARNED_KEY, std::max<int64_t>(points, 0));
    RecordWords(words);
    transaction.Commit();
}

void PlayerStatistics::RecordLoss(const std::vector<std::string>& words) {
    engine::SaveTransaction transaction(engine::Saved());
    AddTo(LEVELS_LOST_KEY, 1);
    // Only the running streak ends here; the best streak keeps its value.
    WriteInt(WIN_STREAK_KEY, 0);
    RecordWords(words);
    transaction.Commit();
}

void PlayerStatistics::RecordWords(const std::vector<std::string>& words) {
    if (words.empty()) return;
    // Counts repeats and words too long to pack, which the list of longest words leaves out.
    AddTo(WORDS_COLLECTED_KEY, static_cast<int64_t>(words.size()));
    SaveLongestWords(words);
}

void PlayerStatistics::SaveLongestWords(const std::vector<std::string>& words) {
    const std::vector<std::string> kept = LongestWords();
    std::vector<std::string> merged = kept;
    for (const std::string& word : words)
        if (EncodeWord(word) && std::find(merged.begin(), merged.end(), word) == merged.end()) merged.push_back(word);
    // Stable, so of words of one length the one found first stays ahead.
    std::stable_sort(merged.begin(), merged.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    if (merged.size() > kLongestWordsKept) merged.resize(kLongestWordsKept);
    // With ten words kept, the shortest of five letters, a new five-letter word sorts last and is
    // cut off again, so the list is unchanged and nothing is written.
    if (merged == kept) return;
    for (size_t i = 0; i < kLongestWordsKept; ++i) {
        // Every merged word can be packed: new ones were tested above, and kept ones came out of
        // DecodeWord. Entries past the end are written as zeros, which clears whatever they held.
        const auto packed = i < merged.size() ? *EncodeWord(merged[i]) : std::array<int32_t, 2>{0, 0};
        WriteInt(LongWordKey(i), packed[0]);
        WriteInt(LongWordRestKey(i), packed[1]);
    }
}

std::optional<std::array<int32_t, 2>> PlayerStatistics::EncodeWord(const std::string& word) {
    if (word.empty() || word.size() > kLongestStorableWord) return std::nullopt;
    for (char c : word)
        if (c < 'a' || c > 'z') return std::nullopt;
    const std::string head = word.substr(0, kLettersPerInteger);
    const std::string rest = word.size() > kLettersPerInteger ? word.substr(kLettersPerInteger) : std::string();
    // "planets" becomes "planet" and "s", so the second integer is 19; a word of six letters or
    // fewer leaves it 0.
    return std::array<int32_t, 2>{Pack(head), Pack(rest)};
}

std::optional<std::string> PlayerStatistics::DecodeWord(std::array<int32_t, 2> packed) {
    std::string word;
    if (!Unpack(packed[0], word)) return std::nullopt;
    // Letters after the end of the first six would be a gap in the word.
    if (packed[1] != 0 && word.size() < kLettersPerInteger) return std::nullopt;
    // Appends to the same string, so the letters of the second integer follow the first six
    // directly.
    if (!Unpack(packed[1], word)) return std::nullopt;
    return word;
}
