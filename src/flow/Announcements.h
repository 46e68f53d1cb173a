#pragma once
#include <string>

// What the game says to a player who listens (a screen reader in the page, the log on the
// desktop), as that player would hear it: the hand card, each placement and what came of
// it, the words collected, and the level's target and end.
//
// A placement is said before what it caused: texts said while one is under way (the word
// it completes, the card dealt after it) wait for the placement's own text and follow it.
class Announcements {
public:
    enum class Placed { Kept, BlackedOut, HandedBack };

    static void Target(int level, int words, int cards);
    static void Hand(char16_t letter);
    static void PlacementStarts();
    // The hand card was put on a row (numbered from 1, as the row keys are); `became` is
    // the letter a joker turned into, or the letter itself.
    static void PlacementEnded(char16_t letter, int row, Placed result, char16_t became);
    // A placement that came to nothing to say: what waited for it is said now.
    static void PlacementDropped();
    static void WordCollected(const std::string& word, int points, int collected, int target);
    static void Won(int points);
    static void OutOfCards(int collected, int target);
    static void Lost();

    // The texts themselves, for whoever shows or checks them.
    static std::string LetterName(char16_t letter);
    static std::string PlacementText(char16_t letter, int row, Placed result, char16_t became);

private:
    static void Say(const std::string& text);
};
