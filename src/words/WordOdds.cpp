#include "words/WordOdds.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "words/WordLists.h"

namespace {
// The deck's mix for cards that are not dealt to help: four in five from the common half.
constexpr double kCommonHalfShare = 0.8;
constexpr double kLeastChance = 0.02;
// The share of dealt cards that continue a word of a row picked among those in need.
constexpr double kHelpingShare = 0.25;

std::string Key(const std::string& letters, int length) { return std::to_string(length) + ':' + letters; }
}  // namespace

WordOdds::WordOdds(const WordLists& lists, const std::string& lettersInRarityOrder) : _lists(lists) {
    const size_t n = lettersInRarityOrder.size();
    const size_t half = n / 2;
    for (size_t i = 0; i < n; ++i) {
        const char c = lettersInRarityOrder[i];
        if (c < 'A' || c > 'Z') continue;
        const double share = i < half ? kCommonHalfShare / double(half) : (1 - kCommonHalfShare) / double(n - half);
        _letterChance[static_cast<size_t>(c - 'A')] = share;
    }
}

bool WordOdds::CompletesWord(const std::string& letters, int length) const {
    return static_cast<int>(letters.size()) == length && _lists.IsWordValid(letters);
}

bool WordOdds::Alive(const std::string& letters, int length) const {
    if (static_cast<int>(letters.size()) >= length) return CompletesWord(letters, length);
    const std::string key = Key(letters, length);
    if (auto it = _alive.find(key); it != _alive.end()) return it->second;
    // The same question the row asks: a candidate of the list the game would pick from.
    const bool common = _lists.CandidateSource(length, length, letters) == WordLists::Source::Common;
    const WordIndex& source = common ? _lists.CommonWords() : _lists.AllWords();
    const bool alive = source.Count(length, length, letters, true) > 0;
    _alive.emplace(key, alive);
    return alive;
}

size_t WordOdds::Completions(const std::string& letters, int length) const {
    return _lists.AllWords().Count(length, length, letters, true);
}

double WordOdds::KeepAliveChance(const std::string& letters, int length) const {
    const std::string key = Key(letters, length);
    if (auto it = _chance.find(key); it != _chance.end()) return it->second;
    double chance = 0;
    std::string next = letters + ' ';
    for (size_t i = 0; i < _letterChance.size(); ++i) {
        next.back() = static_cast<char>('a' + i);
        if (Alive(next, length)) chance += _letterChance[i];
    }
    _chance.emplace(key, chance);
    return chance;
}

double WordOdds::CardsToFinish(const std::string& letters, int length) const {
    const int missing = length - static_cast<int>(letters.size());
    if (missing <= 0) return CompletesWord(letters, length) ? 0.0 : 1e9;
    return missing / std::max(kLeastChance, KeepAliveChance(letters, length));
}

std::array<double, 26> WordOdds::DealtChance(const std::string& letters, int length, int rowsInNeed) const {
    std::array<double, 26> chance{};
    // The helping letter continues a word picked from the list the row's words come from.
    const bool common = _lists.CandidateSource(length, length, letters) == WordLists::Source::Common;
    const WordIndex& source = common ? _lists.CommonWords() : _lists.AllWords();
    const double words = static_cast<double>(source.Count(length, length, letters, true));
    const double helping = kHelpingShare / std::max(1, rowsInNeed);
    std::string next = letters + ' ';
    for (size_t i = 0; i < chance.size(); ++i) {
        next.back() = static_cast<char>('a' + i);
        const double helped = words > 0 ? static_cast<double>(source.Count(length, length, next, true)) / words : 0;
        chance[i] = (1 - kHelpingShare) * _letterChance[i] + helping * helped;
    }
    return chance;
}

// Taking the best letters first, each one more taken lowers the cards the beginning needs
// as long as its own outlook is better than the mix taken so far.
double WordOdds::CardsToFinishPatiently(const std::string& letters, int length, int rowsInNeed) const {
    const int missing = length - static_cast<int>(letters.size());
    if (missing <= 0) return CompletesWord(letters, length) ? 0.0 : std::numeric_limits<double>::infinity();
    const std::string key = std::to_string(rowsInNeed) + '/' + Key(letters, length);
    if (auto it = _patient.find(key); it != _patient.end()) return it->second;
    const std::array<double, 26> dealt = DealtChance(letters, length, rowsInNeed);
    std::vector<std::pair<double, double>> outlooks;  // cards after the letter, its chance
    std::string next = letters + ' ';
    for (size_t i = 0; i < dealt.size(); ++i) {
        next.back() = static_cast<char>('a' + i);
        if (dealt[i] > 0 && Alive(next, length))
            outlooks.emplace_back(CardsToFinishPatiently(next, length, rowsInNeed), dealt[i]);
    }
    std::sort(outlooks.begin(), outlooks.end());
    double best = std::numeric_limits<double>::infinity(), chance = 0, weighted = 0;
    for (const auto& [cards, p] : outlooks) {
        if (cards >= best) break;
        chance += p;
        weighted += p * cards;
        best = std::min(best, (1 + weighted) / chance);
    }
    _patient.emplace(key, best);
    return best;
}
