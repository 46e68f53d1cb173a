#pragma once
#include <map>
#include <string>

// The stars a won level earns when it is replayed for practice, by its cards left at the
// win: one for any win, two and three from thresholds per level in assets/campaign/stars.txt
// (three: the tuner's players' median cards left on a win; two: half of it, rounded up).
class PracticeStars {
public:
    static constexpr const char* kResource = "campaign/stars";
    static constexpr int kMost = 3;

    struct Thresholds {
        int two = 0;
        int three = 0;
    };
    // Lines "<level> <two> <three>", '#' a note; a line that does not read is left out.
    static std::map<int, Thresholds> Parse(const std::string& text);
    // The shipped thresholds of a level, read once; a level without a line earns three for
    // any win, so a missing file never withholds a star.
    static Thresholds For(int level);
    static int Of(int level, int cardsLeft);
};
