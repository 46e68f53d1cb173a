#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "TunerRun.h"

// The field of simulated players the rank tables come from: the tuner's players with a
// spread of skill. Most play as the greedy, careful or patient player does, each slipping
// on a share of its cards of its own (none to half), some play at random, and in the
// campaign half of the careful and patient ones bring a joker's coins. Member i is always
// the same player, with a seed of its own.
class RankField {
public:
    static constexpr int kPlayers = 10000;

    struct Member {
        std::string player;  // a name MakePlayer knows
        uint32_t seed = 0;
    };
    static Member MemberAt(int index, bool withJokers);

    // The jobs of a campaign level: each member on a deal of its own, as players of the
    // campaign are dealt.
    static std::vector<TunerJob> LevelJobs(int level, int fieldSize, std::vector<std::string>& players);
    // The jobs of one daily deal: every member on that same deal, without jokers.
    static std::vector<TunerJob> DealJobs(int level, uint32_t dealSeed, int fieldSize, std::vector<std::string>& players);
};
