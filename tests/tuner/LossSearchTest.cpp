// The search for one changed decision that wins a lost game, on games the tuner's players
// lose through the real level: a loss made by one known bad move is explained, a loss far
// from any win is not, the live level is left as it was, and the work is spread over calls.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tuner/PreparedTunerGame.h"
#include "GameRunner.h"
#include "HeadlessLevel.h"
#include "PatientPlayer.h"
#include "Player.h"
#include "TunerSetup.h"
#include "WordOdds.h"
#include "content/LevelScene.h"
#include "data/GameDesignData.h"
#include "engine/Engine.h"
#include "engine/widgets/TextLabel.h"
#include "flow/GameManager.h"
#include "record/EndState.h"
#include "record/LevelRecorder.h"
#include "record/LossSearch.h"
#include "record/PlayerActions.h"
#include "record/RecordStore.h"
#include "record/RecordText.h"
#include "record/SearchLine.h"
#include "ui/LossExplainer.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

// Plays as another player, except that one of its decisions (counted from 0) goes to another
// place: the first other row that takes the card, else under the deck.
class OneBadMove : public Player {
public:
    OneBadMove(Player& inner, int badAt) : _inner(inner), _badAt(badAt) {}
    std::string Name() const override { return "one bad move"; }
    void NewGame(uint32_t seed) override {
        _inner.NewGame(seed);
        _made = 0;
    }
    Move Choose(const TableView& table) override {
        const Move move = _inner.Choose(table);
        if (move.kind == Move::Kind::Wait || move.kind == Move::Kind::BuyJoker || _made++ != _badAt) return move;
        for (size_t r = 0; r < table.rows.size(); ++r)
            if (table.rows[r].tappable && (move.kind != Move::Kind::TapRow || static_cast<int>(r) != move.row))
                return Move::Tap(static_cast<int>(r));
        return table.deckCount > 0 ? Move::Deck() : move;
    }
    int Made() const { return _made; }

private:
    Player& _inner;
    int _badAt;
    int _made = 0;
};

class LossSearchTest : public PreparedTunerGame {
protected:

    void SetUp() override {
        ASSERT_FALSE(fault) << *fault;
        play = std::make_unique<HeadlessLevel>(LEXIDECK_TEST_ASSETS, kFrame);
        odds = std::make_unique<WordOdds>(play->Words(), GameDesignData::Get().lettersInRarityOrder);
        runner = std::make_unique<GameRunner>(*play, *odds, GameDesignData::Get().jokerCardPrice,
                                              GameDesignData::Get().undoPrice);
    }

    LevelRecord Newest() {
        const RecordStore::Loaded loaded = RecordStore(play->Store()).Newest();
        EXPECT_TRUE(loaded.record) << loaded.fault;
        return loaded.record ? *loaded.record : LevelRecord{};
    }

    static std::unique_ptr<LossSearch> Search(const LevelRecord& record, int64_t mostFrames = LossSearch::kMostFrames) {
        return std::make_unique<LossSearch>(
            record, [] { content::BuildLevelScene(); }, mostFrames);
    }

    // A game the patient player wins, lost by one bad move near its end (found once, then
    // kept for every test that needs it).
    std::optional<LevelRecord> LossByOneBadMove() {
        static const std::optional<LevelRecord> found = FindLossByOneBadMove();
        return found;
    }
    std::optional<LevelRecord> FindLossByOneBadMove() {
        PatientPlayer patient(*odds, false);
        // Level 45 first: its eighth seed gives one on the shipped campaign.
        for (const int level : {45, 40, 35})
            for (uint32_t seed = level == 45 ? 8 : 1; seed <= 10; ++seed) {
                OneBadMove counting(patient, -1);
                if (!runner->Play(counting, level, seed).won) continue;
                for (int back = 1; back <= 6; ++back) {
                    OneBadMove spoiled(patient, counting.Made() - back);
                    if (!runner->Play(spoiled, level, seed).won) return Newest();
                }
            }
        return std::nullopt;
    }

    std::unique_ptr<HeadlessLevel> play;
    std::unique_ptr<WordOdds> odds;
    std::unique_ptr<GameRunner> runner;
};

}  // namespace

