#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "record/LevelRecord.h"
#include "record/LossLines.h"

namespace engine {
class Engine;
}  // namespace engine
class LevelReplay;
class WordOdds;

// A decision of the game as played: the action that made it, and the card and where it went.
struct Decision {
    size_t action = 0;  // the index of its first action in the record (a tap, a pick-up, a press)
    LineStep step;
    int deckCount = 0;  // the cards left in the deck as it was made
};

// One line of play in a world of its own beside the live one: the record replayed up to a
// decision, then (for a changed line) that decision made another way and the game played on
// to its end. Each Step runs one frame of that world, which is current only while it runs,
// so the live world is left exactly as it was.
class SearchLine {
public:
    enum class Result { Running, Won, Lost, Failed };
    using SceneBuilder = std::function<void()>;

    // The record as played to its end, noting every decision on the way.
    static std::unique_ptr<SearchLine> Played(const LevelRecord& record, const SceneBuilder& levelScene);
    // The record up to `changed`, whose card then goes to `row` (or is held), and play on
    // with the odds of the words.
    static std::unique_ptr<SearchLine> Changed(const LevelRecord& record, const SceneBuilder& levelScene,
                                               const Decision& changed, int row, const WordOdds& odds);
    ~SearchLine();
    SearchLine(const SearchLine&) = delete;
    SearchLine& operator=(const SearchLine&) = delete;

    void Step();
    Result Outcome() const { return _result; }
    int64_t Frames() const { return _frames; }
    const std::vector<Decision>& Decisions() const { return _decisions; }
    // The changed line's cards from the changed one on.
    const std::vector<LineStep>& Steps() const { return _steps; }

private:
    SearchLine(const LevelRecord& record, const SceneBuilder& levelScene, size_t upTo);
    void NoteDecision(size_t action);
    void PlayOn();
    void Move(int row);
    static constexpr int kWait = -2;  // a row worth the card is collecting: let it finish
    int Choose() const;
    bool RowTakes(int row) const;
    bool RowCollecting(int row) const;
    bool Ended();

    const LevelRecord& _record;
    std::unique_ptr<engine::Engine> _world;
    std::unique_ptr<LevelReplay> _replay;
    bool _changed = false;
    bool _changeMade = false;
    int _changeRow = LineStep::kHeld;
    const WordOdds* _odds = nullptr;
    std::vector<Decision> _decisions;
    std::vector<LineStep> _steps;
    Result _result = Result::Running;
    int64_t _frames = 0;
    int64_t _framesWaiting = 0;
};
