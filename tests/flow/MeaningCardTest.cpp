// A tap on a word of the finish screen opens what it means; a tap off the card closes it.
#include "e2e/LevelPlay.h"
#include "engine/Doubles.h"
#include "support/FileTextResources.h"
#include "ui/MeaningCard.h"
#include "words/Meanings.h"

using levelplay::Play;

namespace {

std::string ShippedMeanings() {
    return engine::FileTextResources(LEXIDECK_TEST_ASSETS).Load(Meanings::kPath).value_or("");
}

struct FinishWithMeanings {
    Play play{{{{3}, {1}, 20}}, 0, 0, u""};
    FinishCanvas* finish = nullptr;

    explicit FinishWithMeanings(const std::vector<std::string>& words) {
        auto& text = dynamic_cast<engine::MemoryTextResources&>(*play.world.services().text);
        text.files[Meanings::kPath] = ShippedMeanings();
        play.runner.Step();
        finish = GameDesignData::Get().finishCanvasPrefab.InstantiateAs<FinishCanvas>(nullptr);
        finish->Initialize(words);
        play.runner.RunSeconds(0.5f + 0.2f * static_cast<float>(words.size()) + 0.5f);
    }
    MeaningCard& Card() const { return *finish->meaningCard; }
    void TapWord(size_t i) { play.runner.Tap(Play::ScreenPos(*finish->wordsDiscoveredParent->Child(i))); }
    std::vector<std::string> Shown() const { return play.LabelsUnder(Card().object()); }
};

}  // namespace

TEST(MeaningCardTest, ATappedWordShowsItsBaseFormsMeaningAndATapOffTheCardClosesIt) {
    FinishWithMeanings f({"tea", "ran"});
    ASSERT_EQ(f.finish->wordsDiscoveredParent->ChildCount(), 2u);
    ASSERT_NE(f.finish->meaningCard.Get(), nullptr);
    EXPECT_FALSE(f.Card().IsOpen());
    // Nothing was read for the level or the screen itself: only a look-up reads the table.
    EXPECT_FALSE(Meanings::IsLoaded());

    f.TapWord(1);
    ASSERT_TRUE(f.Card().IsOpen());
    const auto run = Meanings::Lookup("run");
    ASSERT_TRUE(run.has_value());
    EXPECT_EQ(f.Shown(), (std::vector<std::string>{"RAN", "verb, from run", run->gloss}));
    // The words stay listed under the card.
    EXPECT_EQ(f.finish->wordsDiscoveredParent->ChildCount(), 2u);

    // A tap on the card itself keeps it; one anywhere else closes it.
    f.play.runner.Tap(Play::ScreenPos(*f.Card().wordLabel->object().Parent()));
    EXPECT_TRUE(f.Card().IsOpen());
    f.play.runner.Tap({30, 30});
    EXPECT_FALSE(f.Card().IsOpen());

    f.TapWord(0);
    ASSERT_TRUE(f.Card().IsOpen());
    EXPECT_EQ(f.Shown().at(0), "TEA");
    EXPECT_EQ(f.Shown().at(1), "noun");
    f.Card().Close();  // what a key that dismisses the card calls
    EXPECT_FALSE(f.Card().IsOpen());

    // Escape closes it too, and the finish screen stays.
    f.TapWord(1);
    ASSERT_TRUE(f.Card().IsOpen());
    f.play.world.input().FeedKey(engine::Key::Escape);
    f.play.runner.Step();
    EXPECT_FALSE(f.Card().IsOpen());
    EXPECT_TRUE(f.finish->object().ActiveInHierarchy());
}

TEST(MeaningCardTest, AWordTheTableLacksSaysSo) {
    FinishWithMeanings f({"qzxvwk"});
    f.TapWord(0);
    ASSERT_TRUE(f.Card().IsOpen());
    EXPECT_EQ(f.Shown(), (std::vector<std::string>{"QZXVWK", "", "no meaning at hand"}));
}
