#pragma once
#include <array>
#include <string>
#include <unordered_map>

class WordLists;

// What a player who knows the word lists and the deck's letter mix can tell about a row:
// whether a beginning still leads to a word, how many words it leads to, and roughly how
// many more cards the row needs. Answers are kept, since the same beginnings come back.
class WordOdds {
public:
    WordOdds(const WordLists& lists, const std::string& lettersInRarityOrder);

    // Whether letters (lower case) of a row of this length still lead to a word; for a full
    // row, whether it is one.
    bool Alive(const std::string& letters, int length) const;
    bool CompletesWord(const std::string& letters, int length) const;
    // Words of the length that begin with the letters.
    size_t Completions(const std::string& letters, int length) const;
    // The chance that a card drawn from the alphabet keeps the letters alive.
    double KeepAliveChance(const std::string& letters, int length) const;
    // Cards the row needs to finish its current word from these letters: each letter still
    // missing costs about one over the chance of drawing one that fits.
    double CardsToFinish(const std::string& letters, int length) const;
    // Cards dealt until the row finishes its current word when only letters that bring it
    // nearer are put there (the others go elsewhere or are held): each beginning takes the
    // letters whose own outlook beats its own, and waits for one of them. The deal helps:
    // about one card in four continues a word of one of the rows still in need of words.
    double CardsToFinishPatiently(const std::string& letters, int length, int rowsInNeed) const;

private:
    const WordLists& _lists;
    std::array<double, 26> _letterChance{};
    mutable std::unordered_map<std::string, double> _chance;
    mutable std::unordered_map<std::string, bool> _alive;
    mutable std::unordered_map<std::string, double> _patient;

    // The chance that a dealt card is each letter, for a row of these letters among the rows
    // in need of words.
    std::array<double, 26> DealtChance(const std::string& letters, int length, int rowsInNeed) const;
};
