// A level lost with no coins for more cards: the game retries at once, and the loss has to
// read as one before the level comes back.
#include <algorithm>
#include <string>
#include <vector>

#include "drawing/FrameDrawer.h"
#include "drawing/SoftwareRaster.h"
#include "e2e/LevelPlay.h"
#include "e2e/TextContrast.h"

using levelplay::Play;
using levelplay::Record;
using State = GameManager::GameState;

namespace {

// Play is given one finished level, so the second record is the one built: a three-letter and a
// four-letter row with a deck of only four cards, which runs out soon.
const std::vector<Record> kRecords = {{{3}, {1}, 20}, {{3, 4}, {1, 1}, 4}};

// Level 2 played carelessly to its end at the default window size, with the given coins.
struct Loss {
    Play play;
    // Play has already built the level once at 1080 by 1920, which used up the queued first-letter
    // draws. The scene is loaded again for the new screen size, so the draws must be queued again
    // first: both rows ask for the range 0 to 22, and get 0 for the three-letter row and 6, the
    // place of S in the list, for the other.
    explicit Loss(int currency) : play(kRecords, 1, currency, u"S") {
        play.world.SetScreenSize(540, 960);
        play.QueueFirstLetters(kRecords, 1, u"S");
        play.world.LoadScene(play.world.ActiveSceneBuildIndex());
        play.runner.Step(2);
        // Called directly because PlayToLose can step two more frames after the end, and the tests
        // below time the screen from the loss.
        play.PlayCards(false, 200);
    }
    // Finds the text by its words and returns the first match, so an earlier one has to be gone
    // before a later one can be looked up.
    UI_FloatingText* TryAgain() const {
        for (engine::Object* root : play.world.Roots())
            for (auto* t : root->FindAllInDescendants<UI_FloatingText>())
                if (t->textMesh && t->textMesh->text == GameOverUI::kTryAgain) return t;
        return nullptr;
    }
    // The label must match the whole text, be active and have an alpha of at least 0.9, so a line
    // that is fading out stops counting.
    bool Shows(const std::string& text) const {
        for (engine::Object* root : play.world.Roots())
            for (auto* l : root->FindAllInDescendants<engine::TextLabel>())
                if (l->text == text && l->IsActiveAndEnabled() && l->color.a >= 0.9f) return true;
        return false;
    }
};

// Rows of the frame that a label's letters (and their ring) cover: the frame with the label
// shown against the frame with it hidden.
int DrawnHeight(Play& play, engine::TextLabel& label) {
    engine::draw::FrameDrawer drawer(LEXIDECK_TEST_ASSETS, play.world.services().log.get());
    auto render = [&] {
        play.world.RefreshLayout();
        const auto size = play.world.ScreenSize();
        engine::draw::Bitmap b(static_cast<int>(size.x), static_cast<int>(size.y), 0x000000FF);
        engine::draw::Rasterize(drawer.Build(play.world), drawer.Textures(), b);
        return b;
    };
    // No frame is stepped between the two renders, so the label's alpha is all that differs
    // between them.
    const engine::draw::Bitmap shown = render();
    const float alpha = label.color.a;
    label.color.a = 0;
    const engine::draw::Bitmap hidden = render();
    // Restored because the caller's scene goes on running after the measurement.
    label.color.a = alpha;
    // Start values that any differing pixel replaces: differences from row 100 to row 139 give 40.
    // With no difference at all the result is minus the frame's height.
    int top = shown.height, bottom = -1;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x)
            if (!std::equal(shown.At(x, y), shown.At(x, y) + 3, hidden.At(x, y))) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return bottom - top + 1;
}

// The deck's place reads as empty: no backface with a count, the outline of an empty slot.
bool DeckShownEmpty(const Play& play) {
    engine::Object* back = play.Pack().packPoint->FindChild("Backface");
    auto* face = back ? back->GetComponent<engine::Image>() : nullptr;
    return face && face->sprite == look::kArtSlot;
}

}  // namespace

