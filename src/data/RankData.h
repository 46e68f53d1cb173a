#pragma once
#include <cstdint>
#include <string>

// One rank of the player's standing; a change of rank is recognised by a change of name.
struct RankData {
    std::string name;
    std::string description;
    // Points needed to pass this rank, counted from the points at which it begins.
    int32_t pointsRequiredToPass = 0;
    // Picture name under assets/art, without ".png".
    std::string sprite;
};
