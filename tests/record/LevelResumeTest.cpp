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

using Store = std::map<std::string, int64_t>;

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
class Game {
public:
    // `settings`: a settings store of its own, as the desktop has, holding these values.
    explicit Game(const Store& saved, std::optional<Store> settings = std::nullopt) {
        world.SetScreenSize(1080, 1920);
        auto& s = world.services();
        s.random = std::make_unique<engine::RandomSource>(7);
        s.log = std::make_unique<engine::RecordingLog>();
        s.text = std::make_unique<engine::FileTextResources>(std::filesystem::path(LEXIDECK_TEST_ASSETS));
        auto store = std::make_unique<engine::MemorySavedIntegers>();
        store->values = saved;
        s.saved = std::move(store);
        if (settings) {
            auto kept = std::make_unique<engine::MemorySavedIntegers>();
            kept->values = *settings;
            s.settings = std::move(kept);
        }
        s.analytics = std::make_unique<engine::RecordingAnalytics>();
        s.audio = std::make_unique<engine::RecordingAudio>();
        s.haptics = std::make_unique<engine::RecordingHaptics>();
        started = content::SetUpGame(world, LEXIDECK_TEST_ASSETS) == 0;
    }

    Store Saved() { return static_cast<engine::MemorySavedIntegers&>(*world.services().saved).values; }
    Store Settings() { return static_cast<engine::MemorySavedIntegers&>(*world.services().settings).values; }
    engine::RecordingLog& Log() { return static_cast<engine::RecordingLog&>(*world.services().log); }
    size_t Sounds() { return static_cast<engine::RecordingAudio&>(*world.services().audio).played.size(); }
    size_t Events() { return static_cast<engine::RecordingAnalytics&>(*world.services().analytics).events.size(); }

    bool InPlay() {
        GameManager* manager = GameManager::Instance().Get();
        return manager && manager->AllGameElements() && manager->state == GameManager::GameState::Playing;
    }

    // Places `cards` cards where the careful player would, each let to land.
    void Place(int cards) {
        for (int i = 0; i < cards; ++i) {
            ASSERT_TRUE(run.RunUntil([&] { return InPlay() && HandReady(); }, 20)) << "no card to place";
            GameElements& level = *GameManager::LiveElements();
            IncompleteWord* row = monkey::CarefulRow(level);
            ASSERT_NE(row, nullptr);
            run.Tap(monkey::NextFreeSlot(*row)->object().rect().WorldPosition().xy());
            run.RunSeconds(1.0f);
        }
    }

    std::string NoticeShown() {
        for (engine::Object* root : world.Roots())
            if (root->name == "ResumeNotice")
                if (auto* label = root->FindInDescendants<engine::TextLabel>()) return label->text;
        return {};
    }

    engine::Engine world;
    engine::HeadlessRunner run{world};
    bool started = false;

private:
    static bool HandReady() {
        const GameElements* level = GameManager::LiveElements();
        return level && monkey::HandCard(*level) && monkey::CarefulRow(*level);
    }
};

// A saved value, or a mark of its absence.
int64_t At(const Store& saved, const std::string& key) {
    auto it = saved.find(key);
    return it == saved.end() ? -999 : it->second;
}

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
    first.Place(2);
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
        EXPECT_EQ(At(now, GameData::LAST_BACKGROUND_KEY), At(killed, GameData::LAST_BACKGROUND_KEY));
        EXPECT_EQ(At(now, GameData::LAST_STARTING_LETTER_USED_KEY), At(killed, GameData::LAST_STARTING_LETTER_USED_KEY));
        // Played on, it goes on writing the same record.
        second.run.Step(2);
        EXPECT_EQ(View(), left) << "the first frames after a resume change nothing";
        second.Place(1);
        again = View();
        killedAgain = second.Saved();
        EXPECT_EQ(ActionsInNewest(killedAgain), 3);
        EXPECT_EQ(At(killedAgain, RecordStore::kNewestKey), At(killed, RecordStore::kNewestKey));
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
    const std::string slot = "record" + std::to_string(At(killed, RecordStore::kNewestKey));
    struct Case {
        const char* what;
        std::string key;
        int64_t value;
        const char* logged;
    };
    const Case cases[] = {
        {"another version", slot + "version", GameVersion::Packed("0.0.1"), "made by version 0.0.1"},
        {"other design data", slot + "design", At(killed, slot + "design") ^ 1, "other design data"},
        {"other word lists", slot + "words", At(killed, slot + "words") ^ 1, "other word lists"},
        {"a damaged action", slot + "action1", -1, "is damaged"},
        {"a tap on no row", slot + "action1", TapOnNoRow(At(killed, slot + "action1")),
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
        EXPECT_NE(At(now, RecordStore::kNewestKey), At(changed, RecordStore::kNewestKey)) << "a record of its own";
        EXPECT_EQ(ActionsInNewest(now), 0);
        EXPECT_NE(View().rows, left.rows) << "no card of the level left is on the rows";
        EXPECT_EQ(At(now, GameData::TOTAL_PLAYER_CURRENCY), At(killed, GameData::TOTAL_PLAYER_CURRENCY));
    }
}

// The replay sets the motion setting as the level was recorded; one that fails must leave
// a settings store of its own as the player left it, as it leaves the progress.
TEST(LevelResume, AReplayThatFailsLeavesTheSettingsStoreAlone) {
    LevelView left;
    const Store killed = TwoCardsPlaced(left);  // recorded with reduced motion off
    ASSERT_FALSE(HasFailure());
    const std::string slot = "record" + std::to_string(At(killed, RecordStore::kNewestKey));
    Store changed = killed;
    changed[slot + "action1"] = TapOnNoRow(At(killed, slot + "action1"));
    const Store settings = {{GameSettings::REDUCE_MOTION_KEY, 1}, {GameSettings::VOLUME_KEY, 4}};
    Game next(changed, settings);
    ASSERT_TRUE(next.started);
    EXPECT_EQ(next.NoticeShown(), LevelResume::kAfreshNotice);
    EXPECT_EQ(next.Settings(), settings);
    EXPECT_EQ(At(next.Saved(), GameSettings::REDUCE_MOTION_KEY), -999) << "nothing of the settings in the progress";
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
