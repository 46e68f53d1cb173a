/*
 * Builds a name from a place alone by scrambling it and picking syllables with the result, so
 * nothing has to be stored.
 */
#include "leaderboard/SimulatedNames.h"

#include <array>
#include <cstdint>

#include "leaderboard/PlaceScramble.h"

namespace {
constexpr std::array<const char*, 24> kSyllables = {"ka", "lo", "mi", "ra", "te", "no", "sa", "vi",
                                                    "do", "ne", "ri", "ta", "lu", "be", "zo", "fa",
                                                    "ki", "mo", "se", "ga", "pe", "ru", "ha", "ni"};
}  // namespace

std::string SimulatedNames::NameAt(int place) {
    // PlaceScramble turns 0 into 0; the added constant gives place 0 a start with mixed bits.
    uint32_t h = PlaceScramble(static_cast<uint32_t>(place) + 0x9e3779b9u);
    const int count = 2 + static_cast<int>(h % 2);
    // Drops the bit that chose the length, so it does not also steer the first syllable.
    h /= 2;
    std::string name;
    for (int i = 0; i < count; ++i) {
        name += kSyllables[h % kSyllables.size()];
        h = PlaceScramble(h + static_cast<uint32_t>(i) + 1);
    }
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}
