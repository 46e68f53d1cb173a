// A level left unfinished comes back, at the next start, as it stood: the game is started
// on a store where part of a level was played, as after a kill, and the rebuilt level must
// be the one left (rows, hand, deck, coins, the rules' fingerprint), reached with nothing
// heard, counted or hinted, and recorded on in the same record. A record that cannot be
// resumed starts the level afresh and says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "StartedGame.h"
#include "cards/LetterText.h"
#include "cards/PlayerCardPack.h"
#include "content/GameSetup.h"
#include "data/GameData.h"
#include "data/GameSettings.h"
#include "engine/Doubles.h"
#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"
#include "engine/widgets/TextLabel.h"
#include "flow/GameElements.h"
#include "flow/GameManager.h"
#include "monkey/CarefulChoice.h"
#include "record/Action.h"
#include "record/EndState.h"
#include "record/GameVersion.h"
#include "record/LevelResume.h"
#include "record/RecordStore.h"
#include "support/FileTextResources.h"

namespace {

using Store = StartedGame::Store;

// What the player sees of the level's rules.
struct LevelView {
    std::vector<std::string> rows;
    std::string hand;
    int deck = -1;
    int coins = -1;
    uint64_t hash = 0;
    bool operator==(const LevelView&) const = default;
};

std::ostream& operator<<(std::ostream& out, const LevelView& v) {
    out << "rows";
    for (const std::string& r : v.rows) out << " [" << r << "]";
    return out << " hand [" << v.hand << "] deck " << v.deck << " coins " << v.coins << " hash " << v.hash;
}

LevelView View() {
    LevelView v;
    const GameElements* level = GameManager::LiveElements();
    if (!level) return v;
    for (const auto& row : level->incompleteWords) {
        std::string s = row->CurrentWordAsString();
        for (const std::string& word : row->CollectedWords()) s += " " + word;
        v.rows.push_back(s);
    }
    if (const PlayerCardPack* pack = level->playerCardPack.Get()) {
        v.deck = pack->RemainingCardsInDeck();
        if (const PlayerCardEmptySlot* hand = pack->EmptySlot()) {
            for (const auto& card : hand->AdditionalCards())
                if (card) v.hand += LetterText::ToUtf8(card->Letter());
            if (PlayerCard* top = hand->CurrentCard()) v.hand += "|" + LetterText::ToUtf8(top->Letter());
        }
    }
    v.coins = GameData::TotalPlayerCurrency();
    v.hash = EndState::OfLiveLevel().hash;
    return v;
}

// The real game started on `saved`, as the program starts it, with services that remember.
class Game : public StartedGame {
public:
    // `settings`: a settings store of its own, as the desktop has, holding these values.
    explicit Game(const Store& saved, std::optional<Store> settings = std::nullopt)
        : StartedGame(saved, 7, nullptr, [&settings](engine::ServiceSet& s) {
              s.log = std::make_unique<engine::RecordingLog>();
              if (settings) {
                  auto kept = std::make_unique<engine::MemorySavedIntegers>();
                  kept->values = *settings;
                  s.settings = std::move(kept);
              }
              s.analytics = std::make_unique<engine::RecordingAnalytics>();
              s.audio = std::make_unique<engine::RecordingAudio>();
              s.haptics = std::make_unique<engine::RecordingHaptics>();
          }) {}

    Store Settings() { return static_cast<engine::MemorySavedIntegers&>(*world.services().settings).values; }
    engine::RecordingLog& Log() { return static_cast<engine::RecordingLog&>(*world.services().log); }
    size_t Sounds() { return static_cast<engine::RecordingAudio&>(*world.services().audio).played.size(); }
    size_t Events() { return static_cast<engine::RecordingAnalytics&>(*world.services().analytics).events.size(); }

    std::string NoticeShown() {
        for (engine::Object* root : world.Roots())
            if (root->name == "ResumeNotice")
                if (auto* label = root->FindInDescendants<engine::TextLabel>()) return label->text;
        return {};
    }
};

int64_t ActionsInNewest(const Store& saved) {
    engine::MemorySavedIntegers store;
    store.values = saved;
    const RecordStore::Loaded newest = RecordStore(store).Newest();
    return newest.record ? static_cast<int64_t>(newest.record->actions.size()) : -1;
}

Store TutorialFlags(const Store& saved) {
    Store flags;
    for (const auto& [key, value] : saved)
        if (key.rfind("tutorial", 0) == 0) flags[key] = value;
    return flags;
}

// The action packed in `packed`, sent to a row the level does not have.
int64_t TapOnNoRow(int64_t packed) {
    std::optional<Action> a = Action::Unpacked(packed);
    if (!a) return -1;
    a->row = Action::kMostRows;
    return a->Packed();
}

// Two cards placed on the first level, the game then "killed" (its store kept as it was).
Store TwoCardsPlaced(LevelView& seen) {
    Game first(Store{});
    EXPECT_TRUE(first.started);
    EXPECT_TRUE(first.WaitForPlay());
    EXPECT_EQ(first.Place(2), 2) << "no card to place";
    seen = View();
    return first.Saved();
}

}  // namespace

