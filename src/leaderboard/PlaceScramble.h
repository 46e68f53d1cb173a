#pragma once
#include <cstdint>

// A simulated player's place in the field mixed into bits that look random but are always
// the same for that place: the tuner picks the place's way of playing by them, the board its
// name. (A 32-bit integer hash: each bit of the place moves about half of the result's.)
constexpr uint32_t PlaceScramble(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}
