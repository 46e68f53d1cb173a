#pragma once
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "GameRecord.h"

class Player;
class WordOdds;

// One game to play: a level, a player (index into the run's names) and a seed.
struct TunerJob {
    int32_t level = 0;
    int32_t player = 0;
    uint32_t seed = 0;
    // The player's own seed, when it is not the deal's (a field playing one deal).
    uint32_t playerSeed = 0;
    bool ownPlayerSeed = false;
};

std::unique_ptr<Player> MakePlayer(const std::string& name, const WordOdds& odds);

// Where the game's assets are; every call below plays from them.
struct TunerPlace {
    std::string assetsDir;
    float frameSeconds = 1.0f / 30.0f;
};

// Plays the jobs here, one after another, on one engine.
std::vector<GameRecord> PlayJobs(const std::vector<TunerJob>& jobs, const std::vector<std::string>& players,
                                 const TunerPlace& place);
// The same, shared out among worker processes; records come back in job order.
std::vector<GameRecord> PlayJobsInWorkers(const std::vector<TunerJob>& jobs, const std::vector<std::string>& players,
                                          const TunerPlace& place, int workers);
// Plays one game with each player, writing every move.
void ReplayGame(int level, uint32_t seed, const std::vector<std::string>& players, const TunerPlace& place,
                std::ostream& out);
