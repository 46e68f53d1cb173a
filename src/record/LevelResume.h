#pragma once
#include <string>

namespace engine {
class Engine;
}  // namespace engine

// At start, a level left unfinished (the game killed, the page reloaded) is played again
// from its record, headless and before the first frame is drawn, so that the player finds
// it as it stood: the same letters, rows, hand, deck, coins pending and clock. The replay
// runs in the live world with the sound, haptics, analytics and hints kept quiet, on an
// overlay of the saved progress that lands only when every action has done as recorded;
// the level's recorder then goes on writing the same record.
//
// A record of another version or other data, one that does not read, or one that does not
// play as it was recorded, is not resumed: the level starts afresh, and `notice` says so.
class LevelResume {
public:
    enum class Outcome {
        NothingToResume,  // no record, or the newest is finished
        Resumed,
        StartedAfresh,    // the level was rebuilt from scratch; see `notice`
    };
    struct Result {
        Outcome outcome = Outcome::NothingToResume;
        std::string notice;  // the line the player sees when the level starts afresh
    };

    // The one line the player sees when an unfinished level cannot be resumed.
    static constexpr const char* kAfreshNotice = "Your last level could not be resumed, so it starts afresh";

    // Resumes the newest record if it is unfinished, in `world`, whose scene `levelScene`
    // is the level. The world must be set up for play (data, word lists, saved progress).
    static Result ResumeUnfinished(engine::Engine& world, int levelScene);
};
