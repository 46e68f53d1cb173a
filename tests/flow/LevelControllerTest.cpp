// The level controller's checks, its reveal at the start and its floating-text spawns.
#include "e2e/LevelPlay.h"
#include "ui/UI_LevelProgressDisplayer.h"

using levelplay::Play;
using levelplay::Record;
using State = GameManager::GameState;

// Both end conditions hold on the same frame here: the word is complete, and the card count has
// dropped below zero, which by itself loses a level. The state must come out as Finished with no
// game-over screen, so swapping the two checks would turn this win into a loss.
TEST(LevelControllerTest, TheWinIsCheckedBeforeTheLoss) {
    // Level 1 deals only helpful letters; the second and last card completes "tea", and
    // the refill after it finds the deck empty in the same placement.
    Play play({{{3}, {1}, 2}}, 0, 0, u"");
    play.runner.Step();
    play.PlayToWin();
    // A count of 0 would still mean a card in the hand. Below zero the hand is empty too, so this
    // proves the losing condition was really met.
    EXPECT_LT(play.Pack().RemainingCardsAmount(), 0);
    EXPECT_EQ(play.Manager().state, State::Finished);
    EXPECT_EQ(play.Find<GameOverUI>(), nullptr);
    EXPECT_EQ(play.SavedValue(GameData::LEVELS_FINISHED_KEY), 1);
}

TEST(LevelControllerTest, WhileOverNothingIsCheckedAndBuyingLetsTheNextCheckWin) {
    // With one level already finished, the second record is played. Its single card cannot fill
    // the two open places of a three-letter row, so the loss is certain.
    Play play({{{3}, {1}, 20}, {{3}, {1}, 1}}, 1, 600, u"");
    play.runner.Step();
    play.PlayToLose();
    ASSERT_EQ(play.Manager().state, State::Over);
    play.Row(0).SetCollectedWords({"tea"});  // the target is reached while the screen is up
    // Half a second of frames with the target already met: a check that still ran while the state
    // is Over would finish the level here.
    play.runner.Step(30);
    EXPECT_EQ(play.Manager().state, State::Over);
    EXPECT_EQ(play.SavedValue(GameData::LEVELS_FINISHED_KEY), 1);
    play.Find<GameOverUI>()->BuyCardsPressed();
    // Buying puts the state back to Playing at once, but the win waits for the next frame's check,
    // hence the step between the two expectations.
    EXPECT_EQ(play.Manager().state, State::Playing);
    play.runner.Step();
    EXPECT_EQ(play.Manager().state, State::Finished);
    EXPECT_EQ(play.SavedValue(GameData::LEVELS_FINISHED_KEY), 2);
    // The extra cards take 500 of the 600 coins and the win adds 50, which leaves 150.
    EXPECT_EQ(play.SavedValue(GameData::TOTAL_PLAYER_CURRENCY), 600 - 500 + 50);
}

TEST(LevelControllerTest, FirstLettersAppearOneByOneAQuarterSecondApart) {
    Play play({{{3, 4, 4, 4}, {1, 1, 1, 1}, 20}}, 0, 0, u"SER");
    // The first slot holds the letter the row starts with. The card is there from the start and is
    // only inactive until its turn, so the card's own active flag is read; a slot without a card
    // counts as not shown.
    auto firstCardShown = [&](size_t row) {
        PlayerCard* card = play.Row(row).EmptyCardSlots()[0]->CurrentCard();
        return card && card->object().ActiveSelf();
    };
    play.runner.Step();  // start: all hidden, the first row shown again at once
    EXPECT_TRUE(firstCardShown(0));
    EXPECT_FALSE(firstCardShown(1));
    EXPECT_FALSE(firstCardShown(3));
    play.runner.Step(15);  // 0.25 s
    EXPECT_TRUE(firstCardShown(1));
    EXPECT_FALSE(firstCardShown(2));
    // 30 frames after the first row, so 0.5 s. The row after the one due is checked as well, since
    // a reveal that showed several rows together would otherwise pass.
    play.runner.Step(15);
    EXPECT_TRUE(firstCardShown(2));
    EXPECT_FALSE(firstCardShown(3));
    play.runner.Step(15);
    EXPECT_TRUE(firstCardShown(3));
}

TEST(LevelControllerTest, CreationSetsTheClocksAndTheTarget) {
    Play play({{{3, 4}, {2, 3}, 20}}, 0, 0, u"S");
    // The target is the sum over the rows, 2 + 3 = 5 words, not the number of rows.
    EXPECT_EQ(play.Manager().TotalWordsRequiredAmount(), 5);
    EXPECT_EQ(play.Manager().CurrentLevelAsInt(), 1);
    EXPECT_EQ(play.Manager().state, State::Playing);
    EXPECT_FLOAT_EQ(play.world.clock().timeScale, 1.0f);
    EXPECT_FLOAT_EQ(play.world.clock().fixedInterval, 0.02f);
    EXPECT_TRUE(play.Level().gameCanvas);
    EXPECT_TRUE(play.Level().levelProgressDisplayer);
    EXPECT_TRUE(play.Level().playerCardPack);
}