TEST_F(LossSearchTest, FindsTheOneChangeThatWinsAGameLostByOneBadMove) {
    const std::optional<LevelRecord> lost = LossByOneBadMove();
    ASSERT_TRUE(lost) << "no game was lost by one bad move";
    auto search = Search(*lost);
    search->Advance([] { return true; });
    const LossAnswer& a = search->Answer();
    ASSERT_EQ(a.state, LossAnswer::State::Found) << RecordText::Write(*lost);
    EXPECT_NE(a.playedRow, a.winningRow);
    EXPECT_TRUE((a.letter >= 'A' && a.letter <= 'Z') || a.letter == '?') << int(a.letter);
    // Both lines begin with the card changed, where each put it.
    ASSERT_FALSE(a.played.empty());
    ASSERT_FALSE(a.winning.empty());
    EXPECT_EQ(a.played.front().letter, a.letter);
    EXPECT_EQ(a.played.front().row, a.playedRow);
    EXPECT_EQ(a.winning.front().letter, a.letter);
    EXPECT_EQ(a.winning.front().row, a.winningRow);
    EXPECT_EQ(a.played.front().rowsBefore, a.winning.front().rowsBefore);
}

// A game the patient player loses with the deal against it, where every change of its
// choices played on as patiently loses too: the search tries each and says so; with too
// small a bound it stops early and says the same.
TEST_F(LossSearchTest, SaysNoSingleChangeWinsWhenNoneDoesOrTheBoundIsReached) {
    PatientPlayer patient(*odds, false);
    ASSERT_FALSE(runner->Play(patient, 41, 3).won);
    const LevelRecord lost = Newest();
    auto whole = Search(lost);
    whole->Advance([] { return true; });
    EXPECT_EQ(whole->Answer().state, LossAnswer::State::NoneFound);
    EXPECT_GT(whole->LinesTried(), 1);
    EXPECT_EQ(whole->LinesTried(), whole->CandidateCount());
    EXPECT_LT(whole->FramesRun(), LossSearch::kMostFrames);

    const int64_t bound = whole->FramesRun() / 3;
    auto bounded = Search(lost, bound);
    bounded->Advance([] { return true; });
    EXPECT_EQ(bounded->Answer().state, LossAnswer::State::NoneFound);
    EXPECT_EQ(bounded->FramesRun(), bound);
    EXPECT_LT(bounded->LinesTried(), whole->LinesTried());
}

// The cards of a line and where each went, once each: a tap the game did not take (the card
// came back, the table still settling) is tried again, and the record keeps only the tap
// that was taken.
static std::vector<std::pair<char, int>> CardsPlaced(const std::vector<LineStep>& steps) {
    std::vector<std::pair<char, int>> cards;
    for (const LineStep& step : steps)
        if (cards.empty() || cards.back() != std::pair<char, int>(step.letter, step.row))
            cards.emplace_back(step.letter, step.row);
    return cards;
}

// After its change a line plays on as the tuner's patient player does: a line of the patient
// player's own lost game, changed at one of its cards to where that player put it, plays
// every later card where that player did and ends lost as it did. (On level 27's second deal
// a rule that only resembles the player's plays some cards otherwise.)
TEST_F(LossSearchTest, ALinePlaysOnAsThePatientPlayerDoes) {
    PatientPlayer patient(*odds, false);
    const SearchLine::SceneBuilder scene = [] { content::BuildLevelScene(); };
    for (const auto& [level, seed] : {std::pair{27, 2u}, std::pair{41, 3u}}) {
        ASSERT_FALSE(runner->Play(patient, level, seed).won) << "level " << level;
        const LevelRecord game = Newest();
        auto played = SearchLine::Played(game, scene);
        while (played->Outcome() == SearchLine::Result::Running) played->Step();
        const std::vector<Decision>& decisions = played->Decisions();
        ASSERT_GT(decisions.size(), 10u);
        for (const size_t from : {size_t{0}, decisions.size() / 2, decisions.size() - 3}) {
            const Decision& same = decisions[from];
            auto line = SearchLine::Changed(game, scene, same, same.step.row, *odds);
            while (line->Outcome() == SearchLine::Result::Running) line->Step();
            EXPECT_EQ(line->Outcome(), SearchLine::Result::Lost) << "level " << level << " from card " << from;
            std::vector<LineStep> patientSteps;
            for (size_t d = from; d < decisions.size(); ++d) patientSteps.push_back(decisions[d].step);
            EXPECT_EQ(CardsPlaced(line->Steps()), CardsPlaced(patientSteps)) << "level " << level << " from card " << from;
        }
    }
}

