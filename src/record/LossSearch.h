#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "record/LevelRecord.h"
#include "record/LossLines.h"
#include "record/SearchLine.h"

class WordLists;
class WordOdds;

// Looks for one decision of a lost game that, made another way, wins it: a card placed on
// another row, held under the deck instead, or a deck press skipped for a row. The game is
// first replayed as played to learn its decisions; then, from the last decision back (a
// loss is most often decided near its end, and those lines are the shortest to play on),
// each other choice the card had is tried in a world of its own beside the live one.
//
// The work is done in slices: Advance runs frames of the search worlds for as long as the
// caller's `moreTime` says, so the caller spends a few milliseconds of each of its frames
// and never blocks one. The whole search is bounded by the frames its worlds may run, so
// it ends the same way on every machine, found or not.
class LossSearch {
public:
    // About 40 seconds of work on a desktop: two minutes or so spread over the frames of the
    // game-over screen, longer in a phone's browser.
    static constexpr int64_t kMostFrames = 1'000'000;

    LossSearch(LevelRecord record, SearchLine::SceneBuilder levelScene, int64_t mostFrames = kMostFrames);
    ~LossSearch();
    LossSearch(const LossSearch&) = delete;
    LossSearch& operator=(const LossSearch&) = delete;

    // Asked after every frame of a search world; the search stops for now when it says no.
    void Advance(const std::function<bool()>& moreTime);
    const LossAnswer& Answer() const { return _answer; }
    bool Done() const { return _answer.state != LossAnswer::State::Searching; }
    int64_t FramesRun() const { return _framesRun; }
    int LinesTried() const { return _linesTried; }
    // The changes to try, once the game as played is known.
    int CandidateCount() const { return static_cast<int>(_candidates.size()); }

private:
    struct Candidate {
        size_t decision = 0;
        int row = LineStep::kHeld;
    };
    void StepOnce();
    void ListCandidates();
    bool Fits(const RowLook& row, char letter) const;
    void StartNext();
    void Settle(SearchLine::Result result);

    LevelRecord _record;
    SearchLine::SceneBuilder _levelScene;
    int64_t _mostFrames;
    std::shared_ptr<const WordLists> _words;
    std::unique_ptr<WordOdds> _odds;
    std::unique_ptr<SearchLine> _line;
    std::vector<Decision> _decisions;
    std::vector<Candidate> _candidates;
    size_t _nextCandidate = 0;
    bool _playedKnown = false;
    int64_t _framesRun = 0;
    int _linesTried = 0;
    LossAnswer _answer;
};
