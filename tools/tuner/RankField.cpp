/*
 * Builds the job lists behind the rank tables from a field of players worked out by arithmetic
 * alone. MemberAt turns an index into a player name and seed, and Jobs pairs each member with a
 * deal. Names go once into the caller's `players` and jobs refer to them by position, so jobs run
 * together must share one list.
 */
#include "RankField.h"

#include <algorithm>

#include "leaderboard/PlaceScramble.h"

namespace {
// Out of 20: 3 random, 5 greedy, 6 careful, 6 patient.
std::string KindOf(uint32_t h) {
    const uint32_t k = h % 20;
    if (k < 3) return "random";
    if (k < 8) return "greedy";
    if (k < 14) return "careful";
    return "patient";
}

int32_t IndexOf(const std::string& name, std::vector<std::string>& players) {
    auto at = std::find(players.begin(), players.end(), name);
    if (at == players.end()) at = players.insert(players.end(), name);
    return static_cast<int32_t>(at - players.begin());
}

std::vector<TunerJob> Jobs(int level, int fieldSize, bool sameDeal, uint32_t dealSeed, bool withJokers,
                           std::vector<std::string>& players) {
    std::vector<TunerJob> jobs;
    for (int i = 0; i < fieldSize; ++i) {
        const RankField::Member m = RankField::MemberAt(i, withJokers);
        // Without a shared deal, member 0 plays deal 1, member 1 deal 2, and so on.
        TunerJob job{level, IndexOf(m.player, players), sameDeal ? dealSeed : static_cast<uint32_t>(i + 1)};
        job.playerSeed = m.seed;
        job.ownPlayerSeed = true;
        jobs.push_back(job);
    }
    return jobs;
}
}  // namespace

RankField::Member RankField::MemberAt(int index, bool withJokers) {
    const uint32_t h = PlaceScramble(static_cast<uint32_t>(index) * 2654435761u + 12345u);
    std::string kind = KindOf(h);
    if (kind == "random") return {kind, h};
    if (withJokers && (kind == "careful" || kind == "patient") && ((h >> 5) & 1)) kind += "_joker";
    // With jokers, h = 810 gives 810 % 20 = 10, so careful; bit 5 is set, adding "_joker"; 810 >>
    // 8 is 3, so the slip is 30: "careful_joker~30".
    const int slip = static_cast<int>((h >> 8) % 6) * 10;
    return {kind + "~" + std::to_string(slip), h};
}

std::vector<TunerJob> RankField::LevelJobs(int level, int fieldSize, std::vector<std::string>& players) {
    return Jobs(level, fieldSize, false, 0, true, players);
}

std::vector<TunerJob> RankField::DealJobs(int level, uint32_t dealSeed, int fieldSize,
                                          std::vector<std::string>& players) {
    return Jobs(level, fieldSize, true, dealSeed, false, players);
}
