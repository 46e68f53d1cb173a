// The daily played in the real game: dealt from the rotation whatever the campaign holds,
// counted once, with no joker, undo, coins or campaign statistics; its result screen and
// share text; a kill mid-play that comes back as the same attempt; and its record, marked
// with its date, played again headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "StartedGame.h"
#include "cards/PlayerCardPack.h"
#include "content/GameSetup.h"
#include "content/LevelScene.h"
#include "content/Look.h"
#include "daily/DailyDate.h"
#include "daily/DailyPlay.h"
#include "daily/DailyRecords.h"
#include "daily/DailyResultScreen.h"
#include "daily/DailyShareText.h"
#include "data/GameData.h"
#include "data/PlayerStatistics.h"
#include "engine/Doubles.h"
#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"
#include "engine/widgets/Canvas.h"
#include "flow/GameElements.h"
#include "flow/GameManager.h"
#include "record/EndState.h"
#include "record/LevelReplay.h"
#include "record/RecordStore.h"
#include "support/FileTextResources.h"
#include "tutorials/Tutorial_Basics.h"
#include "tutorials/Tutorial_Target.h"
#include "ui/PauseMenu.h"
#include "words/GameDictionary.h"

namespace {

using Store = StartedGame::Store;

class Game : public StartedGame {
public:
    using StartedGame::StartedGame;
    // Makes new books on the game's own store at each call, so a check reads what the game has
    // saved by then and not a view kept from earlier.
    DailyRecords Books() { return DailyRecords(*world.services().saved); }
    // The day's daily dealt, two cards placed and the level paused; none where any of it fails.
    PauseMenu* PausedTwoCardsIn(int32_t day) {
        // The order matters, as each condition relies on the one before: a started game, then the
        // deal, then both cards placed. InPlay comes last because two cards could already have
        // ended the level, and then there would be nothing to pause.
        if (!started || content::StartDaily(world, day) != 0 || Place(2) != 2 || !InPlay()) return nullptr;
        PauseMenu* pause = Find<PauseMenu>(true);
        if (pause) pause->Pause();
        return pause;
    }
};

// A player some way into the campaign, past its hints, with coins and a turn of first letters.
const Store kCampaign =
    StartedGame::PastTheHints({{GameData::TOTAL_PLAYER_CURRENCY, 2000}, {GameData::LAST_STARTING_LETTER_USED_KEY, 3}});

}  // namespace

