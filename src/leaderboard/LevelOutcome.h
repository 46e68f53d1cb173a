#pragma once
#include <string>

// How one game of a level ended, as the leaderboard ranks it: won or lost first, then more
// words, then more cards left, then fewer jokers.
struct LevelOutcome {
    bool won = false;
    int words = 0;
    int cardsLeft = 0;
    int jokers = 0;

    bool operator==(const LevelOutcome&) const = default;

    // Whether this outcome ranks strictly above the other.
    bool IsBetterThan(const LevelOutcome& other) const {
        if (won != other.won) return won;
        if (words != other.words) return words > other.words;
        if (cardsLeft != other.cardsLeft) return cardsLeft > other.cardsLeft;
        return jokers < other.jokers;
    }

    // A short line for the board: "Won, 6 words, 4 cards left".
    std::string Summary() const {
        std::string s = won ? "Won, " : "Lost, ";
        s += std::to_string(words);
        s += words == 1 ? " word, " : " words, ";
        s += std::to_string(cardsLeft);
        s += cardsLeft == 1 ? " card left" : " cards left";
        return s;
    }
};

// The outcome of any result that names these fields (the daily's result, a level's).
template <class Result>
LevelOutcome OutcomeOf(const Result& r) {
    return {static_cast<bool>(r.won), static_cast<int>(r.words), static_cast<int>(r.cardsLeft),
            static_cast<int>(r.jokersUsed)};
}
