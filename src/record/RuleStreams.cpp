/*
 * Gives a level its seeded random streams and holds the seeds set aside for the next one.
 * FromSeeds opens all three streams at once; FromLevelSeed opens only the rows' stream. The first
 * call to Deal, Joker or Seeds then draws the other two seeds from it, so the rows must have made
 * their draws by then. Without streams, Rows and Joker fall back to the shared source.
 */
#include "record/RuleStreams.h"

#include <optional>

#include "engine/Engine.h"

namespace {
struct NextLevel {
    RuleSeeds seeds;
    // When false, only seeds.rows counts; the other two are unset and get drawn later.
    bool allGiven = false;
};
struct PendingSlot {
    std::optional<NextLevel> next;
};
// Each world's own: the seeds given for a world's next level are for that world's.
std::optional<NextLevel>& Pending() { return engine::WorldLocal<PendingSlot>().next; }
}  // namespace

RuleStreams RuleStreams::FromLevelSeed(uint32_t levelSeed) {
    RuleStreams s;
    s._seeds.rows = levelSeed;
    s._rows = engine::Random().StreamFromSeed(levelSeed);
    return s;
}

RuleStreams RuleStreams::FromSeeds(const RuleSeeds& seeds) {
    RuleStreams s = FromLevelSeed(seeds.rows);
    s._seeds = seeds;
    s._laterSeedsSettled = true;
    s._deal = engine::Random().StreamFromSeed(seeds.deal);
    s._joker = engine::Random().StreamFromSeed(seeds.joker);
    return s;
}

void RuleStreams::UseForNextLevel(const RuleSeeds& seeds) { Pending() = NextLevel{seeds, true}; }

void RuleStreams::UseLevelSeedForNextLevel(uint32_t levelSeed) { Pending() = NextLevel{{levelSeed, 0, 0}, false}; }

RuleStreams RuleStreams::ForNewLevel() {
    std::optional<NextLevel> next = Pending();
    Pending().reset();
    if (!next) return FromLevelSeed(engine::Random().DrawSeed());
    return next->allGiven ? FromSeeds(next->seeds) : FromLevelSeed(next->seeds.rows);
}

engine::RandomSource& RuleStreams::Rows() { return _rows ? *_rows : engine::Random(); }

void RuleStreams::SettleLaterSeeds() {
    if (_laterSeedsSettled || !_rows) return;
    _laterSeedsSettled = true;
    // The deal's seed is drawn before the joker's; swapping them would change what a level seed
    // deals.
    _seeds.deal = _rows->DrawSeed();
    _seeds.joker = _rows->DrawSeed();
    _deal = engine::Random().StreamFromSeed(_seeds.deal);
    _joker = engine::Random().StreamFromSeed(_seeds.joker);
}

std::shared_ptr<engine::RandomSource> RuleStreams::Deal() {
    SettleLaterSeeds();
    if (_deal) return _deal;
    return engine::Random().NewStream();
}

engine::RandomSource& RuleStreams::Joker() {
    SettleLaterSeeds();
    return _joker ? *_joker : engine::Random();
}

RuleSeeds RuleStreams::Seeds() {
    SettleLaterSeeds();
    return _seeds;
}