// Follows one daily from the deal to its result screen, then deals the same day again, and last
// replays the first game's record in an engine of its own. The steps build on each other: the
// second deal is uncounted because the first was counted, and the replay needs the record read in
// between.
TEST(DailyPlay, TodaysDailyIsCountedOnceAndLeavesTheCampaignAlone) {
    Game game(kCampaign);
    ASSERT_TRUE(game.started);
    const int32_t today = DailyDate::LocalToday();
    ASSERT_EQ(content::StartDaily(game.world, today), 0);
    GameManager* manager = game.Manager();
    ASSERT_TRUE(manager && manager->IsDaily());
    const DailyDeal deal = DailyPlay::Rotation().rotation->DealFor(today);
    EXPECT_EQ(manager->CurrentLevelAsInt(), deal.level);
    EXPECT_TRUE(manager->Daily()->counted);
    EXPECT_EQ(game.Books().StateOf(today), DailyRecords::Day::InProgress) << "starting the deal counts it";
    PlayerCardPack& pack = *manager->AllGameElements()->playerCardPack;
    EXPECT_EQ(pack.JokerOfferNow(), PlayerCardPack::JokerOffer::NotInTheDaily);

    // 400 is a ceiling, not the number of cards expected. The check that play has ended shows the
    // level finished before the ceiling cut it short.
    game.Place(400);
    ASSERT_FALSE(game.InPlay()) << "the daily came to its end";
    EXPECT_EQ(pack.UndoOfferNow(), PlayerCardPack::UndoOffer::LevelOver);
    game.run.RunSeconds(4);
    const Store after = game.Saved();
    // Compares each value the player started with, the 2000 coins among them, so a reward or a
    // cost that leaked out of the daily would show here.
    for (const auto& [key, value] : kCampaign) EXPECT_EQ(SavedAt(after, key), value) << key;
    EXPECT_EQ(SavedAt(after, PlayerStatistics::LEVELS_WON_KEY), -999) << "the campaign's statistics stay apart";
    EXPECT_EQ(SavedAt(after, PlayerStatistics::LEVELS_LOST_KEY), -999);

    const std::optional<DailyResult> result = game.Books().LastResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->date, DailyDate::Text(today));
    // The result held by DailyPlay and the one in the saved books must agree, since the result
    // screen is checked against the books just below.
    EXPECT_EQ(DailyPlay::LastResult(), result);
    EXPECT_EQ(game.Books().StatsOn(today).played, 1);

    DailyResultScreen* screen = game.Find<DailyResultScreen>();
    ASSERT_NE(screen, nullptr) << "the result screen shows";
    EXPECT_EQ(screen->ShareText(), DailyShareText::Of(*result));
    // The deal changes with the date the test runs on, so it may be won or lost. The expected
    // colour is therefore taken from the saved result and not fixed.
    EXPECT_EQ(screen->outcomeText->color, result->won ? look::kTealText : look::kLossText);
    screen->CopyPressed();
    // The cast relies on the started game having the recording clipboard among its services; with
    // another clipboard there it would be invalid.
    EXPECT_EQ(static_cast<engine::RecordingClipboard&>(*game.world.services().clipboard).text, screen->ShareText());
    EXPECT_EQ(screen->copiedText->text, DailyResultScreen::kCopied);

    // Taken before the day is dealt a second time, so the replay at the end works on the counted
    // game's record and not on a later one.
    const RecordStore::Loaded newest = RecordStore(*game.world.services().saved).Newest();
    ASSERT_TRUE(newest.record) << newest.fault;
    EXPECT_EQ(newest.record->daily, DailyDate::Text(today)) << "the record is marked with its date";
    EXPECT_EQ(newest.record->level, deal.level);

    // Dealt again the same day: played, not counted a second time.
    ASSERT_EQ(content::StartDaily(game.world, today), 0);
    // Asks the game for its manager again, because the pointer kept from the first deal need not
    // belong to the new one.
    ASSERT_TRUE(game.Manager()->IsDaily());
    EXPECT_FALSE(game.Manager()->Daily()->counted);
    game.Place(400);
    game.run.RunSeconds(4);
    EXPECT_EQ(game.Books().StatsOn(today).played, 1);
    EXPECT_EQ(game.Books().LastResult(), result) << "the counted result stands";

    // The record of the counted daily plays again headless, as the tuner's --replay does.
    engine::Engine replayWorld;
    // The replay world starts bare. It is given the text resources, the dictionary and the "Level"
    // scene before Play, which has to build and deal the level from them.
    replayWorld.services().text = std::make_unique<engine::FileTextResources>(std::filesystem::path(LEXIDECK_TEST_ASSETS));
    replayWorld.CreateObject("GameDictionary")->AddComponent<GameDictionary>();
    replayWorld.RegisterScene("Level", [] { content::BuildLevelScene(); });
    const LevelReplay::Result replayed = LevelReplay::Play(replayWorld, *newest.record, 0);
    EXPECT_EQ(replayed.fault, "");
    // The two outcomes are compared as plain numbers, so both enumerations must number them alike.
    // Reordering one of them alone would break this check.
    EXPECT_EQ(static_cast<int>(replayed.end.result), static_cast<int>(newest.record->outcome));
}

TEST(DailyPlay, ADayOtherThanTodayIsDealtUncountedAndTheSameDayDealsTheSame) {
    const int32_t today = DailyDate::LocalToday();
    std::string firstRows;
    for (int run = 0; run < 2; ++run) {
        // The first run is a new player with an empty store, the second a player with a campaign.
        // The first run's rows become the yardstick, so the comparison below tells something from
        // the second run on.
        Game game(run == 0 ? Store{} : kCampaign);
        ASSERT_TRUE(game.started);
        ASSERT_EQ(content::StartDaily(game.world, today + 1), 0);
        ASSERT_TRUE(game.Manager()->IsDaily());
        EXPECT_FALSE(game.Manager()->Daily()->counted);
        EXPECT_EQ(game.Books().StateOf(today + 1), DailyRecords::Day::Open);
        EXPECT_EQ(game.Books().StateOf(today), DailyRecords::Day::Open);
        std::string rows;
        // The bar after each row keeps the row borders in the text. Without it, rows "AB" and "C"
        // would read the same as "A" and "BC".
        for (const auto& row : game.Manager()->AllGameElements()->incompleteWords) rows += row->CurrentWordAsString() + "|";
        if (run == 0) firstRows = rows;
        EXPECT_EQ(rows, firstRows) << "whatever the player's campaign holds";
    }
}

