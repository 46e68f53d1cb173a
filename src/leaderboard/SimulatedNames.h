#pragma once
#include <string>

// The names the simulated players go by on the board: two or three syllables from a short
// list, picked by the player's place in the field, so a place always shows the same name.
// They are made-up names of simulated players, shown as such.
class SimulatedNames {
public:
    static std::string NameAt(int place);
};
