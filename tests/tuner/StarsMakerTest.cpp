// The practice stars' file as the tuner writes it from the patient player's medians: three
// stars from the median cards left on a win, rounded, two from half of it rounded up, and a
// level the patient player never won still asks only a card for three.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "StarsMaker.h"
#include "flow/PracticeStars.h"

TEST(StarsMaker, WritesTheThresholdsTheGameReadsBack) {
    struct Case {
        int level;
        double median;
        int two, three;
    };
    const std::vector<Case> cases{{1, 4.0, 2, 4}, {6, 3.0, 2, 3}, {7, 5.5, 3, 6}, {8, 1.0, 1, 1}, {9, 0.0, 1, 1}};
    std::vector<LevelStats> stats;
    for (const Case& c : cases) {
        LevelStats s;
        s.level = c.level;
        s.player = "patient";
        s.medianCardsLeft = c.median;
        stats.push_back(s);
    }
    const std::map<int, PracticeStars::Thresholds> read = PracticeStars::Parse(StarsMaker::Text(stats));
    ASSERT_EQ(read.size(), cases.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_EQ(read.count(c.level), 1u);
        EXPECT_EQ(read.at(c.level).two, c.two);
        EXPECT_EQ(read.at(c.level).three, c.three);
    }
}
