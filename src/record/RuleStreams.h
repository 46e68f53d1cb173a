#pragma once
#include <cstdint>
#include <memory>

namespace engine {
class RandomSource;
}  // namespace engine

// The seeds of one level's rules: the rows' first letters, the deck's deals and the letters
// jokers turn into. A record keeps them, so the level can be dealt again exactly.
struct RuleSeeds {
    uint32_t rows = 0;
    uint32_t deal = 0;
    uint32_t joker = 0;
    bool operator==(const RuleSeeds&) const = default;
};

// The random streams the rules of one level draw from, each of its own, so that nothing
// else that draws (a sound's pitch, a praise word, an animation) can change a deal. A new
// level takes one seed from the shared source: its rows are dealt from it, and the deal's
// and the joker's seeds are drawn from the rows' stream once the rows are dealt, so one
// seed decides the whole level. A level played again from a record takes all three.
//
// Streams are made through the shared source (RandomSource::StreamFromSeed), so a test's
// scripted source still answers every draw the rules make.
class RuleStreams {
public:
    // No streams: every draw goes to the shared source (a level built outside a controller).
    RuleStreams() = default;
    static RuleStreams FromLevelSeed(uint32_t levelSeed);
    static RuleStreams FromSeeds(const RuleSeeds& seeds);

    // The next level built takes these instead of a fresh seed (a record played again, or a
    // tool that plays a level by its seed); used once.
    static void UseForNextLevel(const RuleSeeds& seeds);
    static void UseLevelSeedForNextLevel(uint32_t levelSeed);
    // The streams of a level being built now: the seeds given for it, else a fresh seed
    // drawn from the shared source.
    static RuleStreams ForNewLevel();

    engine::RandomSource& Rows();
    // The deal's stream; its seed is settled on the first call, once the rows are dealt.
    std::shared_ptr<engine::RandomSource> Deal();
    engine::RandomSource& Joker();
    // All three seeds (settling the later two if the deck has not asked yet).
    RuleSeeds Seeds();

private:
    void SettleLaterSeeds();

    RuleSeeds _seeds;
    bool _laterSeedsSettled = false;
    std::shared_ptr<engine::RandomSource> _rows, _deal, _joker;
};