TEST(LevelResume, ALevelLeftUnfinishedComesBackAsItStoodQuietlyAndRecordsOnInTheSameRecord) {
    LevelView left;
    const Store killed = TwoCardsPlaced(left);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(ActionsInNewest(killed), 2);
    ASSERT_NE(left.rows, std::vector<std::string>());

    LevelView again;
    Store killedAgain;
    {
        Game second(killed);
        ASSERT_TRUE(second.started);
        // Before any frame: the level is built and played up to where it was left.
        ASSERT_TRUE(GameManager::LiveElements());
        EXPECT_EQ(View(), left);
        EXPECT_EQ(second.Sounds(), 0u);
        EXPECT_EQ(second.Events(), 0u) << "the level's start was counted when it was played";
        EXPECT_EQ(second.NoticeShown(), "");
        EXPECT_TRUE(second.Log().warnings.empty()) << second.Log().warnings.front();
        Store now = second.Saved();
        EXPECT_EQ(TutorialFlags(now), TutorialFlags(killed));
        EXPECT_EQ(SavedAt(now, GameData::LAST_BACKGROUND_KEY), SavedAt(killed, GameData::LAST_BACKGROUND_KEY));
        EXPECT_EQ(SavedAt(now, GameData::LAST_STARTING_LETTER_USED_KEY), SavedAt(killed, GameData::LAST_STARTING_LETTER_USED_KEY));
        // Played on, it goes on writing the same record.
        second.run.Step(2);
        EXPECT_EQ(View(), left) << "the first frames after a resume change nothing";
        EXPECT_EQ(second.Place(1), 1) << "no card to place";
        again = View();
        killedAgain = second.Saved();
        EXPECT_EQ(ActionsInNewest(killedAgain), 3);
        EXPECT_EQ(SavedAt(killedAgain, RecordStore::kNewestKey), SavedAt(killed, RecordStore::kNewestKey));
    }
    // Killed again and started again: resumed from the record that grew across the resume.
    Game third(killedAgain);
    ASSERT_TRUE(third.started);
    EXPECT_EQ(View(), again);
    EXPECT_NE(again, left);
    EXPECT_TRUE(third.Log().warnings.empty());
}

// Each record that cannot be resumed: the level starts afresh, a new record begins, and the
// player and the log are told in one line.
TEST(LevelResume, ARecordThatCannotBeResumedStartsTheLevelAfreshAndSaysSo) {
    LevelView left;
    const Store killed = TwoCardsPlaced(left);
    ASSERT_FALSE(HasFailure());
    const std::string slot = "record" + std::to_string(SavedAt(killed, RecordStore::kNewestKey));
    struct Case {
        const char* what;
        std::string key;
        int64_t value;
        const char* logged;
    };
    const Case cases[] = {
        {"another version", slot + "version", GameVersion::Packed("0.0.1"), "made by version 0.0.1"},
        {"other design data", slot + "design", SavedAt(killed, slot + "design") ^ 1, "other design data"},
        {"other word lists", slot + "words", SavedAt(killed, slot + "words") ^ 1, "other word lists"},
        {"a damaged action", slot + "action1", -1, "is damaged"},
        {"a tap on no row", slot + "action1", TapOnNoRow(SavedAt(killed, slot + "action1")),
         "does not play as it was recorded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Store changed = killed;
        changed[c.key] = c.value;
        Game next(changed);
        ASSERT_TRUE(next.started);
        ASSERT_TRUE(GameManager::LiveElements()) << "the level starts at once";
        EXPECT_EQ(next.NoticeShown(), LevelResume::kAfreshNotice);
        ASSERT_EQ(next.Log().warnings.size(), 1u);
        EXPECT_NE(next.Log().warnings[0].find(c.logged), std::string::npos) << next.Log().warnings[0];
        EXPECT_NE(next.Log().warnings[0].find("starts afresh"), std::string::npos);
        next.run.Step(2);
        const Store now = next.Saved();
        EXPECT_NE(SavedAt(now, RecordStore::kNewestKey), SavedAt(changed, RecordStore::kNewestKey)) << "a record of its own";
        EXPECT_EQ(ActionsInNewest(now), 0);
        EXPECT_NE(View().rows, left.rows) << "no card of the level left is on the rows";
        EXPECT_EQ(SavedAt(now, GameData::TOTAL_PLAYER_CURRENCY), SavedAt(killed, GameData::TOTAL_PLAYER_CURRENCY));
    }
}

// The replay sets the motion setting as the level was recorded; one that fails must leave
// a settings store of its own as the player left it, as it leaves the progress.
TEST(LevelResume, AReplayThatFailsLeavesTheSettingsStoreAlone) {
    LevelView left;
    const Store killed = TwoCardsPlaced(left);  // recorded with reduced motion off
    ASSERT_FALSE(HasFailure());
    const std::string slot = "record" + std::to_string(SavedAt(killed, RecordStore::kNewestKey));
    Store changed = killed;
    changed[slot + "action1"] = TapOnNoRow(SavedAt(killed, slot + "action1"));
    const Store settings = {{GameSettings::REDUCE_MOTION_KEY, 1}, {GameSettings::VOLUME_KEY, 4}};
    Game next(changed, settings);
    ASSERT_TRUE(next.started);
    EXPECT_EQ(next.NoticeShown(), LevelResume::kAfreshNotice);
    EXPECT_EQ(next.Settings(), settings);
    EXPECT_EQ(SavedAt(next.Saved(), GameSettings::REDUCE_MOTION_KEY), -999) << "nothing of the settings in the progress";
}

// A record whose level was won and saved, in the moment before the record was marked won,
// is a finished level: nothing is resumed and nothing is said.
TEST(LevelResume, ARecordOfALevelAlreadyCountedAsFinishedIsLeftAlone) {
    LevelView left;
    Store killed = TwoCardsPlaced(left);
    ASSERT_FALSE(HasFailure());
    killed[GameData::LEVELS_FINISHED_KEY] = 1;
    Game next(killed);
    ASSERT_TRUE(next.started);
    EXPECT_FALSE(GameManager::LiveElements()) << "the menu comes first, as for any start";
    EXPECT_EQ(next.NoticeShown(), "");
    EXPECT_TRUE(next.Log().warnings.empty());
}
