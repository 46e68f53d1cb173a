#pragma once
#include <cstdint>
#include <string>

// Where a level stands, as a replay reports it: how it ended (if it has), its words, its
// score and the cards left, and a fingerprint of everything the rules hold (each row's
// letters, words and lock, the deck, the hand and the cards under it, the jokers bought, the
// coins), so that two plays that came out alike in every rule have the same one.
struct EndState {
    enum class Result { Unfinished, Won, Lost, Restarted };
    Result result = Result::Unfinished;
    int words = 0;
    int64_t score = 0;  // the points the words are worth
    int cardsLeft = 0;
    uint64_t hash = 0;

    // The live level's state; `result` is the caller's to say for a level given up or left.
    static EndState OfLiveLevel();
    std::string Describe() const;
    static const char* Name(Result result);
};
