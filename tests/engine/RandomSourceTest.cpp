#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/Services.h"

// A seed must deal the same letters in every build of the game, whichever C++ library it
// links: these are the numbers seed 20261223 has always given.
TEST(RandomSource, ASeedGivesTheSameNumbersEverywhere) {
    engine::RandomSource r(20261223);
    std::vector<int> letters;
    for (int i = 0; i < 8; ++i) letters.push_back(r.Range(0, 26));
    EXPECT_EQ(letters, (std::vector<int>{0, 9, 13, 15, 23, 13, 12, 15}));
    EXPECT_EQ(r.Range(-5, 5), 0);
    EXPECT_EQ(r.Range(INT_MIN, INT_MAX), 1076912137);
    EXPECT_EQ(r.Range(7, 8), 7);
    EXPECT_FLOAT_EQ(r.Range(0.0f, 1.0f), 0.326780617f);
    EXPECT_FLOAT_EQ(r.Range(-2.0f, 3.0f), 1.504251f);
    EXPECT_EQ(r.NewStream()->Range(0, 1000000), 864244);
}

TEST(RandomSource, DrawsStayInTheirRange) {
    engine::RandomSource r(7);
    for (int i = 0; i < 20000; ++i) {
        const int small = r.Range(-3, 3);
        ASSERT_GE(small, -3);
        ASSERT_LT(small, 3);
        const int wide = r.Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
        const float f = r.Range(2.0f, 2.5f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 2.5f);
    }
    EXPECT_EQ(r.Range(4, 4), 4);
    EXPECT_EQ(r.Range(9, 1), 9);
}