TEST(LevelControllerTest, ASpawnReplacesTheTextOnTheSameParentOnly) {
    Play play({{{3}, {1}, 20}}, 0, 0, u"");
    play.runner.Step();
    engine::RectTransform& bar = play.Level().levelProgressDisplayer->rect();
    engine::RectTransform& deck = play.Pack().packPoint->rect();
    // The deck's text is spawned between the two on the bar, so a spawn that cleared the latest
    // text whatever its parent would remove "+5" and fail below.
    play.Manager().SpawnFloatingText("GOOD!", bar, {1, 1, 1, 1}, {0, -300}, false);
    play.Manager().SpawnFloatingText("+5", deck, {0.27f, 0.91f, 0.24f, 1}, {0, 100}, false);
    play.Manager().SpawnFloatingText("Unknown Word!", bar, {1, 0.25f, 0.27f, 1}, {0, -300}, false);
    auto* text = bar.object().FindInDescendants<UI_FloatingText>();
    EXPECT_EQ(text->rect().anchoredPosition, (engine::Vec2{0, -300})) << "centred, then offset";
    // The texts are listed after one more frame, so the replaced one need not vanish within the
    // spawn call itself.
    play.runner.Step();
    // Collects every floating text below the given parent, so an old text left beside the new one
    // shows up as an extra entry.
    auto under = [&](engine::RectTransform& r) {
        std::vector<std::string> out;
        for (auto* t : r.object().FindAllInDescendants<UI_FloatingText>()) out.push_back(t->textMesh->text);
        return out;
    };
    EXPECT_EQ(under(bar), std::vector<std::string>{"Unknown Word!"});
    EXPECT_EQ(under(deck), std::vector<std::string>{"+5"});
    EXPECT_EQ(text->textMesh->color, (engine::Color{1, 0.25f, 0.27f, 1}));
}

TEST(LevelControllerTest, RevealPlaysTheFadeInAndAFadeOutPrecedesTheReload) {
    Play play({{{3}, {1}, 20}}, 0, 0, u"");
    play.runner.Step();
    // Fades are looked up by name among the world's root objects on each call, because they come
    // and go during the test and a kept list would go stale.
    auto fadeRoots = [&] {
        std::vector<engine::Object*> out;
        for (engine::Object* root : play.world.Roots())
            if (root->name == "Fade") out.push_back(root);
        return out;
    };
    auto fades = [&] { return static_cast<int>(fadeRoots().size()); };
    // How much of the screen the fade covers: 0 clear, 1 hidden.
    auto cover = [](const engine::Object& root) { return root.GetComponent<engine::CanvasGroup>()->alpha; };
    const std::vector<engine::Object*> atStart = fadeRoots();
    auto* fade = atStart.empty() ? nullptr : atStart.front()->GetComponent<engine::Animator>();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->CurrentState(), "FadeIn");
    EXPECT_GT(cover(*atStart.front()), 0.9f) << "the level starts hidden";
    play.runner.RunSeconds(1.0f);
    EXPECT_EQ(fades(), 0) << "a finished fade-in removes itself";

    play.Manager().WaitAndRestart(1.0f);
    // The restart was asked for with a wait of 1 s. At 0.9 s no fade may exist yet; at 1.1 s the
    // fade-out has just begun.
    play.runner.RunSeconds(0.9f);
    EXPECT_EQ(fades(), 0) << "the level stays in sight while the restart waits";
    play.runner.RunSeconds(0.2f);
    ASSERT_EQ(fades(), 1);
    // A Ref tests false once its object is destroyed. The loop below relies on that with the
    // manager to notice the reload.
    const engine::Ref<engine::Object> out = fadeRoots().front();
    auto* animator = out->GetComponent<engine::Animator>();
    EXPECT_EQ(animator->CurrentState(), "FadeOut");
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_LT(cover(*out), 0.6f) << "it begins over the level in sight";
    // It only darkens, and the level goes once it is dark.
    const engine::Ref<GameManager> before = GameManager::Instance();
    float last = cover(*out);
    // Cover is read before each step, so the fade is not touched after the reload destroys the
    // level, and the last value kept belongs to the old level's final frame. The limit of 60
    // frames, one second, ends the loop if no reload comes.
    for (int frame = 0; frame < 60 && before; ++frame) {
        EXPECT_GE(cover(*out), last);
        last = cover(*out);
        play.runner.Step();
    }
    ASSERT_FALSE(before) << "the level was reloaded";
    EXPECT_GT(last, 0.99f) << "the reload happened under a covering fade";
    // The new level starts under its own fade-in, from its first frame.
    play.runner.Step();
    const std::vector<engine::Object*> after = fadeRoots();
    // Exactly one fade: the old fade-out went with the old level, and the new level made a single
    // one of its own.
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after.front()->GetComponent<engine::Animator>()->CurrentState(), "FadeIn");
}
