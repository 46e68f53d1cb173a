#pragma once
#include <string>
#include <vector>

#include "LevelStats.h"

// The practice stars' thresholds, from the patient player's games: three stars from the
// median cards left on a win (the campaign table's "cards left on a win"), two from half of
// it, rounded up. The text is the game's assets/campaign/stars.txt, notes and all.
class StarsMaker {
public:
    struct Line {
        int level = 0;
        int two = 0;
        int three = 0;
    };
    // A level never won gets three from one card left, so any win earns a star and a good
    // one all three.
    static Line Of(const LevelStats& patient);
    static std::string Text(const std::vector<LevelStats>& patientByLevel);
};
