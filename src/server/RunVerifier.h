#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>

#include "daily/DailyDeal.h"
#include "record/RuleStreams.h"
#include "server/RunResult.h"

struct LevelRecord;

// Plays a run's record again headless through the game's own level, with the game's design
// data and word lists, and says what it came to, or why it is refused: a record that does
// not read, one of another game or data version, one of another deal than the day's, one
// larger or longer than a daily run can be, or one whose actions do not do as recorded.
//
// The game's data are set up once per process. Replays take turns: the game's level lives in
// one current world at a time, so a process verifies one run at a time (run more processes
// for more at once).
class RunVerifier {
public:
    // The most actions and the longest play a daily run may record: far past any level of
    // the campaign, and short enough that a replay is over in well under a second (the
    // game plays every level at one frame length, so this bounds the frames played too).
    static constexpr size_t kMostActions = 4000;
    static constexpr double kLongestPlaySeconds = 45 * 60.0;

    // Nothing when the game's data were read, else the fault.
    static std::optional<std::string> Prepare(const std::string& assetsDir);

    struct Verdict {
        std::optional<RunResult> result;
        std::string fault;  // one line, set when result is empty
    };
    Verdict Verify(const std::string& recordText, const DailyDeal& deal);

    explicit RunVerifier(std::string assetsDir) : _assets(std::move(assetsDir)) {}

private:
    std::string FaultWithDeal(const LevelRecord& record, const DailyDeal& deal);
    RuleSeeds SeedsOfDeal(const DailyDeal& deal, int letterTurn);

    std::string _assets;
    std::mutex _turn;
    // The seeds of each deal the level builds from, by level, level seed and turn of first
    // letters: a day's runs share one or a few, and building a level to see costs as much
    // as a short replay.
    std::map<std::tuple<int, uint32_t, int>, RuleSeeds> _dealSeeds;
};
