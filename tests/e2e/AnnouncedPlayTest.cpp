// A level played by taps, heard as a screen reader hears it: the target, each hand card,
// each placement and what came of it, the words collected and the level's end, in the order
// they happen.
#include <string>
#include <vector>

#include "e2e/LevelPlay.h"

using levelplay::Play;
using levelplay::Record;

namespace {

// The second record is played (one level finished): a T-row that collects "tea" and an
// S-row that collects "stop", from a deck of six cards.
const std::vector<Record> kRecords = {{{3}, {1}, 20}, {{3, 4}, {1, 1}, 6}};

struct Step {
    const char* what;
    int tapRow;    // the row tapped (from 0), or -1 to let the level run
    int dealsFor;  // the row the card dealt after the tap helps, or -1 for the seed's choice
    std::vector<std::string> said;
};

std::vector<std::string> SaidSince(const engine::RecordingAnnouncer& announcer, size_t& seen) {
    std::vector<std::string> out(announcer.said.begin() + static_cast<std::ptrdiff_t>(seen), announcer.said.end());
    seen = announcer.said.size();
    return out;
}

}  // namespace

TEST(AnnouncedPlay, EachPlacementIsSaidWithWhatCameOfItAndTheLevelsEnd) {
    Play play(kRecords, 1, 0, u"S");
    // The engine's own stand-in has heard the level from its start.
    auto* announcer = dynamic_cast<engine::RecordingAnnouncer*>(play.world.services().announcer.get());
    ASSERT_NE(announcer, nullptr);
    // The seed deals an A first, which no word of the T-row goes on with.
    const std::vector<Step> steps = {
        {"the level opens", -1, -1, {"Level 2. Target: 2 words, 6 cards", "Hand: A"}},
        {"a card no word goes on with", 0, 0, {"A placed in row 1, blacked out", "Hand: E"}},
        {"a card that keeps the word", 0, 0, {"E placed in row 1, kept", "Hand: A"}},
        {"the card that completes a word", 0, 1,
         {"A placed in row 1, kept", "Word TEA collected, 50 points, 1 of 2 words", "Hand: T"}},
        {"the word bursts a second later, unsaid again", -1, -1, {}},
        {"the other row", 1, 1, {"T placed in row 2, kept", "Hand: O"}},
        {"", 1, 1, {"O placed in row 2, kept", "Hand: P"}},
        {"the winning card, the deck spent",
         1,
         -1,
         {"P placed in row 2, kept", "Word STOP collected, 50 points, 2 of 2 words", "Level won, 100 points"}},
    };
    size_t seen = 0;
    for (const Step& step : steps) {
        if (step.dealsFor >= 0) {
            play.random->QueueValue(0.9f);  // a helpful deal, for one of the rows still in need
            if (!play.Row(0).HasReachedTarget()) play.random->QueueInt(0, 2, step.dealsFor);
        }
        if (step.tapRow >= 0) play.TapRow(static_cast<size_t>(step.tapRow));
        play.runner.RunSeconds(1.1f);  // the level's banner leaves, a collected word bursts
        EXPECT_EQ(SaidSince(*announcer, seen), step.said) << step.what;
    }
}