TEST(DailyPlay, ADailyKilledMidPlayComesBackAsTheSameAttempt) {
    const int32_t today = DailyDate::LocalToday();
    // A failed ASSERT inside the lambda leaves the lambda alone and not the test, so inPlay is
    // checked next, before a game is started on the killed store.
    const auto [killed, seen, inPlay] = StartedGame::KilledAfter<Game>(kCampaign, [&](Game& game) {
        ASSERT_EQ(content::StartDaily(game.world, today), 0);
        game.Place(3);
    });
    ASSERT_TRUE(inPlay);
    Game again(killed);
    ASSERT_TRUE(again.started);
    GameManager* manager = again.Manager();
    ASSERT_TRUE(manager && manager->IsDaily()) << "the daily came back at the start";
    EXPECT_TRUE(manager->Daily()->counted);
    EXPECT_EQ(EndState::OfLiveLevel().hash, seen);
    // The attempt was counted when it was dealt, before the kill, so the count must already be 1
    // here and starting again must not add to it.
    EXPECT_EQ(again.Books().StatsOn(today).played, 1) << "no second attempt counted";
    for (const auto& [key, value] : kCampaign) EXPECT_EQ(SavedAt(again.Saved(), key), value) << key;
}

TEST(DailyPlay, LeavingTheDailyEndsItLostWithNoSecondTry) {
    const int32_t today = DailyDate::LocalToday();
    Game game(kCampaign);
    PauseMenu* pause = game.PausedTwoCardsIn(today);
    ASSERT_NE(pause, nullptr);
    // Leaving takes two steps: the press opens the question, whose labels are read while the daily
    // still runs, and ConfirmLeave then ends it. The result, the day's state and the record are
    // all checked after that second step.
    pause->MainMenuPressed();
    bool warned = false;
    for (auto* label : pause->mainMenuConfirm->FindAllInDescendants<engine::TextLabel>(true))
        warned = warned || label->text == PauseMenu::kDailyLost;
    EXPECT_TRUE(warned) << "the question says the daily ends lost";
    pause->ConfirmLeave();
    game.run.RunSeconds(1);

    EXPECT_EQ(game.Books().StateOf(today), DailyRecords::Day::Played);
    ASSERT_TRUE(game.Books().LastResult());
    EXPECT_FALSE(game.Books().LastResult()->won);
    const RecordStore::Loaded newest = RecordStore(*game.world.services().saved).Newest();
    ASSERT_TRUE(newest.record);
    EXPECT_EQ(newest.record->outcome, LevelRecord::Outcome::Lost);

    // Coming back the same day deals it again, uncounted; the result stands.
    ASSERT_EQ(content::StartDaily(game.world, today), 0);
    EXPECT_FALSE(game.Manager()->Daily()->counted);
    EXPECT_EQ(game.Books().StatsOn(today).played, 1);
}

TEST(DailyPlay, ThePauseSaysARestartGivesTheDailyUpAndTheResultReadsLostInTheLossColour) {
    const int32_t today = DailyDate::LocalToday();
    Game game(kCampaign);
    PauseMenu* pause = game.PausedTwoCardsIn(today);
    ASSERT_NE(pause, nullptr);
    // Reads the labels anew at each call, so a check sees the wording as it stands then. The
    // campaign's sentences must be gone as well as the daily's present, since a menu holding both
    // would tell the player two different things.
    auto texts = [&] {
        std::vector<std::string> out;
        for (auto* label : pause->overlay->FindAllInDescendants<engine::TextLabel>(true)) out.push_back(label->text);
        return out;
    };
    auto has = [](const std::vector<std::string>& all, const char* text) {
        return std::find(all.begin(), all.end(), text) != all.end();
    };
    for (const char* level : {PauseMenu::kRestart, PauseMenu::kRestartQuestion, PauseMenu::kLeaveQuestion, PauseMenu::kLevelLost})
        EXPECT_FALSE(has(texts(), level)) << level;
    for (const char* daily : {PauseMenu::kDailyRestart, PauseMenu::kDailyRestartQuestion, PauseMenu::kDailyLeaveQuestion})
        EXPECT_TRUE(has(texts(), daily)) << daily;

    pause->RestartPressed();
    ASSERT_TRUE(pause->restartConfirm->ActiveInHierarchy());
    // The same ConfirmLeave answers both the restart and the main menu question. After a restart
    // was asked for, it must bring up the result of a lost daily and not a fresh deal.
    pause->ConfirmLeave();
    game.run.RunSeconds(2);
    DailyResultScreen* screen = game.Find<DailyResultScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->outcomeText->text, "Lost");
    EXPECT_EQ(screen->outcomeText->color, look::kLossText);
    // Keeps the colour check above meaningful: if the two colours were ever made equal, a loss
    // would look like a win and that check would still pass.
    EXPECT_NE(screen->outcomeText->color, look::kTealText);
}

