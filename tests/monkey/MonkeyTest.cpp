// Random play of the whole game through the engine's input, checked after every gesture;
// every level that ended is then played again from the record the game kept of it.
//
//   LEXIDECK_MONKEY_EVENTS  pointer events to feed in all (default 1000: a few seconds under the sanitizers)
//   LEXIDECK_MONKEY_SEED    seed of the first play; each further play takes the next
//                           number. A fault prints the seed of its play: run with that
//                           seed to replay it from its start.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "monkey/MonkeyPlay.h"

namespace {

constexpr long kDefaultEvents = 1000;
constexpr uint32_t kDefaultSeed = 1;

long EnvNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return end && *end == '\0' && value >= 0 ? value : fallback;
}

// Each play runs from one seed for a length drawn from it, so a seed alone replays it.
long PlayLength(uint32_t seed) {
    std::mt19937 rng(seed ^ 0x9e3779b9u);
    return std::uniform_int_distribution<long>(1500, 4000)(rng);
}

struct Totals {
    long events = 0, gestures = 0;
    int plays = 0, levels = 0, wins = 0, blackouts = 0, replayed = 0;
};

// Plays one game after another until the event budget is spent; stops at the first fault.
void PlayMonkey(monkey::MonkeyPlay::Options options, uint32_t firstSeed = kDefaultSeed, long events = kDefaultEvents) {
    const long budget = EnvNumber("LEXIDECK_MONKEY_EVENTS", events);
    uint32_t seed = static_cast<uint32_t>(EnvNumber("LEXIDECK_MONKEY_SEED", firstSeed));
    Totals t;
    while (t.events < budget) {
        const uint32_t playSeed = seed++;
        monkey::MonkeyPlay play(playSeed, options);
        const monkey::PlayResult r = play.Run(std::min(PlayLength(playSeed), budget - t.events));
        t.events += r.events;
        t.gestures += r.gestures;
        t.levels += r.levels;
        t.wins += r.wins;
        t.blackouts += r.blackouts;
        t.replayed += r.recordsReplayed;
        ++t.plays;
        if (!r.faults.empty()) {
            std::string report;
            for (const std::string& f : r.faults) report += "  " + f + "\n";
            FAIL() << "play seed " << playSeed << ", after " << r.events << " events of that play:\n"
                   << report << "last gestures:\n"
                   << r.recentGestures << "replay: LEXIDECK_MONKEY_SEED=" << playSeed
                   << " LEXIDECK_MONKEY_EVENTS=" << r.events << " and this test alone";
        }
    }
    std::printf("monkey: %ld events in %ld gestures, %d plays, %d levels played, %d won, %d cards blacked out, "
                "%d levels replayed from their records\n",
                t.events, t.gestures, t.plays, t.levels, t.wins, t.blackouts, t.replayed);
}

}  // namespace

TEST(Monkey, RandomGesturesKeepEveryCardAccountedFor) { PlayMonkey({}); }

// A second press while a drag is held once put two cards in one slot: a new press must end
// the old drag first. Seed 1 found it within its first play.
TEST(Monkey, SecondPressWhileDraggingKeepsEveryCardAccountedFor) {
    PlayMonkey({.overlappingPresses = true});
}

// A row that clears while the deck's last card is being dragged asks the deck for a card;
// it must wait for the dragged card to land, or the empty deck's counter drops below zero
// and the level is lost with that card still in the player's finger. Seed 1008 showed that
// after 2599 events of its first play.
TEST(Monkey, ALevelIsNeverLostWithACardStillToPlay) { PlayMonkey({.lossChecks = true}, 1008, 3000); }

// The same, replayed from the play that showed it first (after 641 events).
TEST(Monkey, ARowClearingDuringTheLastCardsDragDoesNotLoseTheLevel) {
    monkey::MonkeyPlay play(5047, {.lossChecks = true});
    const monkey::PlayResult r = play.Run(700);
    std::string report;
    for (const std::string& f : r.faults) report += "  " + f + "\n";
    EXPECT_TRUE(r.faults.empty()) << report << r.recentGestures;
}
