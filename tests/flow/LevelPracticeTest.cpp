// Won campaign levels replayed for practice from the level select: the list is exactly the
// won levels, a replay moves nothing of the campaign (level, coins, rank, statistics, the
// leaderboard, the turns of first letters and backgrounds), and a level's best win is kept
// only when better, in either store, across a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "StartedGame.h"
#include "cards/PlayerCardPack.h"
#include "content/GameSetup.h"
#include "content/PracticeTemplates.h"
#include "data/GameData.h"
#include "data/GameDesignData.h"
#include "data/PlayerStatistics.h"
#include "data/TempDir.h"
#include "engine/Doubles.h"
#include "engine/Engine.h"
#include "flow/GameElements.h"
#include "flow/GameManager.h"
#include "flow/LevelPractice.h"
#include "flow/PracticeStars.h"
#include "leaderboard/LeaderboardSave.h"
#include "record/EndState.h"
#include "saves/TextSavedIntegers.h"
#include "saves_sqlite/SqliteSavedIntegers.h"
#include "support/FileTextResources.h"
#include "ui/LevelSelectScreen.h"
#include "ui/PracticeResultScreen.h"

namespace {

using Store = StartedGame::Store;

class Game : public StartedGame {
public:
    explicit Game(const Store& saved) : StartedGame(saved, 11) {}
};

// A player twelve levels in, past the hints, with coins, a rank's points and turns of first
// letters and backgrounds.
const Store kCampaign = StartedGame::PastTheHints({{GameData::TOTAL_PLAYER_CURRENCY, 2000},
                                                   {GameData::TOTAL_PLAYER_SCORE_KEY, 5400},
                                                   {GameData::LAST_STARTING_LETTER_USED_KEY, 3},
                                                   {GameData::LAST_BACKGROUND_KEY, 2}});

}  // namespace

TEST(LevelSelect, ListsExactlyTheWonLevels) {
    struct Case {
        int64_t finished;
        int listed;
    };
    const int levels = 60;
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{12, 12}, Case{60, levels}, Case{75, levels}, Case{-3, 0}}) {
        SCOPED_TRACE(c.finished);
        Game game({{GameData::LEVELS_FINISHED_KEY, c.finished}});
        ASSERT_TRUE(game.started);
        ASSERT_EQ(static_cast<int>(GameDesignData::Get().levels.size()), levels);
        engine::Object* root = content::OpenLevelSelect();
        auto* screen = root->GetComponent<LevelSelectScreen>();
        ASSERT_EQ(static_cast<int>(screen->Levels().size()), c.listed);
        for (int i = 0; i < c.listed; ++i) EXPECT_EQ(screen->Levels()[static_cast<size_t>(i)], i + 1);
        // The pages show each listed level once, and nothing past them.
        std::vector<std::string> shown;
        for (int page = 0; page < screen->Pages(); ++page) {
            screen->ShowPage(page);
            for (auto& slot : screen->slots)
                if (slot.button->ActiveSelf()) shown.push_back(slot.label->text);
        }
        ASSERT_EQ(static_cast<int>(shown.size()), c.listed);
        for (int i = 0; i < c.listed; ++i) EXPECT_EQ(shown[static_cast<size_t>(i)], std::to_string(i + 1));
        EXPECT_FALSE(screen->LevelPressed(c.listed)) << "no button past the won levels";
    }
}

TEST(LevelSelect, AReplayMovesNothingOfTheCampaign) {
    Game game(kCampaign);
    ASSERT_TRUE(game.started);
    game.run.Step(3);  // on to the menu
    auto* screen = content::OpenLevelSelect()->GetComponent<LevelSelectScreen>();
    ASSERT_TRUE(screen->LevelPressed(4));
    game.run.Step(3);
    GameManager* manager = game.Manager();
    ASSERT_TRUE(manager && manager->IsPractice());
    EXPECT_EQ(manager->CurrentLevelAsInt(), 5);
    PlayerCardPack& pack = *manager->AllGameElements()->playerCardPack;
    EXPECT_EQ(pack.JokerOfferNow(), PlayerCardPack::JokerOffer::NotInPractice) << "a joker would cost coins";
    game.PlayOut();
    ASSERT_FALSE(game.InPlay());
    game.run.RunSeconds(4);

    const Store after = game.Saved();
    for (const auto& [key, value] : kCampaign) EXPECT_EQ(SavedAt(after, key), value) << key;
    for (const char* key : {PlayerStatistics::LEVELS_WON_KEY, PlayerStatistics::LEVELS_LOST_KEY,
                            LeaderboardSave::LAST_LEVEL_KEY})
        EXPECT_EQ(SavedAt(after, key), -999) << key;

    auto* result = game.Find<PracticeResultScreen>();
    ASSERT_NE(result, nullptr) << "the practice's own result, not the finish screen with its coins";
    EXPECT_EQ(result->titleText->text, "Practice: Level 5");
    ASSERT_TRUE(LevelPractice::LastResult());
    const LevelPractice::Result& r = *LevelPractice::LastResult();
    if (r.won) {
        EXPECT_EQ(SavedAt(after, LevelPractice::BestKey(5)), r.cardsLeft + 1);
        EXPECT_EQ(r.stars, PracticeStars::Of(5, r.cardsLeft));
    } else {
        EXPECT_EQ(SavedAt(after, LevelPractice::BestKey(5)), -999) << "a loss keeps no best";
    }

    // Again deals the same level as practice once more.
    result->AgainPressed();
    game.run.Step(3);
    ASSERT_TRUE(game.Manager()->IsPractice());
    EXPECT_EQ(game.Manager()->CurrentLevelAsInt(), 5);
}