// A new player who opens the daily first is not taught the campaign's first levels there:
// no hint shows, none is marked seen, and the campaign's turn of backgrounds stays put. The
// result of the counted day offers its board.
TEST(DailyPlay, ANewPlayersDailyShowsNoCampaignHintAndMarksNoneSeen) {
    Game game(Store{});
    ASSERT_TRUE(game.started);
    const int32_t today = DailyDate::LocalToday();
    ASSERT_EQ(content::StartDaily(game.world, today), 0);
    game.run.RunSeconds(2);
    // Searches under each root of the world. For the basics hint, an active text or hand does not
    // count while its canvas group is faded to alpha 0; with no group it counts as visible. The
    // target hint is judged by whether its text is active.
    auto hintShown = [&] {
        for (engine::Object* root : game.world.Roots()) {
            if (auto* basics = root->FindInDescendants<Tutorial_Basics>(true)) {
                auto* group = basics->GetComponent<engine::CanvasGroup>();
                const bool visible = !group || group->alpha > 0;
                for (engine::Object* part : {basics->textRectTrans.Get(), basics->movingHand.Get()})
                    if (visible && part && part->ActiveInHierarchy()) return true;
            }
            if (auto* target = root->FindInDescendants<Tutorial_Target>(true))
                if (target->textRectTransform && target->textRectTransform->ActiveInHierarchy()) return true;
        }
        return false;
    };
    EXPECT_FALSE(hintShown());
    // Places one card at a time and looks after each, so a hint that shows for part of the level
    // and goes away again is caught. Placing all cards in one call would show the final state
    // alone.
    for (int i = 0; i < 400 && game.InPlay(); ++i) {
        game.Place(1);
        ASSERT_FALSE(hintShown()) << "after " << i + 1 << " cards";
    }
    game.run.RunSeconds(4);
    const Store after = game.Saved();
    for (const char* key : {GameData::TUTORIAL_BASICS_KEY, GameData::TUTORIAL_EARLYCOLLECT_KEY, GameData::TUTORIAL_JOKER_KEY,
                            GameData::TUTORIAL_TARGET_KEY, GameData::TUTORIAL_UNKNOWNWORD_KEY, GameData::LAST_BACKGROUND_KEY,
                            GameData::LEVELS_FINISHED_KEY})
        EXPECT_EQ(SavedAt(after, key), -999) << key;
    DailyResultScreen* screen = game.Find<DailyResultScreen>();
    ASSERT_NE(screen, nullptr);
    // Stops the test if the button was never set, because the next line goes through it.
    ASSERT_TRUE(screen->leaderboardButton);
    EXPECT_TRUE(screen->leaderboardButton->ActiveSelf()) << "the counted day is ranked";
}

// A past day played for practice is not ranked on the board: its result offers none. Killed
// mid-play it comes back as the same practice, uncounted, and moves nothing.
TEST(DailyPlay, APracticeDailyOffersNoBoardAndComesBackAfterAKill) {
    // Three days back makes the deal a practice from the start. The kill then has to bring back
    // the day and its uncounted state together: had it come back counted, playing it out would put
    // a past day into the books.
    const int32_t today = DailyDate::LocalToday();
    const auto [killed, seen, inPlay] = StartedGame::KilledAfter<Game>(kCampaign, [&](Game& game) {
        ASSERT_EQ(content::StartDaily(game.world, today - 3), 0);
        ASSERT_FALSE(game.Manager()->Daily()->counted);
        game.Place(3);
    });
    ASSERT_TRUE(inPlay);
    Game again(killed);
    ASSERT_TRUE(again.started);
    GameManager* manager = again.Manager();
    ASSERT_TRUE(manager && manager->IsDaily()) << "the practice came back at the start";
    EXPECT_FALSE(manager->Daily()->counted);
    // The deal carries its own date, which shows that the day came back as three days ago and was
    // not replaced by today's.
    EXPECT_EQ(manager->Daily()->deal.date, DailyDate::Text(today - 3));
    EXPECT_EQ(EndState::OfLiveLevel().hash, seen);
    again.Place(400);
    again.run.RunSeconds(4);
    DailyResultScreen* screen = again.Find<DailyResultScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->leaderboardButton);
    EXPECT_FALSE(screen->leaderboardButton->ActiveSelf()) << "a practice is never ranked";
    // The practice was played to its end after the restart, so a 0 here covers the deal, the kill
    // and the finish together.
    EXPECT_EQ(again.Books().StatsOn(today).played, 0);
    for (const auto& [key, value] : kCampaign) EXPECT_EQ(SavedAt(again.Saved(), key), value) << key;
}
