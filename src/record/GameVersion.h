#pragma once
#include <cstdint>
#include <string>

// The game's version, as the project names it ("0.1"), and as one saved integer: each of up
// to three numbers below 1000, major first.
class GameVersion {
public:
    GameVersion() = delete;
    static const std::string& Current();
    static int64_t Packed(const std::string& version);
    static std::string Unpacked(int64_t packed);
};
