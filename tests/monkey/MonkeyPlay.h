#pragma once
// One run of the real game, set up as the program sets it up (the shipped design and word
// lists, the start-up scene, the hints), played by random presses, drags, releases and
// taps through the engine's own input, level after level. After every gesture the card
// ledger is checked; the first fault stops the play.
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "record/CardLedger.h"
#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"

namespace engine {
class MemorySavedIntegers;
}

namespace monkey {

struct PlayResult {
    long events = 0;    // pointer events fed: presses, moves and releases
    long gestures = 0;
    int levels = 0;     // level scenes played
    int wins = 0;
    int blackouts = 0;
    int recordsReplayed = 0;  // levels played again from their records
    std::vector<std::string> faults;  // empty when sound
    std::string recentGestures;      // the last few, oldest first, for the fault report
};

class MonkeyPlay {
public:
    struct Options {
        // Also press again while the pointer is already held, as a second finger or a
        // confused feed would.
        bool overlappingPresses = false;
        bool lossChecks = false;  // see CardLedger
    };
    MonkeyPlay(uint32_t seed, Options options);
    ~MonkeyPlay();
    // Plays until this many events were fed or a fault was found.
    PlayResult Run(long maxEvents);

private:
    void SetUp();
    void Frame();
    void Idle(int frames);
    void Press(engine::Vec2 p);
    void MoveTo(engine::Vec2 p);
    void Release(engine::Vec2 p);
    void Tap(engine::Vec2 p);
    void DragAlong(engine::Vec2 a, engine::Vec2 b, int steps, int holdFrames);

    void KeepEndedRecord();
    std::vector<std::string> ReplayKeptRecords();
    void OneGesture();
    void PlayGesture();
    void OverlappingPressGesture();
    bool TapButtonNamed(const std::string& name);
    void Note(const std::string& gesture);

    int Chance(int n) { return std::uniform_int_distribution<int>(0, n - 1)(_rng); }
    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(_rng); }
    engine::Vec2 AnyPoint();
    engine::Vec2 Jitter(engine::Vec2 p, float radius);
    std::optional<engine::Vec2> HandPoint() const;
    std::optional<engine::Vec2> AnyRowSlot();
    std::optional<engine::Vec2> GoodSlotForHand() const;

    uint32_t _seed;
    bool _overlapping;
    std::mt19937 _rng;
    engine::Engine _world;
    engine::HeadlessRunner _runner{_world};
    CardLedger _ledger;
    engine::Vec2 _screen;
    long _events = 0;
    long _gestures = 0;
    int _wins = 0;
    int _lastState = -1;
    // The record of every level that ended, as the game exported it, to be played again.
    std::vector<std::string> _records;
    int _recordSlotKept = -1;
    bool _held = false;
    std::deque<std::string> _recent;
};

}  // namespace monkey
