// The finish screen's count line and word reveal.
#include "e2e/LevelPlay.h"
#include "effects/EnableLerpScale.h"

using levelplay::Play;

namespace {

FinishCanvas* Open(const std::vector<std::string>& words, bool scaleIn) {
    const engine::Template real = GameDesignData::Get().finishCanvasPrefab;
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
    play.runner.RunSeconds(2.0f);
    EXPECT_EQ(Entries(*f), 0);
    EXPECT_EQ(play.Played("word_shown"), 0);
}

TEST(FinishScreenTest, TheFirstWordWaitsForTheScaleInWhenThereIsOne) {
    struct Case {
        bool scaleIn;
        int framesToFirstWord;  // at 60 frames a second
    };
    for (const Case& c : {Case{false, 42}, Case{true, 27}}) {  // 0.7 s and 0.45 s
        SCOPED_TRACE(c.scaleIn);
        Play play({{{3}, {1}, 20}}, 0, 0, u"");
        play.runner.Step();
        FinishCanvas* f = Open({"tea", "stop"}, c.scaleIn);
        EXPECT_EQ(f->wordsDiscoveredAmountTextMesh->text, "2 Words Found!");
        play.runner.Step();  // the screen starts
        int frames = 1;
        while (Entries(*f) == 0 && frames < 200) {
            play.runner.Step();
            ++frames;
        }
        EXPECT_NEAR(frames, c.framesToFirstWord, 1);
        auto* label = f->wordsDiscoveredParent->Child(0)->FindInDescendants<engine::TextLabel>();
        EXPECT_EQ(label->text, "TEA");
        EXPECT_EQ(play.Played("word_shown"), 1);
        play.runner.Step(12);
        EXPECT_EQ(Entries(*f), 2);
    }
}