// The search's worlds run beside the live one: the live level, its recorder, the listener
// of its actions and its saved record are all as they were, and its world is current again.
TEST_F(LossSearchTest, LeavesTheLiveLevelAsItWas) {
    PatientPlayer patient(*odds, false);
    ASSERT_FALSE(runner->Play(patient, 41, 3).won);
    engine::Engine& live = engine::World();
    const uint64_t before = EndState::OfLiveLevel().hash;
    GameManager* manager = GameManager::Instance().Get();
    LevelRecorder* recorder = LevelRecorder::Instance().Get();
    PlayerActions::Listener* listener = PlayerActions::Current();
    const std::string saved = RecordText::Write(Newest());
    const double clock = live.clock().time;
    auto search = Search(Newest(), 200'000);
    int calls = 0;
    while (!search->Done() && calls < 100'000) {
        search->Advance([] { return false; });
        ++calls;
        ASSERT_EQ(&engine::World(), &live);
    }
    EXPECT_TRUE(search->Done());
    EXPECT_GT(search->LinesTried(), 0);
    EXPECT_EQ(EndState::OfLiveLevel().hash, before);
    EXPECT_EQ(GameManager::Instance().Get(), manager);
    EXPECT_EQ(LevelRecorder::Instance().Get(), recorder);
    EXPECT_EQ(PlayerActions::Current(), listener);
    EXPECT_EQ(RecordText::Write(Newest()), saved);
    EXPECT_EQ(live.clock().time, clock);
    search.reset();  // its worlds freed: the live one stays current and whole
    EXPECT_EQ(&engine::World(), &live);
    EXPECT_EQ(EndState::OfLiveLevel().hash, before);
}

// Spread over many calls, one frame of a search world each, the search finds what it finds
// in one call.
TEST_F(LossSearchTest, ASearchSpreadOverCallsAdvancesAndFindsTheSame) {
    const std::optional<LevelRecord> lost = LossByOneBadMove();
    ASSERT_TRUE(lost);
    auto whole = Search(*lost);
    whole->Advance([] { return true; });
    auto sliced = Search(*lost);
    int calls = 0;
    int64_t framesBefore = -1;
    while (!sliced->Done()) {
        sliced->Advance([] { return false; });
        ++calls;
        EXPECT_GE(sliced->FramesRun(), framesBefore);
        framesBefore = sliced->FramesRun();
    }
    EXPECT_GT(calls, 100);
    EXPECT_EQ(sliced->Answer().state, whole->Answer().state);
    EXPECT_EQ(sliced->Answer().letter, whole->Answer().letter);
    EXPECT_EQ(sliced->Answer().winningRow, whole->Answer().winningRow);
    EXPECT_EQ(sliced->FramesRun(), whole->FramesRun());
}

// The screen's explainer, a slice of the search each frame while the live level goes on
// (here it reloads, the loss retried): it names the card, where it went and where it would
// have won, and steps both lines card by card from it.
TEST_F(LossSearchTest, TheExplainerSaysWhatWouldHaveWonAndStepsBothLines) {
    const std::optional<LevelRecord> lost = LossByOneBadMove();
    ASSERT_TRUE(lost);
    auto search = Search(*lost);
    search->Advance([] { return true; });
    const LossAnswer& a = search->Answer();
    ASSERT_EQ(a.state, LossAnswer::State::Found);

    engine::Object* root = engine::World().CreateObject("Explainer");
    engine::World().KeepAcrossLoads(root);
    auto* explainer = root->AddComponent<LossExplainer>();
    explainer->levelScene = [] { content::BuildLevelScene(); };
    auto label = [root](const char* name) {
        return engine::World().CreateObject(name, root)->AddComponent<engine::TextLabel>();
    };
    explainer->answerLabel = label("Answer");
    explainer->playedBoard = label("Played");
    explainer->winningBoard = label("Winning");
    explainer->playedCaption = label("PlayedCard");
    explainer->winningCaption = label("WinningCard");
    engine::Object* boards = engine::World().CreateObject("Boards", root);
    boards->SetActive(false);
    explainer->boards = boards;
    explainer->Begin(*lost);
    for (int frame = 0; frame < 1'000'000 && explainer->Searching(); ++frame) play->Wait();
    ASSERT_FALSE(explainer->Searching());
    play->Wait();
    const std::string said = explainer->answerLabel->text;
    EXPECT_EQ(said.rfind(std::string("Your ") + a.letter + " went ", 0), 0u) << said;
    EXPECT_NE(said.find(LossExplainer::Place(a.playedRow) + ". "), std::string::npos) << said;
    EXPECT_NE(said.find(LossExplainer::Place(a.winningRow) + ", it would have won."), std::string::npos) << said;
    EXPECT_TRUE(boards->ActiveInHierarchy());
    EXPECT_EQ(explainer->winningCaption->text, LossExplainer::Caption(a.winning.front()));
    EXPECT_EQ(explainer->winningBoard->text, LossExplainer::Board(a.winning.front()));
    EXPECT_EQ(explainer->playedCaption->text, LossExplainer::Caption(a.played.front()));
    ASSERT_GT(a.winning.size(), 1u);
    // A headless frame runs a frame's real time too: a card's time and a little more.
    for (float shown = 0; shown < LossExplainer::kStepSeconds * 1.2f; shown += kFrame) play->Wait();
    EXPECT_EQ(explainer->winningCaption->text, LossExplainer::Caption(a.winning[1]));
    engine::Destroy(root);
}
