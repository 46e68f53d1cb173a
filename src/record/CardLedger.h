#pragma once
// Keeps the books of one level's cards while it is played by anyone (the monkey's random
// play, every replay of a record): every card the level was given (the deck, the extra
// cards bought, the jokers bought) must be somewhere (still in the deck, in the hand or
// under it, held by the pointer, on a row, inside a collected word, or blacked out), no row
// slot holds two cards, no card is in two places, each row's counter shows what the row has
// collected, no count falls below its floor (coins, the deck, jokers, a row's words), and a
// level with no card left to play ends.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Engine;
}
class GameManager;
class IncompleteWord;
class PlayerCard;
class PlayerCardPack;

class CardLedger {
public:
    struct Options {
        // Also that a level is never lost with its target reached or with a card still to
        // play (a row clearing while the deck's last card is dragged does both).
        bool lossChecks = false;
        // Also what holds once the level has settled after a move: each row's counter shows
        // its words and a level whose target is reached is no longer played. Both follow a
        // word's clearing, a second after it is made, so a check right after an action
        // leaves them out.
        bool settled = true;
    };
    CardLedger(engine::Engine& world, Options options) : _world(world), _options(options) {}

    // After every frame: notes what happens between the checks (blackouts, which live
    // for about a second; purchases of extra cards; a new level replacing the old one).
    void Observe();
    // After a gesture has settled: every fault found, one line each (empty when sound).
    std::vector<std::string> Check() const;

    int Blackouts() const { return static_cast<int>(_blackoutsSeen.size()); }
    int BlackoutsInAllLevels() const { return _blackoutsBefore + Blackouts(); }
    int ExtraCards() const { return _extraCards; }
    int LevelsSeen() const { return _levelsSeen; }

private:
    void StartLevel(GameManager* manager);
    struct Located {
        std::set<const PlayerCard*> cards;
        int hand = 0, held = 0, onRows = 0, collected = 0;
    };
    void CheckHand(const PlayerCardPack& pack, Located& at, std::vector<std::string>& faults) const;
    void CheckRow(const IncompleteWord& row, size_t index, Located& at, std::vector<std::string>& faults) const;
    void CheckCounter(const IncompleteWord& row, size_t index, std::vector<std::string>& faults) const;
    void CheckHeld(Located& at, std::vector<std::string>& faults) const;
    void CheckStrays(const Located& at, std::vector<std::string>& faults) const;
    void CheckTotals(const GameManager& manager, const Located& at, std::vector<std::string>& faults) const;
    void CheckFloors(const GameManager& manager, std::vector<std::string>& faults) const;
    static void Place(const PlayerCard* card, const std::string& where, Located& at, std::vector<std::string>& faults);

    engine::Engine& _world;
    Options _options;
    const GameManager* _manager = nullptr;
    uint64_t _managerKey = 0;
    int _lastState = 0;
    int _framesInLevel = 0;  // the level's components start on its second frame
    // Frames in a row that ended in play with the deck run out. The controller looks once a
    // frame, before the frame's timed steps: a deck that ran out in one of them (a collected
    // row's refill) is seen by the next frame's look.
    int _framesRunOutInPlay = 0;
    // Game time since the level was last seen in play with a card still to play (in hand,
    // under it, held by the pointer or in the deck); the clock stops while a hint or the
    // pause shows, and so does this.
    double _lastCardSeenAt = 0;
    static constexpr double kEndsWithinSeconds = 3.0;
    int _extraCards = 0;
    int _levelsSeen = 0;
    int _blackoutsBefore = 0;
    uint64_t _treeSeen = ~uint64_t(0);
    std::set<uint64_t> _blackoutsSeen;  // handle keys of the blacked-out copies of this level
};
