// The finish screen's count line and word reveal.
#include "e2e/LevelPlay.h"
#include "effects/EnableLerpScale.h"

using levelplay::Play;

namespace {

// Opens the game's real finish screen over a running level and checks its texts, the timing of its
// word reveal and its layout. Open wraps the prefab in a second template, so that an optional
// scale-in is on the object before the words are handed over and before the screen's first frame.
// Words then turn up one by one as children of a container, so the tests step frames and count
// those children. The last test reaches the screen by winning instead.
FinishCanvas* Open(const std::vector<std::string>& words, bool scaleIn) {
    const engine::Template real = GameDesignData::Get().finishCanvasPrefab;
    // The prefab and the flag are captured by value, so the wrapper does not depend on this
    // function's locals.
    engine::Template wrapped("Finish", [real, scaleIn](engine::Object* parent) {
        engine::Object* o = real.Instantiate(parent);
        if (scaleIn) o->AddComponent<EnableLerpScale>()->duration = 0.25f;
        return o;
    });
    auto* finish = wrapped.InstantiateAs<FinishCanvas>(nullptr);
    finish->Initialize(words);
    return finish;
}

int Entries(FinishCanvas& f) { return static_cast<int>(f.wordsDiscoveredParent->ChildCount()); }

}  // namespace

TEST(FinishScreenTest, AnEmptyListCountsZeroAndRevealsNothing) {
    Play play({{{3}, {1}, 20}}, 0, 0, u"");
    play.runner.Step();
    FinishCanvas* f = Open({}, false);
    EXPECT_EQ(f->wordsDiscoveredAmountTextMesh->text, "0 Words Found!");
    // Well past the 0.7 s at which a first word would have been due.
    play.runner.RunSeconds(2.0f);
    EXPECT_EQ(Entries(*f), 0);
    EXPECT_EQ(play.Played("word_shown"), 0);
}

TEST(FinishScreenTest, TheFirstWordWaitsForTheScaleInWhenThereIsOne) {
    struct Case {
        bool scaleIn;
        int framesToFirstWord;  // at 60 frames a second
    };
    // The screen with the scale-in shows its first word sooner, not later: 0.45 x 60 = 27 frames
    // against 0.7 x 60 = 42.
    for (const Case& c : {Case{false, 42}, Case{true, 27}}) {  // 0.7 s and 0.45 s
        SCOPED_TRACE(c.scaleIn);
        Play play({{{3}, {1}, 20}}, 0, 0, u"");
        play.runner.Step();
        FinishCanvas* f = Open({"tea", "stop"}, c.scaleIn);
        EXPECT_EQ(f->wordsDiscoveredAmountTextMesh->text, "2 Words Found!");
        play.runner.Step();  // the screen starts
        // The step just above already counts as the first frame.
        int frames = 1;
        // The cap ends the loop if no word ever comes.
        while (Entries(*f) == 0 && frames < 200) {
            play.runner.Step();
            ++frames;
        }
        EXPECT_NEAR(frames, c.framesToFirstWord, 1);
        auto* label = f->wordsDiscoveredParent->Child(0)->FindInDescendants<engine::TextLabel>();
        // The words are handed over in lower case and shown in capitals.
        EXPECT_EQ(label->text, "TEA");
        EXPECT_EQ(play.Played("word_shown"), 1);
        // Twelve frames are 0.2 s, the gap between one word and the next.
        play.runner.Step(12);
        EXPECT_EQ(Entries(*f), 2);
    }
}

// The card is as tall as what it holds: the word chips, the coin line, the rank panel and
// the button follow one another with no hole, however few words there are.
TEST(FinishScreenTest, TheCardIsLaidOutByItsContent) {
    auto Bounds = [](const engine::Object& o) {
        auto c = o.rect().WorldCorners();
        // World y grows upwards, so the pair holds the bottom edge first and the top edge second.
        float lo = c[0].y, hi = c[0].y;
        for (auto& p : c) lo = std::min(lo, p.y), hi = std::max(hi, p.y);
        return std::pair{lo, hi};
    };
    for (int n : {2, 3, 9}) {
        SCOPED_TRACE(n);
        Play play({{{3}, {1}, 20}}, 0, 0, u"");
        play.runner.Step();
        std::vector<std::string> words;
        // Appended, not "w" + ...: GCC 12 at -O3 warns falsely (-Wrestrict) on the latter.
        for (int i = 0; i < n; ++i) words.push_back(std::string(1, 'w').append(std::to_string(i)));
        FinishCanvas* f = Open(words, false);
        // The first word comes at 0.7 s and the others 0.2 s apart. For nine words the last is due
        // at 0.7 + 8 x 0.2 = 2.3 s, and the wait is 2.6 s.
        play.runner.RunSeconds(0.8f + 0.2f * static_cast<float>(n));
        ASSERT_EQ(Entries(*f), n);
        engine::Object& card = *f->wordsDiscoveredParent->Parent();
        // Starts above any real position, so the first chip replaces it.
        float lowestWord = 1e9f;
        for (engine::Object* chip : f->wordsDiscoveredParent->Children())
            lowestWord = std::min(lowestWord, Bounds(*chip).first);
        const auto rank = Bounds(*card.FindChild("RankPanel"));
        const auto next = Bounds(*card.FindChild("NextLevel"));
        const auto whole = Bounds(card);
        EXPECT_LT(lowestWord - rank.second, 220) << "between the words and the rank panel only the coin line";
        ASSERT_NE(card.FindChild("Coins"), nullptr);
        const auto coins = Bounds(*card.FindChild("Coins"));
        EXPECT_GT(lowestWord, coins.second) << "the words stand above the coin line";
        EXPECT_GT(coins.first, rank.second);
        // The bottom of the rank panel lies above the top of the button, so the two do not
        // overlap.
        EXPECT_GT(rank.first - next.second, 0);
        EXPECT_LT(next.first - whole.first, 100) << "the card ends under its button";
    }
}

// After a win the card says what the level earned and what the player now holds.
TEST(FinishScreenTest, TheCoinLineShowsTheLevelsEarningsAndTheNewBalance) {
    // One finished level makes the second record the one played. It asks for two three-letter
    // words at 50 coins each, so 100 is earned on top of the 120 held.
    Play play({{{3}, {1}, 20}, {{3}, {2}, 40}}, 1, 120, u"");
    play.runner.RunSeconds(1.0f);
    play.PlayToWin();
    ASSERT_EQ(play.Manager().state, GameManager::GameState::Finished);
    // The celebration plays first, and the finish screen opens only after it.
    play.runner.RunSeconds(3.1f);
    FinishCanvas* f = play.Find<FinishCanvas>();
    ASSERT_NE(f, nullptr);
    engine::Object* coins = f->wordsDiscoveredParent->Parent()->FindChild("Coins");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(play.LabelsUnder(*coins), (std::vector<std::string>{"+100 coins", "You have 220"}));
}