TEST(LevelPractice, StarsByCardsLeftFromTheShippedThresholds) {
    const auto parsed = PracticeStars::Parse("# note\n5 7 14\n6 x 2\n7 3 2\n\n8 1 1\n");
    ASSERT_EQ(parsed.size(), 2u) << "a line that does not read, or with three below two, is left out";
    EXPECT_EQ(parsed.at(5).two, 7);
    EXPECT_EQ(parsed.at(5).three, 14);

    Game game({});
    ASSERT_TRUE(game.started);
    const PracticeStars::Thresholds five = PracticeStars::For(5);  // the campaign table's median: 14
    EXPECT_EQ(five.three, 14);
    EXPECT_EQ(five.two, 7);
    EXPECT_EQ(PracticeStars::Of(5, 0), 1);
    EXPECT_EQ(PracticeStars::Of(5, 6), 1);
    EXPECT_EQ(PracticeStars::Of(5, 7), 2);
    EXPECT_EQ(PracticeStars::Of(5, 14), 3);
    EXPECT_EQ(PracticeStars::Of(5, 30), 3);
    EXPECT_EQ(PracticeStars::Of(999, 0), 3) << "a level with no line withholds no star";
}

// The best is kept only when better, and read back after the store is opened again: the
// desktop's SQLite file and the browser's text store alike.
TEST(LevelPractice, TheBestWinIsKeptOnlyWhenBetterAndSurvivesARestart) {
    struct Step {
        int cardsLeft;
        bool kept;
        int best;
    };
    const Step steps[] = {{4, true, 4}, {2, false, 4}, {4, false, 4}, {6, true, 6}, {0, false, 6}};
    TempDir dir;
    std::string browserText;
    for (const char* store : {"sqlite", "text"}) {
        SCOPED_TRACE(store);
        auto open = [&]() -> std::unique_ptr<engine::SavedIntegers> {
            if (std::string(store) == "sqlite") return std::make_unique<engine::SqliteSavedIntegers>(dir.path);
            return std::make_unique<engine::TextSavedIntegers>(
                [&] { return browserText.empty() ? std::nullopt : std::optional<std::string>(browserText); },
                [&](const std::string& t) {
                    browserText = t;
                    return true;
                });
        };
        {
            engine::Engine world;
            world.services().saved = open();
            EXPECT_FALSE(LevelPractice::BestCardsLeft(3));
            for (const Step& s : steps) {
                EXPECT_EQ(LevelPractice::KeepIfBetter(3, s.cardsLeft), s.kept) << s.cardsLeft;
                EXPECT_EQ(LevelPractice::BestCardsLeft(3), s.best);
            }
            EXPECT_TRUE(LevelPractice::KeepIfBetter(9, 0)) << "a win with no card left is a best too";
        }
        engine::Engine restarted;
        restarted.services().saved = open();
        EXPECT_EQ(LevelPractice::BestCardsLeft(3), 6);
        EXPECT_EQ(LevelPractice::BestCardsLeft(9), 0);
        EXPECT_FALSE(LevelPractice::BestCardsLeft(4));
    }
}

// A replay killed mid-play comes back at the next start as the same practice, where it
// stood, as the campaign's level does, and the campaign is still where it was.
TEST(LevelPractice, AReplayKilledMidPlayComesBackAsItStood) {
    const auto [killed, seen, inPlay] = StartedGame::KilledAfter<Game>(kCampaign, [](Game& game) {
        game.run.Step(3);
        ASSERT_TRUE(content::OpenLevelSelect()->GetComponent<LevelSelectScreen>()->LevelPressed(4));
        game.run.Step(3);
        ASSERT_TRUE(game.Manager() && game.Manager()->IsPractice());
        game.Place(3);
    });
    ASSERT_TRUE(inPlay);
    Game again(killed);
    ASSERT_TRUE(again.started);
    GameManager* manager = again.Manager();
    ASSERT_TRUE(manager && manager->IsPractice()) << "the practice came back at the start";
    EXPECT_EQ(manager->CurrentLevelAsInt(), 5);
    EXPECT_EQ(EndState::OfLiveLevel().hash, seen);
    for (const auto& [key, value] : kCampaign) EXPECT_EQ(SavedAt(again.Saved(), key), value) << key;
    again.PlayOut();
    again.run.RunSeconds(4);
    EXPECT_NE(again.Find<PracticeResultScreen>(), nullptr) << "it ends as practice";
    for (const auto& [key, value] : kCampaign) EXPECT_EQ(SavedAt(again.Saved(), key), value) << key;
}