TEST(LossWithoutCoinsTest, TryAgainIsDrawnAtOneAndAHalfTimesAnOrdinaryFloatingText) {
    Loss loss(0);
    ASSERT_EQ(loss.play.Manager().state, State::Over);
    loss.play.runner.RunSeconds(0.5f);  // past its pop
    UI_FloatingText* tryAgain = loss.TryAgain();
    ASSERT_NE(tryAgain, nullptr);
    const int large = DrawnHeight(loss.play, *tryAgain->textMesh);
    // Removed so that the next TryAgain() finds the ordinary text and not this one.
    engine::Destroy(&tryAgain->object());

    // The same words as any other floating text, spawned on the same canvas.
    engine::RectTransform& canvas = loss.play.Level().gameCanvas->rect();
    loss.play.Manager().SpawnFloatingText(GameOverUI::kTryAgain, canvas, {1, 1, 1, 1}, {0, 0}, false);
    // The same wait as for the large text, so both are measured at the same age.
    loss.play.runner.RunSeconds(0.5f);
    UI_FloatingText* ordinary = loss.TryAgain();
    ASSERT_NE(ordinary, nullptr);
    const int plain = DrawnHeight(loss.play, *ordinary->textMesh);
    // Also stops a text that drew nothing, whose height comes out negative, from reaching the
    // division.
    ASSERT_GT(plain, 10);
    // Accepts ratios from 1.44 to 1.56; 60 against 40 pixels gives exactly 1.5.
    EXPECT_NEAR(static_cast<double>(large) / plain, 1.5, 0.06) << large << " against " << plain << " pixels";
}

TEST(LossWithoutCoinsTest, TheLossIsHeardExplainedAndReadableUntilTheLevelFadesOutAndTheDeckShowsEmpty) {
    Loss loss(0);
    ASSERT_EQ(loss.play.Manager().state, State::Over);
    ASSERT_EQ(loss.play.Find<GameOverUI>(), nullptr) << "no coins: no offer";
    EXPECT_EQ(loss.play.Played("level_lost"), 1);
    EXPECT_TRUE(DeckShownEmpty(loss.play));

    contrast::Meter meter(loss.play.world, LEXIDECK_TEST_ASSETS);
    // Kept to compare addresses after each wait, as a rebuilt level would bring its own manager.
    GameManager* lost = &loss.play.Manager();
    for (float at : {0.5f, 1.9f}) {
        SCOPED_TRACE(at);
        // RunSeconds counts from now, so the second pass adds 1.4 to the 0.5 already run and
        // reaches 1.9.
        loss.play.runner.RunSeconds(at == 0.5f ? 0.5f : 1.4f);
        ASSERT_EQ(&loss.play.Manager(), lost) << "the level is still the lost one";
        for (const char* text : {GameOverUI::kTryAgain, GameOverUI::kOutOfCards, GameOverUI::kNoCoinsForCards})
            EXPECT_TRUE(loss.Shows(text)) << text;
        std::vector<std::string> read;
        for (const contrast::Finding& f : meter.MeasureScreen()) {
            if (f.where.find(GameOverUI::kTryAgain) == std::string::npos &&
                f.where.find(GameOverUI::kOutOfCards) == std::string::npos)
                continue;
            read.push_back(f.where);
            EXPECT_GE(f.ratio, contrast::kTextRatio) << contrast::Describe(f);
        }
        // Without this count the loop would pass even if the meter had found neither line.
        EXPECT_EQ(read.size(), 2u) << "both lines are drawn where they can be read";
    }
}

TEST(LossWithoutCoinsTest, BoughtCardsFillTheEmptyDeckAgain) {
    // Coins equal to the price are enough to bring up the offer in place of the immediate retry.
    Loss loss(GameDesignData::Get().gameOverCardsPrice);
    ASSERT_EQ(loss.play.Manager().state, State::Over);
    loss.play.runner.Step();
    EXPECT_TRUE(DeckShownEmpty(loss.play)) << "under the offer too";
    ASSERT_TRUE(loss.play.TapButtonNamed("BuyCards"));
    loss.play.runner.Step(2);
    EXPECT_FALSE(DeckShownEmpty(loss.play));
}

TEST(LossWithoutCoinsTest, ARetryChosenOverTheOfferStaysReadableAndSaysNothingOfCoins) {
    Loss loss(GameDesignData::Get().gameOverCardsPrice);
    loss.play.runner.Step();
    ASSERT_TRUE(loss.play.TapButton("Retry"));
    // The same moment as the later check after a loss without coins. The player holds coins here,
    // so the line about having none must be absent.
    loss.play.runner.RunSeconds(1.9f);
    EXPECT_TRUE(loss.Shows(GameOverUI::kTryAgain));
    EXPECT_TRUE(loss.Shows(GameOverUI::kOutOfCards));
    EXPECT_FALSE(loss.Shows(GameOverUI::kNoCoinsForCards));
}
