#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "TableView.h"
#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"
#include "record/LevelResume.h"

class GameManager;
class IncompleteWord;
class PlayerCard;
class PlayerCardPack;
class WordLists;

// The real "Level" scene, headless, played only by taps at the places a player would tap:
// a row's next slot, the deck, the joker button, the undo button. After every tap the game runs on its own
// clock until the hand holds a card at rest (or the level is over). One engine serves many
// games in turn; each game starts from fresh saved progress and its own seed.
class HeadlessLevel {
public:
    // The word lists come from the assets folder unless read beforehand.
    HeadlessLevel(const std::string& assetsDir, float frameSeconds);

    // Builds the level for this seed; currency is what the player holds (for a joker).
    void Start(int level, uint32_t seed, int currency);
    // The game started again on the saved store a killed game left behind, as the program
    // starts: a level left unfinished is resumed from its record, in this world. `seed`
    // seeds the shared source, as Start does.
    LevelResume::Result Resume(const std::map<std::string, int64_t>& saved, uint32_t seed);
    // The saved store as it stands: all of a game that outlives a kill.
    std::map<std::string, int64_t> SavedValues();

    // The run's word lists, which the player knows.
    const WordLists& Words() const;

    TableView View() const;
    void Perform(const Move& move);
    // What a player does off the table, as the game's own buttons do it: restart the level
    // (while it is in play), and on the game-over screen buy extra cards or give up. Each
    // settles afterwards; false when it is not possible now.
    bool Restart();
    bool BuyCards();
    bool GiveUp();
    // Whether the game-over screen waits for the player (one who can pay for more cards).
    bool GameOverWaits() const;
    // Runs until a move can be made or the level is over; false if it never settled.
    bool Settle(float maxSeconds = 20.0f);
    // Lets the clock run one frame, for when every row is busy collecting.
    void Wait();

    bool Playing() const;
    bool Won() const;
    int CardsLeft() const;
    int WordsCollected() const;
    int JokersBought() const;
    bool UndoUsed() const;
    // The deck's own count; a drop means a new card was dealt.
    int DeckCount() const;
    // The row's letters and collected words, to tell what a move did.
    std::string RowLetters(int row) const;
    int RowWords(int row) const;
    // Every word collected so far, row by row.
    std::string CollectedWords() const;
    // Whether the hand holds the very card that was there before (a move that came back).
    const void* HandCardIdentity() const;

    // The shared random source of the game and the looks' stream, for checks that draw from
    // them between moves.
    engine::RandomSource& SharedRandom() { return *_engine.services().random; }
    engine::RandomSource& LooksRandom() { return *_engine.services().looks; }
    // The game's saved store, where the level's record is kept.
    engine::SavedIntegers& Store() { return *_engine.services().saved; }

private:
    GameManager* Manager() const;
    PlayerCardPack* Pack() const;
    IncompleteWord* Row(int i) const;
    PlayerCard* HandCard() const;
    bool HandAtRest() const;
    bool RowCardsAtRest() const;
    bool Ready() const;
    void Tap(const engine::Object& target);
    void InstallServices(uint32_t seed, std::unique_ptr<engine::SavedIntegers> saved);
    void RegisterLevel();

    engine::Engine _engine;
    engine::HeadlessRunner _runner;
    bool _registered = false;
};
