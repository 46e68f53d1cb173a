#pragma once
#include <map>
#include <string>
#include <vector>

// The game's sound clips, made at start-up rather than shipped as files: short, soft
// tones (mono, peak well below full scale) at the given sample rate.
std::map<std::string, std::vector<float>> SynthesizeGameSounds(int sampleRate);

// The names the game plays.
inline const std::vector<std::string>& GameSoundNames() {
    static const std::vector<std::string> names{"card_placed",    "deck_pressed", "word_shown", "word_collected",
                                                "button",         "rank_up",      "level_won",  "level_lost"};
    return names;
}
